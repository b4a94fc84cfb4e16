# A whole run of the Warrior's first episode from the title, in a fresh storage folder: every
# floor and the fights in the way (won by the developer's win button, switched on by a mod of
# the saved mods folder), a rule change entering floors 2 to 5, the boss, the ending
# cutscene, the scorecard, "Next" to the unlocked Thief, "Continue" and the arrow to the
# Thief. Each input file ends on the floor a rule change leads to, and the next one continues
# the saved run. Then, on a profile of five characters played and one
# challenge complete, that challenge is collected. The shots are read back, and the progress
# files.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<tests/fixtures/program/wholerun> -DMODS=<tests/fixtures/mods>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}")
winbutton_storage("${STORAGE}" "${MODS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
foreach(part 1_floor1 2_floor2 3_floor3 4_floor4 5_finale)
  configure_file("${INPUT}/${part}.txt" "${SHOTS}/${part}.txt" @ONLY)
  if(part STREQUAL "1_floor1")
    set(expected "No continue save to load.*Applying rule change: Rules.bonusdamage = 1;")
  else()
    set(expected "Continue save loaded successfully")
  endif()
  check_run(0 "${expected}" ".*" "${PROGRAM}" --headless --seed ${SEED7}
    --input "${SHOTS}/${part}.txt" mod=rm_pinnedruns,rm_winbutton)
endforeach()
# The gray star after the offered change's name and the Random card's icon; the chosen card
# in floor 2's slot.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/remix.png" 897,207,6,6=8A8F99
  704,373,20,20=D2B9E9)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/remixchosen.png" 260,160,340,60=CB6BA1)
# The Warrior's row pink on the scorecard, the Thief's not.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/scorecard.png" 500,160,340,20=A65784)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/scorecard.png" 500,240,340,20=A65784)
# The boss's card: its heading stands on the stage's marquee, no bulb under its letters.
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/bossintro.png" 440,36,400,14=FFF3B0~30)
# The unlocked Thief's green, then on character select after the arrow, not before it.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/unlocked.png" 560,280,60,150=2F6B4F)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/select.png" 580,460,20,20=2F6B4F~12)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/select_warrior.png" 580,460,20,20=2F6B4F~12)
file(READ "${STORAGE}/rollmire.json" progress)
foreach(flag "\"warrior_playedas\":\"true\"" "\"episode_warrior_warming up_win\":\"1\""
    "\"receivedunlock_warrior\":\"true\"")
  string(FIND "${progress}" "${flag}" at)
  if(at EQUAL -1)
    string(APPEND problems "the progress file lacks ${flag}:\n${progress}\n")
  endif()
endforeach()
# The fixture profile: its challenge's card revealed (the Frog, on the stage between the
# curtains), its reward taken; the Warrior's episode doors, the first with its won die, the
# fourth locked.
set(STORAGE "${STORAGE}_profile")
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(profile "\"tutorialcomplete\":\"true\",\"version\":\"v1.2\",\"challenge_firstturn\":\"true\"")
string(APPEND profile ",\"episode_warrior_warming up\":\"true\",\"episode_warrior_warming up_win\":\"1\"")
foreach(who warrior thief robot witch inventor)
  string(APPEND profile ",\"${who}_playedas\":\"true\",\"receivedunlock_${who}\":\"true\"")
endforeach()
file(WRITE "${STORAGE}/rollmire.json" "{${profile}}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
configure_file("${INPUT}/6_challenges.txt" "${SHOTS}/6_challenges.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${SHOTS}/6_challenges.txt")
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/challenges.png" 500,580,80,60=C86A9E
  340,342,60,40=5FA83A)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/doors.png" 142,434,35,30=FFFFFF
  712,434,30,30=E0A830)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/doors.png" 712,434,30,30=FFFFFF)
file(READ "${STORAGE}/rollmire.json" progress)
string(FIND "${progress}" "\"accepted_challenge_firstturn\":\"true\"" at)
if(at EQUAL -1)
  string(APPEND problems "the collected challenge is not accepted:\n${progress}\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
