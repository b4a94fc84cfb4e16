# Two of the Thief's second episodes played by the careful player with their story and a
# report: the story tells the floors, the episode's rule and both sides' health at each fight,
# each fight's winner and the goods bought in shops; the report holds the levels' intervals
# and the ordinary fights' cost, and its chart lies beside it. Then the Inventor's rusting
# episode, whose finds land in a full board's backpack: the player drops a better one on
# the board and plays it in a later fight.
# Run with -DPROGRAM=<runsim> -DREPORT=<file ending .md>.
include(${CMAKE_CURRENT_LIST_DIR}/RunsimStory.cmake)
get_filename_component(folder "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
string(REGEX REPLACE "\\.md$" ".svg" chart "${REPORT}")
file(REMOVE "${chart}")
runsim_story(out --character Thief --episode 2 --seed 7201 --runs 2 --report "${REPORT}")
foreach(told "\n    floor 1\n" "\n    fight 1: " "\n        rule: [^\n]+\n        Thief [0-9]+/[0-9]+ health against [^\n]+ [0-9]+/[0-9]+\n"
    "\n        winner (player|monster) after [0-9]+ turns\n" "\n    buys [^\n]+ for [1-9] gold\n")
  if(NOT "${out}" MATCHES "${told}")
    message(FATAL_ERROR "runsim --verbose: nothing matches \"${told}\" in\n${out}")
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
runsim_story(out --character Inventor --episode 2 --seed 641 --runs 2)
# Some card swapped in from the backpack is played in a later fight.
string(REGEX MATCHALL "\n    equips [A-Za-z ]+ \\(worth [0-9]+\\) for " swaps "${out}")
set(played "")
foreach(swap ${swaps})
  string(REGEX REPLACE "^\n    equips ([A-Za-z ]+) \\(.*$" "\\1" card "${swap}")
  string(FIND "${out}" "${swap}" at)
  string(SUBSTRING "${out}" ${at} -1 after)
  if(after MATCHES "\n          Inventor plays ${card}\n")
    set(played "${card}")
  endif()
endforeach()
if(played STREQUAL "")
  message(FATAL_ERROR "runsim: no card taken from the backpack onto the board and played in\n${out}")
endif()
