# A seeded run started, quit and continued on its first floor; the continued run walks to
# the Wolf Puppy's node, the first words are clicked away and the developer's win button
# (switched on by a mod of the saved mods folder) wins the fight by a held right button.
# The level-up screen's bar shows the point earned, its "Ok" returns to the floor.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DMODS=<tests/fixtures/mods>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}")
winbutton_storage("${STORAGE}" "${MODS}")
# On a 1280 x 720 window: Play on the title, then Start (first run) or Continue.
set(play "300 move 1044 500\n302 down 1044 500\n304 up 1044 500\n")
file(WRITE "${STORAGE}/start.txt" "${play}430 move 644 652\n432 down 644 652\n434 up 644 652\n")
file(WRITE "${STORAGE}/fight.txt" "${play}430 move 644 362\n432 down 644 362\n434 up 644 362
700 move 879 160\n702 down 879 160\n704 up 879 160
900 down 845 90\n903 up 845 90\n930 down 845 90\n933 up 845 90
1300 shot ${SHOTS}/mapfight_fight.png
1320 down 640 400 right\n1332 up 640 400 right
1500 shot ${SHOTS}/mapfight_levelup.png
1520 move 640 595\n1522 down 640 595\n1524 up 640 595
1700 shot ${SHOTS}/mapfight_map.png\n")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
check_run(0 "No continue save to load" ".*" "${PROGRAM}" --headless --seed ${SEED7} --frames 660
  --input "${STORAGE}/start.txt" mod=rm_pinnedruns,rm_winbutton)
check_run(0 "Continue save loaded successfully" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1720 --input "${STORAGE}/fight.txt" mod=rm_pinnedruns,rm_winbutton)
# The fight's End Turn arrow; the bar's earned section; back on the floor, no bar.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/mapfight_fight.png" 1190,622,12,4=A08A63)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/mapfight_levelup.png" 361,310,150,20=F0BE3C~8)
# The won fight's banner stands centred above the bar, not in the top left corner.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/mapfight_levelup.png" 540,82,60,10=D8453B)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/mapfight_levelup.png" 60,2,200,12=D8453B)
# Beside the gold's count under the banner's tail the wall holds no torch handle.
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/mapfight_levelup.png" 235,330,40,40=301D19~6)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/mapfight_map.png" 361,310,150,20=F0BE3C~8)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
