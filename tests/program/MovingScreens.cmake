# The title, a fight, a shop, the map and the level-up screen as a player watches them on a
# 1280 x 720 window: two shots a second apart differ, for their scenery and figures move.
# On the map and the level-up screen the scenery moves while what the player reads stands
# still. Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder made afresh>
# -DSHOTS=<folder>
# -DGENERATOR=<the every-shop dungeon's script> -DMODS=<the test mods' folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
# differ(<name>): the shots <name>_a and <name>_b are not the same picture.
function(differ name)
  file(SHA256 "${SHOTS}/${name}_a.png" first)
  file(SHA256 "${SHOTS}/${name}_b.png" second)
  if(first STREQUAL second)
    set(problems "${problems}${name}: the screen stands still for a second\n" PARENT_SCOPE)
  endif()
endfunction()
# stillbeside(<name> <scenery box> <box>...): the scenery box of <name>_b differs from
# <name>_a's, each other box (a text, a bar, a button) is as it was.
function(stillbeside name scenery)
  set(first "${SHOTS}/${name}_a.png")
  check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/${name}_b.png" "${scenery}@${first}")
  foreach(box IN LISTS ARGN)
    check_run(0 ".*" ".*" "${PROBE}" "${SHOTS}/${name}_b.png" "${box}@${first}")
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# The title, reached by the first start's "Play" under the language list.
file(WRITE "${SHOTS}/title.txt" "60 down 643 615\n63 up 643 615\n400 shot ${SHOTS}/title_a.png\n"
  "460 shot ${SHOTS}/title_b.png\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 480 --input "${SHOTS}/title.txt")
differ(title)
# The Warrior's test fight against the Frog, both standing before their turn.
file(WRITE "${SHOTS}/fight.txt" "240 shot ${SHOTS}/fight_a.png\n300 shot ${SHOTS}/fight_b.png\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 320 --quickstart Warrior --testfight Frog --input "${SHOTS}/fight.txt")
differ(fight)
# The trading post next to the start of the pinned every-shop floor, reached from the title as
# the shops' run reaches it, in a storage folder of its own: its keeper stands idle.
set(shop "${STORAGE}/shop")
file(MAKE_DIRECTORY "${shop}")
file(WRITE "${shop}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${shop}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
pinned_storage("${shop}")
include(${CMAKE_CURRENT_LIST_DIR}/ClickSteps.cmake)
set(steps "")
click(300 1044 500)  # Play on the title
click(430 644 652)   # Start: the Warrior's first episode
click(700 640 511)   # the five boxes of the introduction
click(850 640 511)
click(1000 640 511)
click(1150 640 511)
click(1300 640 511)
click(1500 802 511)  # the trading post
set(steps "${steps}1800 shot ${SHOTS}/shop_a.png\n1860 shot ${SHOTS}/shop_b.png\n")
file(WRITE "${SHOTS}/shop.txt" "${steps}")
set(ENV{ROLLMIRE_STORAGE} "${shop}")
check_run(0 ".*" ".*" "${PROGRAM}" --headless --seed ${SEED5} --frames 1870
  --generator "${GENERATOR}" --input "${SHOTS}/shop.txt" mod=rm_pinnedruns)
differ(shop)
# The Warrior's first map, waiting for the player's first step: its motes drift and the hero
# breathes.
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
file(WRITE "${SHOTS}/map.txt" "1 wait-screen Dungeon 900\n+60 move 0 0\n+1 shot ${SHOTS}/map_a.png\n"
  "+60 shot ${SHOTS}/map_b.png\n+1 quit\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1200 --quickstart Warrior --input "${SHOTS}/map.txt")
differ(map)
# Its backdrop above the nodes' bottom row moves; the bar of level, health, gold and buttons
# below stays.
stillbeside(map 0,0,1280,280 0,645,1280,75)
# The level-up screen after a test fight won by the developer's win button (as the screen
# sheet reaches it: the two clicks on the enemy's words, the held right button), on its Ok.
set(won "${STORAGE}/won")
file(MAKE_DIRECTORY "${won}")
winbutton_storage("${won}" "${MODS}")
set(ENV{ROLLMIRE_STORAGE} "${won}")
file(WRITE "${SHOTS}/levelup.txt" "1 wait-screen Combat 900\n+200 down 845 90\n+3 up 845 90\n"
  "+27 down 845 90\n+3 up 845 90\n+390 down 640 400 right\n+12 up 640 400 right\n+1 wait-screen LevelUpScreen 900\n+120 move 0 0\n"
  "+1 shot ${SHOTS}/levelup_a.png\n+60 shot ${SHOTS}/levelup_b.png\n+1 quit\n")
check_run(0 ".*" ".*" "${PROGRAM}" --headless --seed ${SEED7} --input "${SHOTS}/levelup.txt"
  testequipment=Broadsword mod=rm_pinnedruns,rm_winbutton)
differ(levelup)
# Its wall moves; its texts and the Ok button stay.
stillbeside(levelup 0,0,1280,720 480,375,320,60 580,480,120,30 540,580,210,50)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
