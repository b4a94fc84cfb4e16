# A Warrior run started from the title in a fresh storage folder on the dungeon of
# --generator (every shop on the first floor, no enemy): the floor shows the four places;
# the trading post swaps the Rusty Sword for the Broadsword, the anvil upgrades the Iron
# Shield, the copy shop copies the Broadsword, the shop shows its goods, the backpack screen
# moves the copy into the equipped grid, and the stairs lead
# to the rule change and, once one is chosen, to the boss's title card; the run save written
# on quitting holds the cards.
# The script's floors are templates of the test mod rm_pinnedruns, on in both runs.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DGENERATOR=<script>
# -DSTORAGE=<folder> -DSHOTS=<folder for the shots> -DREPORT=<the expected --report text>.
file(REMOVE_RECURSE "${STORAGE}")
# The shots land in the storage folder and are copied out at the end: another program test
# clears the shared shots folder when it starts.
set(taken "${STORAGE}/shots")
file(MAKE_DIRECTORY "${taken}")
file(WRITE "${STORAGE}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
# On a 1280 x 720 window, each click a press and a release.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
pinned_storage("${STORAGE}")
include(${CMAKE_CURRENT_LIST_DIR}/ClickSteps.cmake)
# The copy shop (cyan, in the first column: the floor spans the lattice and is centred
# across, whole on the screen), the anvil (grey), the shop (orange) and the trading post
# (green) on the floor of the shot.
function(fourplaces shot)
  probe(${shot} "the four places" 162,380,20,40=30C0D8 762,212,50,14=9D9D9D
    1082,340,80,80=F0902A 762,480,80,80=4CAF50)
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
set(steps "")
click(300 1044 500)  # Play on the title
click(430 644 652)   # Start: the Warrior's first episode
click(700 640 511)   # the five boxes of the introduction
click(850 640 511)
click(1000 640 511)
click(1150 640 511)
click(1300 640 511)
shot(1400 floor.png)
click(1500 802 511)  # the trading post, next to the start
shot(1800 trade.png)
click(1820 665 590)  # Deal!
click(2100 789 246)  # the anvil, two nodes away
click(2500 773 394)  # the Iron Shield
click(2540 780 582)  # Upgrade
shot(2700 anvil.png)
click(2700 920 479)  # Ok
click(2950 172 400)  # the copy shop in the first column
click(3260 910 394)  # the Broadsword
click(3300 442 651)  # Copy
shot(3400 copyshop.png)
click(3420 643 651)  # Ok
click(3650 1122 380) # the shop
shot(4000 shop.png)
click(4020 888 671)  # Exit
click(4100 888 671)  # Equipment: the backpack screen
# The copied sword dragged from the backpack into the free equipped column.
set(steps "${steps}4250 move 172 210\n4252 down 172 210\n4260 move 400 300\n4270 move 800 450
4280 move 1105 500\n4290 up 1105 500\n")
shot(4350 backpack.png)
click(4360 888 671)  # Back
click(4550 1117 205) # the stairs: the rule change before the boss floor
shot(4790 remix.png)
click(4800 850 265)  # Sharp Edges: the choice flies into its slot, then the boss's card
shot(5200 boss.png)
file(WRITE "${STORAGE}/shops.txt" "${steps}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
set(command "${PROGRAM}" --headless --seed ${SEED5} --frames 5210 --generator "${GENERATOR}"
  --input "${STORAGE}/shops.txt" --report "${STORAGE}/report.txt" mod=rm_pinnedruns)
hang_limit(limit ${command})
execute_process(COMMAND ${command}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
if(NOT code EQUAL 0)
  string(APPEND problems "exit code ${code}:\n${out}\n${err}\n")
endif()
fourplaces(floor.png)
# Both red cards of the deal and its buttons.
probe(trade.png "the deal" 500,240,220,150=D84040 920,200,220,200=D84040 570,575,190,30=B0B0B0)
# The upgraded shield, orange, alone in the middle; the copied sword; the three goods
# (the buckler orange between the swords).
probe(anvil.png "the upgraded card" 800,260,240,170=EB8931)
probe(copyshop.png "the copied card" 520,200,240,260=D84040)
probe(shop.png "the goods' cards" 60,200,200,200=D84040 360,200,200,200=EB8931
  660,200,200,200=D84040)
# The moved sword in the right-hand column, the backpack empty.
probe(backpack.png "the moved card" 1060,420,100,160=B04A4D)
# The card under the pointer drawn large above the equipped grid.
probe(backpack.png "the large preview" 870,190,220,30=D8453B)
execute_process(COMMAND "${PROBE}" "${taken}/backpack.png" 150,150,60,60=D84040
  RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(code EQUAL 0)
  string(APPEND problems "backpack.png still shows the card in the backpack\n")
endif()
# After the rule change the boss's title card, not the rule-change screen (which once stayed):
# the Wizard's robe under the spotlight and his white name.
probe(boss.png "the boss's card" 620,400,40,30=8A7962 560,600,160,40=FFFFFF)
execute_process(COMMAND "${DUMP}" "${STORAGE}" RESULT_VARIABLE code OUTPUT_VARIABLE save)
if(NOT code EQUAL 0)
  string(APPEND problems "savedump failed (${code}): ${save}\n")
endif()
# The traded sword and its copy, no Rusty Sword, the upgraded shield; the boss floor next.
string(REGEX MATCHALL "\"name\": \"Broadsword\"" swords "${save}")
list(LENGTH swords count)
if(NOT count EQUAL 2 OR save MATCHES "\"name\": \"Rusty Sword\"")
  string(APPEND problems "not the traded sword and its copy:\n${save}\n")
endif()
if(NOT save MATCHES "\"name\": \"Iron Shield\",[^}]*\"upgraded\": true")
  string(APPEND problems "the shield was not upgraded:\n${save}\n")
endif()
if(NOT save MATCHES "\"floor\": 1,")
  string(APPEND problems "the run did not go down the stairs:\n${save}\n")
endif()
# Gold after the purchase, the grids after the deal, the upgrade and the copy, and the boss
# floor's nodes, as the program wrote them on its way out.
check_report("${STORAGE}/report.txt" "${REPORT}")
# The same dungeon from the quick start: the Warrior's run begins on its first floor at once,
# without the title, the character choice or the introduction.
set(steps "1 wait-screen Dungeon 900\n+120 shot ${taken}/quickstart.png\n")
file(WRITE "${STORAGE}/quickstart.txt" "${steps}")
check_run(0 ".*" ".*" "${PROGRAM}" --headless --seed ${SEED5} --frames 600 --quickstart Warrior
  --generator "${GENERATOR}" --input "${STORAGE}/quickstart.txt"
  --report "${STORAGE}/quickstart_report.txt" mod=rm_pinnedruns)
fourplaces(quickstart.png)
set(first "")
if(EXISTS "${STORAGE}/quickstart_report.txt")
  file(READ "${STORAGE}/quickstart_report.txt" first)
endif()
if(NOT first MATCHES "^floor 1\n" OR NOT first MATCHES "nodes [A-Z ]*SHOP")
  string(APPEND problems "the quick start is not on the first floor of the shops:\n${first}\n")
endif()
file(MAKE_DIRECTORY "${SHOTS}")
file(GLOB pictures "${taken}/*.png")
file(COPY ${pictures} DESTINATION "${SHOTS}")
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
