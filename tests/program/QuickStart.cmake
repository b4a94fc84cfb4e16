# A quick start as each character with a mechanism of its own, against the Frog, on the real
# program; the first turn's table is shot and its pixels read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<input file with @SHOT@ in its shot step>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
# Window pixels of each table: the End Turn arrow, then the character's own cards.
set(jester_checks 1190,622,12,4=A08A63
  # the hand in its three backings at x 60, 1020 and 1980: each card's white title
  135,213,40,12=FFFFFF 455,213,40,12=FFFFFF 775,213,40,12=FFFFFF
  # the deck card listing the two cards to come: the green Juggle, the red Trick Flower
  1100,265,20,10=56795C 1100,300,20,10=705155)
# the first spell's blue card (Magic Missile's) and the spellbook's grey panel
set(witch_checks 1190,622,12,4=A08A63 325,290,20,20=324F9C 910,290,20,20=8A8F99)
# the red Wrench and the purple gadget card; End Turn bright: none of the roll's 2, 1 and 6
# fits the Wrench's 3 to 4 or the cannon's spare slot, which takes only a 3
set(inventor_checks 1190,622,12,4=D7B147 460,290,20,20=8C3C3F 700,440,20,20=884CBF)
foreach(who Jester Witch Inventor)
  string(TOLOWER ${who} name)
  set(SHOT "${SHOTS}/${name}.png")
  configure_file("${INPUT}" "${SHOTS}/${name}_input.txt" @ONLY)
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
    --frames 770 --quickstart ${who} --testfight Frog --input "${SHOTS}/${name}_input.txt")
  check_run(0 "^$" "^$" "${PROBE}" "${SHOT}" ${${name}_checks})
endforeach()
# The enemy alone fights as the Warrior, whose table has no gadget card.
set(SHOT "${SHOTS}/warrior.png")
configure_file("${INPUT}" "${SHOTS}/warrior_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 770 --testfight Frog --input "${SHOTS}/warrior_input.txt")
check_run(0 "^$" "^$" "${PROBE}" "${SHOT}" 1190,622,12,4=A08A63)
check_run(1 ".*" ".*" "${PROBE}" "${SHOT}" 700,440,20,20=884CBF)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
