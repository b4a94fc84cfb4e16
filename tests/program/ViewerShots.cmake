# The viewer screens on the real program: with --translatormode the title offers the
# translator page, whose "Cutscene Test" shows the cutscene checker's grid and "Back" returns;
# the Witch's quick-started run prepares a spell on her spellbook, the Jester's moves his deck
# on by a card.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<tests/fixtures/program/viewers_translator.txt> (viewers_witch.txt and
# viewers_jester.txt beside it).
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
fresh_run()
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 4000 --translatormode --input "${SHOTS}/input.txt")
# The checker's grid: a grey button at the top of each of its four columns and low in the
# first and third, black between the columns and below the last one's seven, "Back" lighter.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/checker.png" 120,60,20,4=636375 422,60,20,4=636375
  725,60,20,4=636375 1030,60,20,4=636375 120,600,20,4=636375 725,420,20,4=636375
  300,300,40,4=000000 1100,600,20,20=000000 620,660,20,4=8A8F99)
# Back on the translator page: its green "Cutscene Test".
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/translator.png" 600,232,20,4=3D7747)
get_filename_component(fixtures "${INPUT}" DIRECTORY)
foreach(who Witch Jester)
  string(TOLOWER ${who} name)
  configure_file("${fixtures}/viewers_${name}.txt" "${SHOTS}/${name}_input.txt" @ONLY)
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
    --frames 3000 --quickstart ${who} --input "${SHOTS}/${name}_input.txt")
endforeach()
# The first slot held Magic Missile; now Hex: its "MAX 3" under the slot, no long white title.
check_run(1 ".*" "^$" "${PROBE}" "${SHOTS}/spellbook.png" 112,241,40,10=FFFFFF)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/prepared.png" 112,241,40,10=FFFFFF)
check_run(1 ".*" "^$" "${PROBE}" "${SHOTS}/prepared.png" 106,145,14,10=FFFFFF)
# The second card, green, is chosen; the first, green, on its left and the red third on its
# right hang from its top line, their faces' tops beside its own (probed under their titles'
# plates), where the jungle's sky showed above them a row lower.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/deck.png" 560,205=4CAF50 880,205=D8453B
  240,205=4CAF50 240,280=4CAF50 880,280=D8453B)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
