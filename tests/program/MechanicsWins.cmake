# The characters with a mechanism of their own win against the Frog on the real program by
# scripted drags and clicks: the Jester with a snap, the Witch and the Inventor; shots of
# each table are read back. The pinned mod keeps the first episodes' numbers (the Frog's health
# among them) as the clicks were timed, whatever the balance.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUTS=<folder of mechanics_NAME.txt input files with @SHOTS@ in their shot steps>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
pinned_storage("${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
# The level-up screen's experience bar, on the victory panel: the fight was won.
set(won 361,310,150,20=F0BE3C~12)
# The summoned card, the Cauldron's pink, in the slot beside Magic Missile (brick wall before
# the click).
set(witch_checks 640,240,20,10=F07AB8 560,230,4,4=E675B1)
# The pressed gadget's button greyed, no longer purple: its plate's face left of the label,
# slate rather than stained purple.
set(inventor_checks 710,476,30,10=4A4752~20)
set(inventor_absent 710,476,30,10=6C3888~20)
# The Jester's shipped deck pairs its two Pies in the first hand: the hand of three in its
# backings (each card's white title); before the snap two red Pies and the deck panel's list
# of cards to come, after it the refilled hand holds the green Juggle and the list is empty.
configure_file("${INPUTS}/mechanics_jester.txt" "${SHOTS}/jester_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 2310 --quickstart Jester --testfight Frog --input "${SHOTS}/jester_input.txt"
  mod=rm_pinnedruns)
set(titles 135,213,40,12=FFFFFF 455,213,40,12=FFFFFF 775,213,40,12=FFFFFF)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/jester_hand.png" ${titles} 150,300,20,20=C24038
  470,300,20,20=C24038 1100,265,20,10=56795C)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/jester.png" ${titles} 470,300,20,20=469D4B
  1100,265,20,10=898E98)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/jester.png" 1100,265,20,10=56795C)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/jester_won.png" ${won})
file(REMOVE_RECURSE "${STORAGE}")
pinned_storage("${STORAGE}")
foreach(who Witch Inventor)
  string(TOLOWER ${who} name)
  configure_file("${INPUTS}/mechanics_${name}.txt" "${SHOTS}/${name}_input.txt" @ONLY)
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
    --frames 2310 --quickstart ${who} --testfight Frog --input "${SHOTS}/${name}_input.txt"
    mod=rm_pinnedruns)
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${name}.png" ${${name}_checks})
  if(DEFINED ${name}_absent)
    check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/${name}.png" ${${name}_absent})
  endif()
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${name}_won.png" ${won})
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
