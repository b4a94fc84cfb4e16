# The Inventor's sixth episode at seed 6: its attack cards rust away and against the Paper
# Knight neither side can hurt the other. The careful player flees through the fight screen's
# flag and prompt, the fight ends with nobody winning, and the run ends lost, not stuck.
# Run with -DPROGRAM=<runsim>.
execute_process(COMMAND "${PROGRAM}" --character Inventor --episode 6 --seed 6 --runs 1
  --player search --verbose
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "runsim: exit ${code}\n${out}${err}")
endif()
foreach(told "\n    fight [0-9]+: Paper Knight\n" "\n          message: Inventor attempts to flee!\n"
    "\n        winner nobody: the player fled after [0-9]+ turns\n" "result lost")
  if(NOT "${out}${err}" MATCHES "${told}")
    message(FATAL_ERROR "runsim: nothing matches \"${told}\" in\n${out}${err}")
  endif()
endforeach()
