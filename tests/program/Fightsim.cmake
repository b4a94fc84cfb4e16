# The fight simulator's refusals and its largest seed.
# Run with -DPROGRAM=<fightsim> -DINSTALL=<the folder that holds data/>.
set(problems "")
# run(<exit code> <what standard error says> <arguments>...)
function(run expected said)
  execute_process(COMMAND "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT code EQUAL expected OR NOT err MATCHES "${said}")
    set(problems "${problems}fightsim ${ARGN}: exit code ${code}, standard error:\n${err}\n"
        PARENT_SCOPE)
  endif()
endfunction()

run(1 "no data folder /nonexistent/data" --data /nonexistent/)
run(2 "^usage: fightsim" --seed 0)
# Seeds past the largest base wrap inside the generator, not in signed arithmetic.
run(0 "" --data "${INSTALL}" --character Warrior --fighter Frog --seed 2147483647 --fights 2)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
