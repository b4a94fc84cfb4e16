# The viewer screens on the real program: with --translatormode the title offers the
# translator page, whose "Cutscene Test" shows the cutscene checker's grid and "Back" returns.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<tests/fixtures/program/viewers_translator.txt>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed 7
  --frames 4000 --translatormode --input "${SHOTS}/input.txt")
# The checker's grid: a grey button at the top of each of its four columns and low in the
# first and third, black between the columns and below the last one's seven, "Back" lighter.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/checker.png" 120,60,20,4=636375 422,60,20,4=636375
  725,60,20,4=636375 1030,60,20,4=636375 120,600,20,4=636375 725,420,20,4=636375
  300,300,40,4=000000 1100,600,20,20=000000 620,660,20,4=8A8F99)
# Back on the translator page: its green "Cutscene Test".
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/translator.png" 600,232,20,4=3D7747)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
