# The Warrior's first episode in a chosen language from the title to a won fight (the
# developer's win button), each screen shot: the input file presses buttons by their
# untranslated labels, so it plays alike in every language.
# Run with -DPROGRAM=<rollmire> -DLANGUAGE=<folder> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<tests/fixtures/program/language_run.txt> -DMODS=<tests/fixtures/mods>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
winbutton_storage("${STORAGE}" "${MODS}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"${LANGUAGE}\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
check_run(0 "No continue save to load" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${SHOTS}/input.txt" mod=rm_pinnedruns,rm_winbutton)
foreach(shot title select episode map fight won)
  if(NOT EXISTS "${SHOTS}/${shot}.png")
    string(APPEND problems "no shot ${shot}.png\n")
  endif()
endforeach()
# The whole run stayed in the chosen language.
file(READ "${STORAGE}/rollmirelanguage.json" saved)
if(NOT saved MATCHES "\"language\":\"${LANGUAGE}\"")
  string(APPEND problems "the language file holds ${saved}, not ${LANGUAGE}\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
