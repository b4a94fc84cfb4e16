# Every character but the Warrior from the title into its first episode's first fight on the
# real program, its progress file as a player's would be when it was just unlocked (the ones
# before it played; the Jester's quest done), and its mechanism used once: the Thief plays
# the card it stole, the Robot calculates its counter, the Inventor presses a gadget, the
# Witch casts a spell from the spellbook, the Jester's deck snaps a pair. Every screen it
# passes is shot into SHOTS/<character>/ and read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUTS=<tests/runs> [-DONLY=<character>]: ONLY plays that one character (its progress
# file still as the ones before it left it), so the characters run as tests side by side.
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../program/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
set(problems "")

# probe(<shot> <exit code> <check>...): pngprobe's verdict on the checks of that shot.
function(probe shot code)
  check_run(${code} ".*" ".*" "${PROBE}" "${SHOTS}/${shot}.png" ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# play(<name> <icon x>): the title to the character's first fight on its own storage folder
# (its progress file written) and the pinned dungeons, shots into SHOTS/<name>/.
function(play name ICONX)
  set(SHOTS "${SHOTS}/${name}")
  file(REMOVE_RECURSE "${SHOTS}")
  file(MAKE_DIRECTORY "${SHOTS}")
  file(WRITE "${STORAGE}/${name}/rollmirelanguage.json"
    "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
  file(READ "${INPUTS}/characters_start.txt" head)
  file(READ "${INPUTS}/characters_${name}.txt" own)
  string(CONFIGURE "${head}${own}" input @ONLY)
  file(WRITE "${SHOTS}/input.txt" "${input}")
  pinned_storage("${STORAGE}/${name}")
  set(ENV{ROLLMIRE_STORAGE} "${STORAGE}/${name}")
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
    --input "${SHOTS}/input.txt" mod=rm_pinnedruns)
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The characters in the order of their icons on character select; each one's own colour.
set(order Warrior Thief Robot Inventor Witch Jester)
set(Thief_colour 2F6B4F)
set(Robot_colour 5CA1B4)
set(Inventor_colour C8742A)
set(Witch_colour 6E3FA8)
set(Jester_colour C24038)
# The map's round portrait shows the Witch's face and hat, not her robe: her green face.
set(Witch_portrait 7BC043)
# Before and after the mechanism (a check of one side holds on its shot, and not on the other
# one's unless both sides name it): the stolen Claw's red and the Wolf Puppy's full bar, both
# gone; the jackpot's gold card; the gadget's purple button greyed (its plate's face beside
# the label); the Jester's first red Pie snapped with its pair, the green Confetti sliding
# into its place, and the deck panel's list (the Juggle's green row first) emptied; the
# summoned card's yellow.
set(Thief_before 850,330,20,20=CD4339 990,82,10,10=E0413B)
set(Thief_after "")
set(Robot_before "")
set(Robot_after 865,430,20,20=947732)
set(Inventor_before 710,476,30,10=6C3888~20)
set(Inventor_after 710,476,30,10=4A4752~20)
set(Jester_before 150,300,20,20=C24038 1100,265,20,10=56795C)
set(Jester_after 150,300,20,20=469D4B 1100,265,20,10=898E98)
set(Witch_before "")
set(Witch_after 640,240,20,10=F07AB8)

set(progress "\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"")
set(index 0)
foreach(who ${order})
  if(NOT who STREQUAL "Warrior" AND (NOT DEFINED ONLY OR who STREQUAL ONLY))
    string(TOLOWER ${who} name)
    set(extra "")
    if(who STREQUAL "Jester")
      set(extra ",\"jesterquest\":\"7\"")
    endif()
    file(WRITE "${STORAGE}/${name}/rollmire.json" "{${progress}${extra}}")
    math(EXPR ICONX "490 + 60 * ${index}")
    play(${name} ${ICONX})
    set(c ${${who}_colour})
    # The title's red logo banner and the blue-stained "Play" plate; the character on its
    # stage and the red-stained "Start" plate; the opening cutscene's first line in white; the figure on the
    # floor's first node, the shop's awning and the portrait; the player's health bar.
    probe(${name}/title 0 250,95,100,4=D8453B~8 960,500,40,10=42488F)
    probe(${name}/select 0 570,300,50,200=${c} 560,640,40,10=913341)
    # Every opening speaks in boxes over the speakers' heads, the Jester's at the right, the
    # host's in the middle.
    probe(${name}/introduction 0 420,160,560,130=FFFFFF)
    set(portrait ${c})
    if(DEFINED ${who}_portrait)
      set(portrait ${${who}_portrait})
    endif()
    probe(${name}/floor 0 50,0,60,90=${c} 692,500,20,10=F1973C 10,645,70,70=${portrait})
    probe(${name}/fight 0 280,610,40,10=E0413B ${${who}_before})
    foreach(check ${${who}_before})
      if(NOT check IN_LIST ${who}_after)
        probe(${name}/mechanic 1 ${check})
      endif()
    endforeach()
    foreach(check ${${who}_after})
      if(NOT check IN_LIST ${who}_before)
        probe(${name}/fight 1 ${check})
      endif()
      probe(${name}/mechanic 0 ${check})
    endforeach()
  endif()
  string(TOLOWER ${who} played)
  string(APPEND progress ",\"${played}_playedas\":\"true\",\"receivedunlock_${played}\":\"true\"")
  math(EXPR index "${index} + 1")
endforeach()
# The Witch's summon waits for its slot: the cast spell's card not there before the click.
if(NOT DEFINED ONLY OR ONLY STREQUAL "Witch")
  probe(witch/spellcast 1 640,240,20,10=F07AB8)
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
