# Every episode of one level played once by the searching player at a fixed seed, twice:
# each run won or lost, none stuck, no script error, and both outputs the same byte for byte
# (the search counts iterations and rolls its own imagined dice, so nothing of the machine
# or the fight's coming rolls may change it). Level 1 is played a third time with its runs
# side by side (--jobs): its report must be the first pass's.
# Run with -DPROGRAM=<runsim> -DLEVEL=<1 to 7> -DREPORTS=<folder>.
set(passes 1 2)
if(LEVEL EQUAL 1)
  list(APPEND passes 3)
endif()
file(MAKE_DIRECTORY "${REPORTS}")
foreach(pass ${passes})
  set(jobs 1)
  if(pass EQUAL 3)
    set(jobs 3)
  endif()
  set(report "${REPORTS}/search${LEVEL}_${pass}.md")
  execute_process(COMMAND "${PROGRAM}" --character all --episode ${LEVEL} --seed ${LEVEL}
    --runs 1 --player search --jobs ${jobs} --report "${report}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out${pass} ERROR_VARIABLE err TIMEOUT 1200)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "runsim --player search, level ${LEVEL}, pass ${pass}: exit ${code}\n"
      "${out${pass}}${err}")
  endif()
  # The report's first lines name the command, which differs in --jobs.
  file(STRINGS "${report}" lines${pass} REGEX "^\\|")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "runsim --player search, level ${LEVEL}: two runs printed differently:\n"
    "--- first\n${out1}\n--- second\n${out2}")
endif()
if(LEVEL EQUAL 1 AND NOT lines1 STREQUAL lines3)
  message(FATAL_ERROR "runsim --player search --jobs 3: the report differs from one job's:\n"
    "--- one job\n${lines1}\n--- three\n${lines3}")
endif()
