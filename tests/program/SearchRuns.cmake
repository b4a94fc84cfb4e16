# Every episode of one level played once by the searching player at a fixed seed, twice:
# each run won or lost, none stuck, no script error, and both outputs the same byte for byte
# (the search counts iterations and rolls its own imagined dice, so nothing of the machine
# or the fight's coming rolls may change it).
# Run with -DPROGRAM=<runsim> -DLEVEL=<1 to 7>.
foreach(pass 1 2)
  execute_process(COMMAND "${PROGRAM}" --character all --episode ${LEVEL} --seed ${LEVEL}
    --runs 1 --player search
    RESULT_VARIABLE code OUTPUT_VARIABLE out${pass} ERROR_VARIABLE err TIMEOUT 1200)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "runsim --player search, level ${LEVEL}, pass ${pass}: exit ${code}\n"
      "${out${pass}}${err}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "runsim --player search, level ${LEVEL}: two runs printed differently:\n"
    "--- first\n${out1}\n--- second\n${out2}")
endif()
