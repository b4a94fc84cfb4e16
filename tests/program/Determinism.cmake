# A seeded command's output compared with the recorded one: the simulators and the floor
# generator print the same games on every machine until a rule or content changes on
# purpose. Places in the sources that log lines carry are left out of the comparison, so
# moving code changes nothing here. With -DRECORD=ON (or ROLLMIRE_RECORD=1 in the
# environment) the output becomes the expectation.
# Run with -DPROGRAM=<tool> -DARGS=<its arguments, |-separated> -DEXPECTED=<file>.
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${code}:\n${out}${err}")
endif()
string(REGEX REPLACE "[A-Za-z0-9_./-]+\\.(cpp|h):[0-9]+:?" "<source>" out "${out}")
if(RECORD OR "$ENV{ROLLMIRE_RECORD}")
  file(WRITE "${EXPECTED}" "${out}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  get_filename_component(name "${EXPECTED}" NAME)
  set(got "${CMAKE_CURRENT_BINARY_DIR}/${name}.got")
  file(WRITE "${got}" "${out}")
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: the output differs from ${EXPECTED}; it is in ${got}")
endif()
