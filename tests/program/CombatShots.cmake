# The test fight played with the mouse on the real program, twice, and its pictures read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<input file with @SHOTS@ in its shot steps>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 910 testenemy=Copycat testequipment=Broadsword --input "${SHOTS}/input.txt")
# Window pixels: the End Turn arrow, dimmed while dice are left, the two dice on the first
# Broadsword's slots, the Broadsword's red panel; after the hit the card is used up and its
# dice gone.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/combat_fight.png" 1190,622,12,4=A08A63
  684,372,36,36=FFFFFF 791,372,36,36=FFFFFF 850,320,20,20=D04040)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/combat_hit.png" 684,372,36,36=FFFFFF)
# The same seed and input draw the same pixels: a second run's shots match the first's.
set(first "${SHOTS}")
set(SHOTS "${first}/second")
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
configure_file("${INPUT}" "${SHOTS}/input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 910 testenemy=Copycat testequipment=Broadsword --input "${SHOTS}/input.txt")
foreach(shot combat_fight combat_hit)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${first}/${shot}.png"
    "${SHOTS}/${shot}.png" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    string(APPEND problems "${shot}.png differs between two runs of the same seed\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
