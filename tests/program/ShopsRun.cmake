# A Warrior run started from the title in a fresh storage folder on the dungeon of
# --generator (every shop on the first floor, no enemy): the floor shows the four places, the
# trading post trades the Rusty Sword for the Broadsword, the walk goes on to the anvil, and
# the run save written on quitting holds that floor and the traded card.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DGENERATOR=<script>
# -DSTORAGE=<folder> -DSHOTS=<folder for the shots>.
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
file(WRITE "${STORAGE}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
# On a 1280 x 720 window, each click a press and a release.
set(steps "")
function(click frame x y)
  math(EXPR down "${frame} + 2")
  math(EXPR up "${frame} + 4")
  set(steps "${steps}${frame} move ${x} ${y}\n${down} down ${x} ${y}\n${up} up ${x} ${y}\n"
    PARENT_SCOPE)
endfunction()
click(300 1044 500)  # Play on the title
click(430 644 652)   # Start: the Warrior's first episode
click(700 640 511)   # the two lines of the introduction
click(900 640 511)
string(APPEND steps "1000 shot ${SHOTS}/floor.png\n")
click(1100 640 511)  # the trading post, next to the start
string(APPEND steps "1400 shot ${SHOTS}/trade.png\n")
click(1420 665 590)  # Deal!
click(1700 627 246)  # the anvil, two nodes away
string(APPEND steps "2100 shot ${SHOTS}/anvil.png\n")
file(WRITE "${STORAGE}/shops.txt" "${steps}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
execute_process(COMMAND "${PROGRAM}" --headless --seed 5 --frames 2110 --generator "${GENERATOR}"
  --input "${STORAGE}/shops.txt"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT code EQUAL 0)
  string(APPEND problems "exit code ${code}:\n${out}\n${err}\n")
endif()
function(probe shot what)
  execute_process(COMMAND "${PROBE}" "${SHOTS}/${shot}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0)
    set(problems "${problems}${shot} does not show ${what}: ${out}\n" PARENT_SCOPE)
  endif()
endfunction()
# The copy shop (cyan, at the left edge), the anvil (grey), the shop (orange) and the
# trading post (green) on the floor.
probe(floor.png "the four places" 0,380,20,40=30C0D8 600,230,60,30=9D9D9D
  920,340,80,80=F0902A 600,480,80,80=4CAF50)
# Both red cards of the deal and its buttons.
probe(trade.png "the deal" 500,240,220,150=D84040 920,200,220,200=D84040 570,575,190,30=B0B0B0)
# The grid with the traded tall red card.
probe(anvil.png "the grid" 850,360,120,170=D84040)
execute_process(COMMAND "${DUMP}" "${STORAGE}" RESULT_VARIABLE code OUTPUT_VARIABLE save)
if(NOT code EQUAL 0)
  string(APPEND problems "savedump failed (${code}): ${save}\n")
endif()
foreach(kind UPGRADE COPYSHOP SHOP)
  if(NOT save MATCHES "DungeonBlockType\\.${kind}\"")
    string(APPEND problems "the saved floor has no ${kind} node\n")
  endif()
endforeach()
if(save MATCHES "DungeonBlockType\\.ENEMY\"")
  string(APPEND problems "the first floor holds an enemy\n")
endif()
if(NOT save MATCHES "\"name\": \"Broadsword\"" OR save MATCHES "\"name\": \"Rusty Sword\"")
  string(APPEND problems "the trade did not swap the cards:\n${save}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
