# The warrior tutorial played by clicks on the real program as far as the first fight's
# second turn; its shots are read back and no picture it draws is missing.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<input file with @SHOTS@ in its shot steps>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed 7
  --frames 4410 --tutorial --input "${SHOTS}/input.txt")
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
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
