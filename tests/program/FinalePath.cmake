# The finale reached as a player reaches it, from a profile with the six sixth-level episodes
# won through the door, the cutscene, the hero choice and the floors to the host's fight
# (tests/fixtures/program/finale_path.txt), each screen shot and its pixels read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<the input file> -DMODS=<the test mods' folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
winbutton_storage("${STORAGE}" "${MODS}")
set(won "\"tutorialcomplete\":\"true\",\"version\":\"v1.2\",\"jesterquest\":\"7\"")
foreach(pair "warrior;the last tournament" "thief;the grand heist" "robot;system failure"
    "inventor;the masterwork" "witch;grand grimoire" "jester;final curtain")
  list(GET pair 0 who)
  list(GET pair 1 episode)
  string(APPEND won ",\"${who}_playedas\":\"true\",\"receivedunlock_${who}\":\"true\""
    ",\"episode_${who}_${episode}\":\"true\",\"episode_${who}_${episode}_win\":\"1\"")
endforeach()
file(WRITE "${STORAGE}/rollmire.json" "{${won}}")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${SHOTS}/input.txt" mod=rm_winbutton)
# probe(<shot> <check>...): the shot's pixels as the checks expect.
function(probe shot)
  if(NOT EXISTS "${SHOTS}/${shot}.png")
    set(problems "${problems}no shot ${shot}.png\n" PARENT_SCOPE)
    return()
  endif()
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${shot}.png" ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# The door's stage: its sign's red name over the finale backdrop.
probe(door 200,175,160,20=B8323A~60)
# The host's first line, white in its box over her head on the lit stage, not a black screen.
probe(cutscene 415,280,250,12=FFFFFF 415,310,250,12=FFFFFF)
# The line-up: the Inventor under the pointer in its own colours, the Thief in the dark, and
# over them the title in gold, which reads on the dark stage, large over their heads.
probe(lineup 690,490,30,30=C8742A~30 425,505,24,40=1E3232~12 450,170,390,35=F7E26B~40)
# The hero choice: its white "Rules" and the "Start" button; the Inventor's orange coat left
# of the rules, standing on the boards.
probe(hero 433,488,60,14=FFFFFF 250,500,70,40=C8742A~30)
# Each floor's white floor number under the stars; the stage's "Final Floor".
foreach(floor floor1 floor2 floor3 floor4)
  probe(${floor} 1100,676,90,12=FFFFFF)
endforeach()
# Her fight at the hero's turn: her white health count and the hero's, on their bars.
probe(zizarava 795,84,60,14=FFFFFF 315,614,45,14=FFFFFF)
# Above the hero the giant host leans into view: her eyes at the top right, her head and
# crown whole under the view's top edge (none of her purple on its top rows), a glove raised
# toward the stage left of her head, her white gloves
# gripping the truss on both sides at one height, her skirt held up out of the hero's view,
# and the truss's stage lamps dimmed out, so that none peeks between the cards standing over
# the truss.
probe(zizarava 1140,98,45,10=FFF3B0~20 1000,80,40,40=F4F1EA~12 20,265,30,12=F4F1EA~12 1230,265,30,12=F4F1EA~12)
if(EXISTS "${SHOTS}/zizarava.png")
  foreach(absent 100,60,440,90=6A3E94~20 40,250,1200,40=FFF3B0~20 1000,0,280,22=7D47B0~24)
    check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/zizarava.png" ${absent})
  endforeach()
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
