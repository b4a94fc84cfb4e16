# The Thief's and the Robot's first fights (the first episode's cards, --quickstart) on the
# real program, each mechanism used once: the card stolen from the Frog played, the
# Robot's counter calculated. The Jester's snap, the Witch's spell and the Inventor's gadget
# are rollmire_mechanicswins'.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUTS=<tests/runs>.
include(${CMAKE_CURRENT_LIST_DIR}/../program/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
foreach(who Thief Robot)
  string(TOLOWER ${who} name)
  configure_file("${INPUTS}/characters_${name}.txt" "${SHOTS}/${name}.txt" @ONLY)
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed 7
    --quickstart ${who} --testfight Frog --input "${SHOTS}/${name}.txt")
endforeach()
# The stolen Gnaw in red on the table and the Frog's full health bar; then the card gone and
# the bar short of its end.
set(gnaw 1010,320,20,20=CD4339)
set(frogbar 955,82,10,10=E0413B)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/thief.png" ${gnaw} ${frogbar})
foreach(gone gnaw frogbar)
  check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/thief_stolen.png" ${${gone}})
endforeach()
# The jackpot's gold card where the counter stood.
set(jackpot 710,410,20,20=947732)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/robot.png" ${jackpot})
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/robot_jackpot.png" ${jackpot})
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
