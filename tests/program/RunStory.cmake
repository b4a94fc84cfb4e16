# Two of the Thief's second episodes played by the careful player with their story and a
# report: the story tells the floors, the episode's rule and both sides' health at each fight,
# each fight's winner and the goods bought in shops; the report holds the levels' intervals
# and the ordinary fights' cost, and its chart lies beside it.
# Run with -DPROGRAM=<runsim> -DREPORT=<file ending .md>.
get_filename_component(folder "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
string(REGEX REPLACE "\\.md$" ".svg" chart "${REPORT}")
file(REMOVE "${chart}")
execute_process(COMMAND "${PROGRAM}" --character Thief --episode 2 --seed 7201 --runs 2
  --player search --verbose --report "${REPORT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "runsim --verbose: exit ${code}\n${out}${err}")
endif()
foreach(told "\n    floor 1\n" "\n    fight 1: " "\n        rule: [^\n]+\n        Thief [0-9]+/[0-9]+ health against [^\n]+ [0-9]+/[0-9]+\n"
    "\n        winner (player|monster) after [0-9]+ turns\n" "\n    buys [^\n]+ for [1-9] gold\n")
  if(NOT "${out}${err}" MATCHES "${told}")
    message(FATAL_ERROR "runsim --verbose: nothing matches \"${told}\" in\n${out}${err}")
  endif()
endforeach()
file(READ "${REPORT}" report)
if(NOT report MATCHES "\\| 2 \\| [0-9]+% \\| 2 \\| [0-9]+-[0-9]+% \\| [0-9]+% \\|")
  message(FATAL_ERROR "runsim --report: no interval or ordinary fight cost for level 2:\n${report}")
endif()
if(NOT EXISTS "${chart}")
  message(FATAL_ERROR "runsim --report: no chart beside the report at ${chart}")
endif()
file(READ "${chart}" svg)
if(NOT svg MATCHES "^<svg " OR NOT svg MATCHES "level 2 [0-9]/2")
  message(FATAL_ERROR "runsim --report: the chart lacks the level's row:\n${svg}")
endif()
