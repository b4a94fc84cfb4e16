# Fights won by scripted drags and clicks on the real program as the characters with a
# mechanism of their own, against the Frog; shots of each table are read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUTS=<folder of mechanics_NAME.txt input files with @SHOTS@ in their shot steps>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
# The level-up screen's experience bar: the fight was won.
set(won 380,490,200,40=FDF532)
# The summoned card, yellow, in the slot beside Magic Missile (brick wall before the click).
set(witch_checks 640,300,20,20=F2C230 560,230,4,4=E7B92F)
# The pressed gadget's button greyed, no longer purple.
set(inventor_checks 780,340,20,20=9EA1A7)
set(inventor_absent 780,340,20,20=8E4FC8)
foreach(who Witch Inventor)
  string(TOLOWER ${who} name)
  configure_file("${INPUTS}/mechanics_${name}.txt" "${SHOTS}/${name}_input.txt" @ONLY)
  check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed 7
    --frames 2310 --quickstart ${who} --testfight Frog --input "${SHOTS}/${name}_input.txt")
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${name}.png" ${${name}_checks})
  if(DEFINED ${name}_absent)
    check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/${name}.png" ${${name}_absent})
  endif()
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${name}_won.png" ${won})
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
