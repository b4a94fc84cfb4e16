# Read by ctest as it loads the tests (a test include file; no policies are set here, so
# list(FIND), not IN_LIST). Makes one test of each suite of a gtest program, its cases run in
# one process: a sanitizer build's program maps and relocates its layers for near a second
# before its first case, more than most cases take. The long suites' cases stay tests of their
# own, so they run side by side and start first.
# Set by the including file: rollmire_program, rollmire_layer, rollmire_env (the environment,
# as VAR=value items), rollmire_timeout (one case's limit), rollmire_gl (the GL fixtures'
# suites), rollmire_long (the long suites), rollmire_release_all (every suite is released).

if(NOT EXISTS "${rollmire_program}")
  add_test("${rollmire_layer}_tests_NOT_BUILT" "${rollmire_program}")
  return()
endif()

# The suites and cases the program lists, kept beside it until it is built again.
set(rollmire_listing "${rollmire_program}.cases")
if(NOT EXISTS "${rollmire_listing}" OR "${rollmire_program}" IS_NEWER_THAN "${rollmire_listing}")
  execute_process(COMMAND env ${rollmire_env} "${rollmire_program}" --gtest_list_tests
    OUTPUT_VARIABLE rollmire_out RESULT_VARIABLE rollmire_code)
  if(NOT rollmire_code EQUAL 0)
    add_test("${rollmire_layer}_tests_NOT_LISTED" env ${rollmire_env} "${rollmire_program}"
      --gtest_list_tests)
    return()
  endif()
  # Parameter comments may hold any character, list separators among them.
  string(REGEX REPLACE "[ ]+#[^\n]*" "" rollmire_out "${rollmire_out}")
  string(REPLACE ";" "" rollmire_out "${rollmire_out}")
  file(WRITE "${rollmire_listing}" "${rollmire_out}")
endif()
file(STRINGS "${rollmire_listing}" rollmire_lines)

set(rollmire_suites "")
set(rollmire_suite "")
foreach(rollmire_line IN LISTS rollmire_lines)
  if(rollmire_line MATCHES "^([^ ].*)\\.$")
    set(rollmire_suite "${CMAKE_MATCH_1}")
    list(APPEND rollmire_suites "${rollmire_suite}")
    set("rollmire_cases_${rollmire_suite}" "")
  elseif(rollmire_line MATCHES "^  ([^ ]+)$" AND NOT rollmire_suite STREQUAL "")
    list(APPEND "rollmire_cases_${rollmire_suite}" "${CMAKE_MATCH_1}")
  endif()
endforeach()

# rollmire_add NAME FILTER SUITE COST TIMEOUT: one test running the cases FILTER selects.
macro(rollmire_add name filter suite cost timeout)
  add_test("${name}" env ${rollmire_env} "${rollmire_program}" "--gtest_filter=${filter}")
  # A parameterised suite's name carries its prefix: "Prefix/Suite".
  string(REGEX REPLACE "^[^/]*/" "" rollmire_base "${suite}")
  list(FIND rollmire_gl "${rollmire_base}" rollmire_at)
  if(rollmire_release_all OR NOT rollmire_at EQUAL -1)
    set(rollmire_labels "unit-release;${rollmire_layer}")
  else()
    set(rollmire_labels "unit;${rollmire_layer}")
  endif()
  set_tests_properties("${name}" PROPERTIES LABELS "${rollmire_labels}" COST ${cost}
    TIMEOUT ${timeout})
endmacro()

math(EXPR rollmire_suite_timeout "${rollmire_timeout} * 2")
foreach(rollmire_suite IN LISTS rollmire_suites)
  string(REGEX REPLACE "^[^/]*/" "" rollmire_base "${rollmire_suite}")
  list(FIND rollmire_long "${rollmire_base}" rollmire_long_at)
  set(rollmire_cases ${rollmire_cases_${rollmire_suite}})
  if(rollmire_long_at EQUAL -1)
    list(LENGTH rollmire_cases rollmire_count)
    rollmire_add("${rollmire_suite}" "${rollmire_suite}.*" "${rollmire_suite}" ${rollmire_count}
      ${rollmire_suite_timeout})
  else()
    # A clean clone has no timings for ctest to order by: these start first.
    foreach(rollmire_case IN LISTS rollmire_cases)
      rollmire_add("${rollmire_suite}.${rollmire_case}" "${rollmire_suite}.${rollmire_case}"
        "${rollmire_suite}" 500 ${rollmire_timeout})
    endforeach()
  endif()
endforeach()
