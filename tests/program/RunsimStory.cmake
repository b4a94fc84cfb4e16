# Included by the runsim story checks: runsim_story(OUT ARG...) runs ${PROGRAM} with the
# careful player and its story, fails on an exit other than 0, and sets OUT to what it
# printed, both streams.
function(runsim_story out)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} --player search --verbose
    RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err TIMEOUT 1200)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "runsim ${ARGN}: exit ${code}\n${text}${err}")
  endif()
  set(${out} "${text}${err}" PARENT_SCOPE)
endfunction()
