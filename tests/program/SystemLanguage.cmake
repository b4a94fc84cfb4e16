# A first start on an empty storage folder takes the system's language, as a Linux player
# sets it, and saves it in the language file: each case its own storage folder.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
set(problems "")
# CASE|LANGUAGE|LC_ALL|LANG|saved language ("-" leaves a variable unset).
set(cases
  "de|-|-|de_DE.UTF-8|de"
  "ja|-|-|ja_JP.UTF-8|ja"
  "tc|-|-|zh_TW.UTF-8|tc"
  "br|-|-|pt_BR.UTF-8|br"
  "allwins|-|fr_FR.UTF-8|de_DE.UTF-8|fr"
  "languagelist|ko:de|-|pl_PL.UTF-8|ko"
  "clocale|ja|-|C.UTF-8|en")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 4 want)
  set(i 1)
  foreach(variable LANGUAGE LC_ALL LANG)
    list(GET fields ${i} value)
    if(value STREQUAL "-")
      unset(ENV{${variable}})
    else()
      set(ENV{${variable}} "${value}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  unset(ENV{LC_MESSAGES})
  set(storage "${STORAGE}/${name}")
  file(MAKE_DIRECTORY "${storage}")
  set(ENV{ROLLMIRE_STORAGE} "${storage}")
  check_run(0 ".*" ".*" "${PROGRAM}" --headless --frames 30)
  set(saved "")
  if(EXISTS "${storage}/rollmirelanguage.json")
    file(READ "${storage}/rollmirelanguage.json" saved)
  endif()
  if(NOT saved MATCHES "\"language\":\"${want}\"")
    string(APPEND problems "${case}: the language file holds \"${saved}\", not ${want}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
