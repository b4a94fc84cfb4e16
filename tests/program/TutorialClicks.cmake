# The warrior tutorial played by clicks on the real program as far as the first fight's
# second turn and the reroll skill handed over; its shots are read back and no picture it draws is missing.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<input file with @SHOTS@ in its shot steps>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed 7
  --frames 5310 --tutorial --input "${SHOTS}/input.txt")
file(READ "${STORAGE}/rollmire.log" log)
if(log MATCHES "cannot find")
  string(APPEND problems "the log reports a missing picture:\n${log}\n")
endif()
# The first box's two white lines over the chest, and the arrow pointing down at it.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_start.png" 830,180,100,8=FFFFFF
  830,210,100,8=FFFFFF 875,282,10,8=BC8E4C)
# The Space Marine, red, on the start node under its blue box.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_enemy.png" 230,205,20,20=3B66CA
  230,335,20,20=D4443B)
# No End Turn button until the tutorial flickers it in beside its box.
set(endturn 1190,622,12,4=CAA032)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/tutorial_sword.png" ${endturn})
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_endturn.png" ${endturn}
  990,620,20,20=3967C8)
# The rigged 1 rolled on the second turn, with its box beside it.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_rolledone.png" 790,630,20,20=3967C8)
# The reroll skill in its place on the board beside the three cards kept there (the sword,
# the shield and the dodge), its first box beside the sword, and no card in the corner.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_reroll.png" 790,500,1,1=93582B~12
  470,500,1,1=93582B~12 470,230,1,1=94353A~12 790,230,1,1=A3602C~12 150,140,1,1=4769C8~12
  25,190,1,1=B8323A~12 100,100,1,1=B8323A~12)
if(log MATCHES "No symbol")
  string(APPEND problems "the log reports a missing symbol:\n${log}\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
