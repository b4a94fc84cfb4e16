# The Inventor's sixth episode at seed 18: against the Frog of its second fight its turns
# stop wearing the enemy down. The careful player flees through the fight screen's flag and
# prompt, the fight ends with nobody winning, and the run goes on to its end, not stuck.
# Run with -DPROGRAM=<runsim>.
execute_process(COMMAND "${PROGRAM}" --character Inventor --episode 6 --seed 18 --runs 1
  --player search --verbose
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "runsim: exit ${code}\n${out}${err}")
endif()
foreach(told "\n    fight [0-9]+: Frog\n" "\n          message: Inventor attempts to flee!\n"
    "\n        winner nobody: the player fled after [0-9]+ turns\n" "result (won|lost)")
  if(NOT "${out}${err}" MATCHES "${told}")
    message(FATAL_ERROR "runsim: nothing matches \"${told}\" in\n${out}${err}")
  endif()
endforeach()
