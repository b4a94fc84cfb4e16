# A first start in an empty storage folder, played on the real program as a player would:
# the language choice, the title, the Warrior's cutscene and the whole tutorial by clicks (its
# two rigged fights, the Jester's fight won, the exit and the next floor's shop), whose end
# saves it done; the mod on, the tutorial's run (saved without it) is not offered and "Play"
# goes straight to the character choice; the Warrior's first episode, a fight won, the level-up screen, a
# card bought in the shop and a quit; the continue prompt and the run continued on the same
# floor with the same cards, gold and health (its save printed by savedump before and after
# the same); continued again, a fight lost, the defeat screen and back to the title. A mod of
# the saved mods folder, on from the first run after the tutorial, switches on the developer's
# win button and starts the run with 25 gold and one hit point. Every screen is shot and read
# back.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder> -DINPUTS=<tests/runs> -DMODS=<tests/fixtures/mods>
# -DTUTORIAL=<tests/fixtures/program/tutorial_clicks.txt>.
include(${CMAKE_CURRENT_LIST_DIR}/../program/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}" "${STORAGE}/mods/rm_runcheats/data/text")
file(COPY "${MODS}/rm_replace/_modkit_meta.json" "${MODS}/rm_replace/_modkit_icon.png"
  DESTINATION "${STORAGE}/mods/rm_runcheats")
file(WRITE "${STORAGE}/mods/rm_runcheats/data/text/modsettings.json"
  "{\"enable right click to instanty win\": true, \"starting gold\": 25,
  \"extra starting health\": -23}")
pinned_storage("${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")

# play(<part> <expected> <argument>...): the part's input file, followed by the files listed
# in then_<part>, played with the arguments.
function(play part expected)
  set(steps "")
  foreach(input "${INPUTS}/firststart_${part}.txt" ${then_${part}})
    file(READ "${input}" more)
    string(APPEND steps "${more}")
  endforeach()
  string(CONFIGURE "${steps}" steps @ONLY)
  file(WRITE "${SHOTS}/${part}.txt" "${steps}")
  check_run(0 "${expected}" ".*" "${PROGRAM}" --headless --seed ${SEED7} --input "${SHOTS}/${part}.txt"
    ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# probe(<shot> <check>...): each check holds on the shot.
function(probe shot)
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${shot}.png" ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The first start's own steps, then the tutorial's clicks as rollmire_tutorialclicks plays
# them; the mod stays off until the tutorial is done, or its one hit point would lose the
# tutorial's fights; the pinned dungeons (rm_pinnedruns) are on from the start.
set(then_1_language "${TUTORIAL}")
play(1_language "No continue save to load" mod=rm_pinnedruns)
file(READ "${STORAGE}/rollmire.json" progress)
if(NOT progress MATCHES "\"tutorialcomplete\":\"true\"")
  string(APPEND problems "the tutorial's end is not saved:\n${progress}\n")
endif()
play(2_shop "Loading continuesave error: Mods are different" mod=rm_pinnedruns,rm_runcheats)
dump(before)
play(3_continue "Continue save loaded successfully" mod=rm_pinnedruns,rm_runcheats)
dump(after)
if(NOT before STREQUAL after)
  string(APPEND problems "the run save changed on continuing:\n${before}\n---\n${after}\n")
endif()
# The Wolf Puppy's gold on the 25, less the Spiked Buckler's 3; one hit point; the card.
foreach(saved "\"character\": \"Warrior\"" "\"gold\": 23," "\"hp\": 1," "Spiked Buckler")
  if(NOT before MATCHES "${saved}")
    string(APPEND problems "the run save lacks ${saved}:\n${before}\n")
  endif()
endforeach()
play(4_lost "Continue save loaded successfully" mod=rm_pinnedruns,rm_runcheats)

# The language choice's red "Play"; the title's yellow logo and blue "Play"; the Jester's
# name over the tutorial's first line.
probe(language 560,615,40,20=D8453B)
probe(title 100,90,40,20=F2C230 960,500,40,10=3B6FD8)
probe(tutorial 535,470,40,12=F7E26B)
# The tutorial's first map after the cutscene: its first box's two lines over the chest and
# the arrow pointing down at it; its end: the next floor's shopkeeper greeting a first visit.
probe(tutorial_start 830,180,100,8=FFFFFF 830,210,100,8=FFFFFF 875,282,10,8=BC8E4C)
probe(tutorial_shop 300,104,330,14=FFFFFF 280,70,80,14=7FD3D3~40)
# The saved run named on the prompt; the Warrior on character select, its red
# "Start"; the Warrior's line of the introduction.
probe(continueprompt 510,245,100,12=FFFFFF)
probe(select 590,280,20,20=9AA6B8 560,640,40,10=D8453B)
probe(introduction 524,455,60,10=FFFFFF)
# The floor's shop awning; the fight's health bar; the level-up screen's experience bar;
# the shop's two orange cards.
probe(floor 692,500,20,10=F1973C)
probe(fight 280,610,40,10=E0413B)
probe(levelup 380,490,200,40=FDF532)
probe(shop 200,280,40,40=F1973C 500,280,40,40=F1973C)
# The figure on the shop's node after the purchase and after continuing.
probe(bought 642,460,40,60=9AA6B8)
probe(continued 692,460,60,60=9AA6B8)
# The defeat's unlock: the Thief in green, its name in white; the Thief's portrait on
# character select afterwards, not before; the title again.
probe(defeat 560,280,60,150=2F6B4F 500,520,280,30=FFFFFF)
probe(selectagain 538,128,4,4=E8B890 550,110,1,1=2F6B4F)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/select.png" 538,128,4,4=E8B890 550,110,1,1=2F6B4F)
probe(titleagain 100,90,40,20=F2C230)
# The shipped Rusty Sword in the lost fight: its red, no words where the mod's run has them.
probe(lostfight 380,230,40,20=D8453B)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/lostfight.png" 360,298,20,12=FFFFFF)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
