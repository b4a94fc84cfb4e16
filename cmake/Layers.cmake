# One static library per layer, built from the sources of its folders; the tests of a
# layer mirror its folders under tests/.
set(ROLLMIRE_LAYERS "" CACHE INTERNAL "")

function(rollmire_layer name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  set(tsrcs "")
  foreach(d ${A_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    file(GLOB t CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND srcs ${s})
    list(APPEND tsrcs ${t})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  set(ROLLMIRE_LAYERS ${ROLLMIRE_LAYERS} ${name} CACHE INTERNAL "")
  set(ROLLMIRE_TESTS_${name} "${tsrcs}" CACHE INTERNAL "")
endfunction()

function(rollmire_layer_tests)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  
  foreach(name ${ROLLMIRE_LAYERS})
    set(tsrcs ${ROLLMIRE_TESTS_${name}})
    if(NOT tsrcs)
      continue()
    endif()
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/${name}/*.cpp)
    add_executable(${name}_tests ${tsrcs} ${support})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE
      ROLLMIRE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      ROLLMIRE_DATA="${CMAKE_BINARY_DIR}/data")
    add_dependencies(${name}_tests gamedata)
    # Mesa unloads its driver before the leak check runs, so leaks inside it cannot be
    # told apart from ours: leak checking stays on only for layers that never touch GL.
    set(leaks 0)
    if(name STREQUAL "dyn" OR name STREQUAL "rmscript")
      set(leaks 1)
    endif()
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT
        "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ROLLMIRE_HEADLESS=1;ASAN_OPTIONS=detect_leaks=${leaks}")
  endforeach()
endfunction()

# Each folder under bench/ is one Google Benchmark program.
function(rollmire_benchmarks)
  find_package(benchmark REQUIRED)
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/bench/*)
  foreach(dir ${dirs})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(b ${dir} NAME)
    file(GLOB s CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(s)
      add_executable(bench_${b} ${s})
      target_link_libraries(bench_${b} PRIVATE game benchmark::benchmark)
    endif()
  endforeach()
endfunction()

# Each source under fuzz/ is one libFuzzer target.
function(rollmire_fuzzers)
  file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f ${s})
    get_filename_component(n ${f} NAME_WE)
    add_executable(fuzz_${n} ${f})
    target_link_libraries(fuzz_${n} PRIVATE game)
    target_link_options(fuzz_${n} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
