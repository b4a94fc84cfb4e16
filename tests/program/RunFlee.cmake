# The Thief's sixth episode at seed 18: in the second run its turns against the Rat King stop
# wearing him down. The careful player flees through the fight screen's flag and prompt, the
# fight ends with nobody winning, and the run goes on to its end, not stuck.
# Run with -DPROGRAM=<runsim>.
include(${CMAKE_CURRENT_LIST_DIR}/RunsimStory.cmake)
runsim_story(out --character Thief --episode 6 --seed 18 --runs 2)
foreach(told "\n    fight [0-9]+: Rat King\n" "\n          message: Thief attempts to flee!\n"
    "\n        winner nobody: the player fled after [0-9]+ turns\n" "result (won|lost)")
  if(NOT "${out}" MATCHES "${told}")
    message(FATAL_ERROR "runsim: nothing matches \"${told}\" in\n${out}")
  endif()
endforeach()
