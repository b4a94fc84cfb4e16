# Labels of the unit tests: "unit-release" for those whose code the release build compiles
# differently (drawing on GL, and the script layer, whose dispatch loop, stack use at the
# nesting limit and node pool change with the optimiser and the sanitizers), "unit" for the
# others. The sanitizer build runs every test; the release build leaves out "unit". Each
# also carries its program's layer (kit, dyn, ..., model, view, screens): `ctest -L '^view$'`
# runs the tests a change of the view layer touches.

# The fixtures that draw on GL: GlTest and every class made from one, in any test file.
function(rollmire_gl_fixtures out)
  # tests/fixtures/ is data, a looping link among it.
  file(GLOB tops LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  set(files "")
  foreach(top ${tops})
    if(IS_DIRECTORY ${top} AND NOT top MATCHES "/fixtures$")
      file(GLOB_RECURSE found ${top}/*.h ${top}/*.cpp)
      list(APPEND files ${found})
    endif()
  endforeach()
  set(classes "")
  foreach(f ${files})
    file(READ ${f} text)
    string(REGEX MATCHALL
      "(class|struct)[ \t\r\n]+[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*(final[ \t\r\n]*)?:[^:][^{;]*\\{"
      found "${text}")
    foreach(d ${found})
      string(REGEX REPLACE "^(class|struct)[ \t\r\n]+([A-Za-z0-9_]+).*" "\\2" name "${d}")
      string(REGEX REPLACE "^[^:]*:" "" bases "${d}")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" bases "${bases}")
      list(APPEND classes ${name})
      set(bases_${name} ${bases_${name}} ${bases})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES classes)
  set(gl GlTest)
  set(grew TRUE)
  while(grew)
    set(grew FALSE)
    foreach(c ${classes})
      if(c IN_LIST gl)
        continue()
      endif()
      foreach(b ${bases_${c}})
        if(b IN_LIST gl)
          list(APPEND gl ${c})
          set(grew TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${gl} PARENT_SCOPE)
endfunction()

# The tests of PROGRAM, made when ctest reads them (cmake/SuiteTests.cmake): one a suite, the
# long suites' one a case; ENV is the environment they run in, TIMEOUT one case's limit.
function(rollmire_suite_tests program timeout)
  if(NOT DEFINED ROLLMIRE_GL_FIXTURES)
    rollmire_gl_fixtures(gl)
    set(ROLLMIRE_GL_FIXTURES ${gl} PARENT_SCOPE)
  else()
    set(gl ${ROLLMIRE_GL_FIXTURES})
  endif()
  # The script layer differs in release as a whole; elsewhere the suites of GL fixtures.
  set(release_all 0)
  if(program STREQUAL "rmscript_tests")
    set(release_all 1)
  endif()
  string(REGEX REPLACE "_tests$" "" layer ${program})
  # The suites whose cases take a minute or more in the sanitizer build.
  set(long FightSimulatorTest FightSimulatorPairingTest ShippedAnimationGlTest ShippedArt
    FighterBarClearanceGlTest
    MapFightGlTest FrontEndProgramTest ShippedLanguagesTest Forms SaveKillTest)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${program}_suites.cmake)
  file(GENERATE OUTPUT ${file} CONTENT "set(rollmire_program [==[$<TARGET_FILE:${program}>]==])
set(rollmire_layer ${layer})
set(rollmire_env ${ARGN})
set(rollmire_timeout ${timeout})
set(rollmire_gl ${gl})
set(rollmire_long ${long})
set(rollmire_release_all ${release_all})
include([==[${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
