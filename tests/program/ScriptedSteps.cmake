# The input steps that look at the game: a wait for the title, a press of a button that is
# never shown (exit code 1, naming the line and the buttons seen) and a bad step (exit
# code 2, naming the file and line). Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
file(WRITE "${STORAGE}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
file(WRITE "${STORAGE}/missing.txt" "1 wait-screen Title\n+30 click-button Nope\n+1 quit\n")
file(WRITE "${STORAGE}/bad.txt" "1 wait-screen Title\n+x click-button Play\n")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
check_run(1 "Quit, saving data before closing"
  "missing.txt:2: no button \"Nope\" in 600 frames; shown: \"\\(Esc\\) Settings\", \"Play\", \"Credits\", \"Quit\""
  "${PROGRAM}" --headless --seed ${SEED7} --input "${STORAGE}/missing.txt")
check_run(2 "^$" "bad.txt:2: a line starts with its frame number.*\"\\+x click-button Play\""
  "${PROGRAM}" --headless --input "${STORAGE}/bad.txt")
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
