# A cutscene played alone with --cutscene: its first speech box over the Jester at the right,
# the Warrior he announces beside him, brought up from
# the quarter its script dims it to while the Jester speaks, no script error in the log; then the tutorial played alone with --tutorial.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder made afresh>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
set(shot "${STORAGE}/cutscene.png")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 300 --cutscene intro_warrior --screenshot "${shot}")
# The Jester's yellow name and a white line in the box; the stage behind it at six tenths of
# its light (the speaking light under the listeners' shade): a lamp of 989070 and a curtain of
# 612F39 in full light, closer than any other share of it.
check_run(0 "^$" "^$" "${PROBE}" "${shot}" 865,100,60,14=F0D040 790,150,190,14=FFFFFF
  133,43,1,1=5B5643~4 100,300,1,1=3A1C22~4)
file(READ "${STORAGE}/rollmire.log" log)
if(log MATCHES "[Ee]rror")
  string(APPEND problems "the log reports an error:\n${log}\n")
endif()
# The tutorial started alone: the first map, not a black screen, with the chest and above
# it the first box in two lines.
set(shot "${STORAGE}/tutorial.png")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 400 --tutorial --screenshot "${shot}")
check_run(0 "^$" "^$" "${PROBE}" "${shot}" 100,300=8C262C 859,345=A48334 880,240=344A96
  830,180,100,8=FFFFFF 830,210,100,8=FFFFFF)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
