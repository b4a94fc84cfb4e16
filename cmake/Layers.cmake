# One static library per layer, built from the sources of its folders; the tests of a
# layer mirror its folders under tests/.
set(ROLLMIRE_LAYERS "" CACHE INTERNAL "")
include(${CMAKE_CURRENT_LIST_DIR}/TestLabels.cmake)

# Headers every unit parses again and again; precompiled once per target they cut the
# parsing, which is a third of a unit's time. Our own headers stay out: they change often.
# The libraries leave out the JSON header: it brings std::quoted, which argument-dependent
# lookup then finds beside the sources' own quoted() helpers.
set(ROLLMIRE_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <vector>)
set(ROLLMIRE_PCH_TESTS <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)

function(rollmire_pch target)
  if(ROLLMIRE_PCH)
    target_precompile_headers(${target} PRIVATE ${ROLLMIRE_PCH_STD} ${ARGN})
  endif()
endfunction()

# A layer's include root holds links to its own top folders of src/ only; the roots of the
# layers below arrive through linking. So "#include" of a folder of a higher layer finds
# nothing and fails to build.
function(rollmire_layer_includes name out)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  set(tops "")
  foreach(d ${ARGN})
    string(REGEX REPLACE "/.*" "" top ${d})
    list(APPEND tops ${top})
  endforeach()
  list(REMOVE_DUPLICATES tops)
  foreach(top ${tops})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${top} ${root}/${top} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The folder src/<top> and every folder below it, as paths relative to src/.
function(rollmire_subfolders top out)
  file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src
       CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${top}/*)
  set(dirs ${top})
  foreach(f ${found})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${f})
      list(APPEND dirs ${f})
    endif()
  endforeach()
  list(SORT dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# rollmire_layer(NAME DIRS ... DEPS ...): a framework layer, built from the sources of the
# folders DIRS of src/; its tests are those of the same folders of tests/.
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
  rollmire_layer_includes(${name} inc ${A_DIRS})
  rollmire_layer_library(${name} "${inc}" "${srcs}" ${A_DEPS})
  rollmire_layer_test_sources(${name} ${name} ${name} "${tsrcs}")
endfunction()

# rollmire_game_layer(NAME DEPS ...): a layer of the game is the folder src/NAME/ with every
# folder below it, new ones included; that folder is its include root, so an include of a
# higher layer's header finds nothing. Its tests are those under tests/NAME/; they link the
# whole game and share the game's test support.
function(rollmire_game_layer name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  list(SORT srcs)
  list(SORT tsrcs)
  rollmire_layer_library(${name} ${CMAKE_SOURCE_DIR}/src/${name} "${srcs}" ${A_DEPS})
  rollmire_layer_test_sources(${name} game game "${tsrcs}")
endfunction()

# rollmire_layer_library(NAME ROOT SOURCES DEPS...): the layer's library, headers only when it
# has no sources.
function(rollmire_layer_library name inc srcs)
  if(srcs)
    # Static unless BUILD_SHARED_LIBS: the sanitizer build shares each layer among its
    # programs, whose copies would otherwise fill gigabytes.
    add_library(${name} ${srcs})
    target_include_directories(${name} PUBLIC ${inc})
    target_link_libraries(${name} PUBLIC ${ARGN})
    rollmire_pch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${inc})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# rollmire_layer_test_sources(NAME LINK SUPPORT TESTS): the layer's test program NAME_tests is
# made of TESTS, links LINK and adds the sources of tests/support/SUPPORT/.
function(rollmire_layer_test_sources name link support tsrcs)
  set(ROLLMIRE_LAYERS ${ROLLMIRE_LAYERS} ${name} CACHE INTERNAL "")
  set(ROLLMIRE_TESTS_${name} ${tsrcs} CACHE INTERNAL "")
  set(ROLLMIRE_TESTS_LINK_${name} ${link} CACHE INTERNAL "")
  set(ROLLMIRE_TESTS_SUPPORT_${name} ${support} CACHE INTERNAL "")
endfunction()

# A test that a layer cannot include a header of a layer above it: a probe source built
# against the lower layer must fail to find the header.
function(rollmire_layer_probe lower header)
  string(MAKE_C_IDENTIFIER "${lower}_${header}" id)
  set(src ${CMAKE_BINARY_DIR}/layers/probe_${id}.cpp)
  file(WRITE ${src} "#include \"${header}\"\n")
  add_library(layerprobe_${id} OBJECT EXCLUDE_FROM_ALL ${src})
  target_link_libraries(layerprobe_${id} PRIVATE ${lower})
  add_test(NAME layers_${id}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layerprobe_${id})
  set_tests_properties(layers_${id} PROPERTIES
    PASS_REGULAR_EXPRESSION "${header}: No such file"
    RESOURCE_LOCK build_folder LABELS layers)
endfunction()

# rollmire_unity_units(TARGET OUT SOURCES...): the sources eight to a unit, in their order.
# CMake's own unity units include their sources by absolute path, so a second clone's units
# never match the compiler cache; these name them relative to the unit, alike in every clone
# whose build folder sits as deep. A unit is rewritten only when its list changes.
function(rollmire_unity_units target out)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  set(units "")
  set(text "")
  set(count 0)
  list(LENGTH ARGN total)
  foreach(src ${ARGN})
    file(RELATIVE_PATH rel ${dir} ${src})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${count} % 8")
    if(left EQUAL 0 OR count EQUAL total)
      list(LENGTH units n)
      set(unit ${dir}/unit_${n}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${text}" @ONLY)
      list(APPEND units ${unit})
      set(text "")
    endif()
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

function(rollmire_layer_tests)
  find_package(GTest REQUIRED)

  rollmire_layer_probe(kit lumenkit/Gfx.h)
  rollmire_layer_probe(dyn rmscript/Interp.h)
  rollmire_layer_probe(rmscript lumenkit/Core.h)
  rollmire_layer_probe(starling lumenkit/Text.h)
  rollmire_layer_probe(lumenkit lumenkitaddons/Easing.h)
  rollmire_layer_probe(lumenkitaddons game/state/Game.h)
  rollmire_layer_probe(modkit game/state/Game.h)
  # The game's own layers: model < view < screens.
  if(TARGET model)
    rollmire_layer_probe(model game/ui/Screen.h)
    rollmire_layer_probe(model displayobjects/widgets/Print.h)
    rollmire_layer_probe(model elements/display/CardView.h)
    rollmire_layer_probe(model utils/animation/Keyframes.h)
    rollmire_layer_probe(model states/fight/Combat.h)
    rollmire_layer_probe(model game/app/Main.h)
    rollmire_layer_probe(view states/fight/Combat.h)
    rollmire_layer_probe(view game/cutscene/Cutscene.h)
    rollmire_layer_probe(view game/sim/FightSimulator.h)
  endif()

  # The one unit that knows this checkout's paths (tests/BuildPaths.h).
  add_library(buildpaths STATIC ${CMAKE_SOURCE_DIR}/tests/BuildPaths.cpp)
  target_compile_definitions(buildpaths PRIVATE
    ROLLMIRE_FIXTURES_FOLDER="${CMAKE_SOURCE_DIR}/tests/fixtures"
    ROLLMIRE_DATA_FOLDER="${CMAKE_BINARY_DIR}/data")
  foreach(name ${ROLLMIRE_LAYERS})
    set(tsrcs ${ROLLMIRE_TESTS_${name}})
    if(NOT tsrcs)
      continue()
    endif()
    file(GLOB support CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/tests/support/${ROLLMIRE_TESTS_SUPPORT_${name}}/*.cpp)
    set(units ${tsrcs} ${support})
    if(ROLLMIRE_UNITY_TESTS)
      rollmire_unity_units(${name}_tests units ${units})
    endif()
    add_executable(${name}_tests ${units})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ROLLMIRE_TESTS_LINK_${name}} buildpaths
      GTest::gtest_main GTest::gmock)
    rollmire_pch(${name}_tests ${ROLLMIRE_PCH_TESTS})
    # In a unit of several files GCC takes each test file for a header and warns that a
    # fixture in its anonymous namespace is used by the test classes beside it.
    if(ROLLMIRE_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name}_tests PRIVATE -Wno-subobject-linkage)
    endif()
    add_dependencies(${name}_tests gamedata)
    foreach(content fontdata sounddata artdata)
      if(TARGET ${content})
        add_dependencies(${name}_tests ${content})
      endif()
    endforeach()
    # Mesa unloads its driver before the leak check runs, so leaks inside it cannot be
    # told apart from ours: leak checking stays on only for layers that never touch GL.
    # Its software renderer draws the tests' small frames on the test's own thread
    # (LP_NUM_THREADS=0), not on a thread per core: one core per test, as ctest counts.
    set(leaks 0)
    if(name STREQUAL "dyn" OR name STREQUAL "rmscript")
      set(leaks 1)
    endif()
    math(EXPR timeout "300 * ${ROLLMIRE_SLOWDOWN}")
    rollmire_suite_tests(${name}_tests ${timeout} SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
      ROLLMIRE_HEADLESS=1 LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=${leaks})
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
      # A folder may add what only its program needs (a library to compare against).
      if(EXISTS ${dir}/bench.cmake)
        include(${dir}/bench.cmake)
      endif()
    endif()
  endforeach()
endfunction()

# Each source under fuzz/ is one libFuzzer target; "fuzzers" builds them all in one go, so
# the layers they share are built once and side by side.
function(rollmire_fuzzers)
  file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  add_custom_target(fuzzers)
  foreach(f ${s})
    get_filename_component(n ${f} NAME_WE)
    add_executable(fuzz_${n} ${f})
    add_dependencies(fuzzers fuzz_${n})
    # fuzz/<name>.cmake may link only the layer the target needs instead of everything.
    if(EXISTS ${CMAKE_SOURCE_DIR}/fuzz/${n}.cmake)
      include(${CMAKE_SOURCE_DIR}/fuzz/${n}.cmake)
    else()
      target_link_libraries(fuzz_${n} PRIVATE game)
    endif()
    target_link_options(fuzz_${n} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
