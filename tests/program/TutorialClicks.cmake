# The warrior tutorial played by clicks on the real program through both rigged fights (the
# reroll skill, Fury, the Battle Axe and the fireball), the third map's chests, the Jester's
# fight won and the exit, to the next floor's shop; its shots are read back, no picture it
# draws is missing and the progress file holds the tutorial done. It is played once, as the
# first part of a first start (the language choice, the title, the Warrior's cutscene), on the
# storage folder that rollmire_run_firststart plays on afterwards; a --tutorial start plays the
# same clicks, and is played to the first map's shot.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUTS=<tests/runs> -DMODS=<tests/fixtures/mods>
# -DTUTORIAL=<input file with @SHOTS@ in its shot steps> -DSTARTSTORAGE=<folder>
# -DSTARTSHOTS=<folder> (the --tutorial start's).
include(${CMAKE_CURRENT_LIST_DIR}/../runs/FirstStartParts.cmake)
first_start_storage("${MODS}")
# The first start's own steps, then the tutorial's clicks; the run's mod stays off until the
# tutorial is done, or its one hit point would lose the tutorial's fights; the pinned dungeons
# (rm_pinnedruns, whose next floor the tutorial's Warrior run reaches) are on from the start.
set(then_1_language "${TUTORIAL}")
play(1_language "No continue save to load" mod=rm_pinnedruns)
file(READ "${STORAGE}/rollmire.log" log)
if(log MATCHES "cannot find")
  string(APPEND problems "the log reports a missing picture:\n${log}\n")
endif()
# The language choice's red-stained "Play" plate; the title's red logo banner and the
# blue-stained "Play" plate; the Jester's name on its tab over the tutorial's first line,
# above him at the right, the Warrior he announces on the stage beside him.
probe(language 560,615,40,20=913341)
probe(title 250,95,100,4=D8453B~8 960,500,40,10=42488F)
probe(tutorial 865,100,60,14=F7E26B 515,465,10,10=737C8A~16)
# The tutorial's first map after the cutscene: the first box's two white lines over the chest,
# and the arrow pointing down at it.
set(firstmap 830,180,100,8=FFFFFF 830,210,100,8=FFFFFF 875,282,10,8=BC8E4C)
probe(tutorial_start ${firstmap})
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
# The reroll skill alone on the board, in the middle, its first box beside it: the
# tutorial's hero holds only the cards it hands out (no card where the Warrior's own would
# be, none in the corner).
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_reroll.png" 560,400,1,1=396C43~12
  215,280,1,1=4769C8~20 25,190,1,1=913F45~12 100,100,1,1=7D343F~12)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/tutorial_reroll.png" 470,230,1,1=94353A~12)
# Rerolled to the 6: the Sword slid into the skill's place, the die below it.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_rerolled.png" 560,395,1,1=863237~12
  618,618,1,1=F4F1EA~12)
# The plasma blaster's hit charged the limit break: the arrow over Fury and its box.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_fury.png" 337,500,1,1=BC8E4C~20
  265,447,1,1=4769C8~12)
# Fury's two cuts won the fight: the level-up ribbon and its words on the panel under it.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_levelup.png" 250,79,100,10=D8453B~10
  490,425,300,14=FFFFFF)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_reward.png" 420,360,1,1=D8453B
  860,300,1,1=D8453B 420,300,1,1=5B321A)
# Back on the map: two apples where the path was empty, the arrow and box over the first.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_apples.png" 555,350,1,1=D8453B
  720,260,1,1=D8453B 560,262,1,1=C79C50~12 480,215,1,1=3C67CC~12)
# The Hothead's fireball, yellow, between its two boxes; the Warrior's hand given again is one
# card of each (no second Sword where the grids kept one).
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_fireball.png" 530,191,1,1=D9AE2E~12
  228,221,1,1=3C61BB~12 775,221,1,1=395EBA~12)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/tutorial_burning.png" 220,470,1,1=94353A~12)
# The third map: two chests where the items wait, the box and arrow over the level figures.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_thirdmap.png" 560,370,1,1=6D4231~12
  880,370,1,1=6D4231~12 262,530,1,1=416BCE~12 362,620,1,1=B3923B~16)
# The smoke over the Jester's node and the exit as they change, grey puffs where the map
# shows the Jester and the chest a second later.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_smoke.png" 215,150,1,1=E1E0DE~16
  215,310,1,1=E1E0DE~16)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/tutorial_smokelater.png" 215,310,1,1=E1E0DE~40)
# Both chests taken: the Jester, in his red coat, on his node; the box over the exit.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_exit.png" 222,315,1,1=D14843~16
  240,60,1,1=3965C8~12)
# The Jester on his stage, in his red coat.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_jester.png" 1196,150,8,8=D8453B~16)
# His fight: the box beside the enemy's moves and the arrow on their button's dark plate,
# after the row of his three cards in small, each named, the plate widened to the right.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_jesterfight.png" 806,105,1,1=3B6BD0~16
  990,90,1,1=E0413B~16)
# Four turns of his fight: his bar nearly empty under the burning dice, then his last words.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/jester_burning.png" 962,88,4,4=D8453B~40)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/jester_burning.png" 1016,90,1,1=D8453B~40)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/jester_lastwords.png" 555,155,60,16=F7E26B~40)
# Won: the Warrior stands on the Jester's node, no Jester left there.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_won.png" 230,330,20,20=6D7288~12)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/tutorial_won.png" 222,315,1,1=D14843~16)
# Down the exit the tutorial is done, and the next floor's shop greets a first visit: its
# keeper's box above her hat, right of the goods.
tutorial_done()
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/tutorial_shop.png" 820,164,330,14=FFFFFF
  790,130,80,14=7FD3D3~40)
if(log MATCHES "No symbol")
  string(APPEND problems "the log reports a missing symbol:\n${log}\n")
endif()

# A --tutorial start meets the same first map, the tutorial's clicks timed from its showing.
file(REMOVE_RECURSE "${STARTSTORAGE}" "${STARTSHOTS}")
file(MAKE_DIRECTORY "${STARTSTORAGE}" "${STARTSHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STARTSTORAGE}")
pinned_storage("${STARTSTORAGE}")
set(SHOTS "${STARTSHOTS}")
configure_file("${TUTORIAL}" "${SHOTS}/input.txt" @ONLY)
file(STRINGS "${SHOTS}/input.txt" clicks)
set(start "")
foreach(line IN LISTS clicks)
  string(APPEND start "${line}\n")
  if(line MATCHES "tutorial_start[.]png")
    break()
  endif()
endforeach()
file(WRITE "${SHOTS}/start.txt" "${start}+30 quit\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --tutorial --input "${SHOTS}/start.txt" mod=rm_pinnedruns)
probe(tutorial_start ${firstmap})
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
