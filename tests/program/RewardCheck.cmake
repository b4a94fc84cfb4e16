# One episode's shelves and trades against the committed dump.
# Run with -DPROGRAM=<rewardcheck> -DEPISODE=<name> -DSEED=<n> -DEXPECTED=<dump file>, and
# -DTRADE=<wanted>OFFERED> for a trade of the test's own. With -DRECORD=ON (or ROLLMIRE_RECORD=1)
# the output becomes the expectation.
set(extra "")
if(DEFINED TRADE)
  set(extra --trade "${TRADE}")
endif()
execute_process(COMMAND "${PROGRAM}" --episode "${EPISODE}" --seed "${SEED}" ${extra}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "rewardcheck exited with ${code}:\n${out}${err}")
endif()
if(RECORD OR "$ENV{ROLLMIRE_RECORD}")
  file(WRITE "${EXPECTED}" "${out}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  set(actual "${CMAKE_CURRENT_BINARY_DIR}/rewardcheck_${EPISODE}_${SEED}.txt")
  file(WRITE "${actual}" "${out}")
  message(FATAL_ERROR "rewardcheck ${EPISODE} ${SEED} differs from ${EXPECTED}: see ${actual}")
endif()
