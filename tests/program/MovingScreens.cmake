# The title and a fight as a player watches them on a 1280 x 720 window: two shots a second
# apart differ, for their scenery and figures move.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh> -DSHOTS=<folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
# differ(<name>): the shots <name>_a and <name>_b are not the same picture.
function(differ name)
  file(SHA256 "${SHOTS}/${name}_a.png" first)
  file(SHA256 "${SHOTS}/${name}_b.png" second)
  if(first STREQUAL second)
    set(problems "${problems}${name}: the screen stands still for a second\n" PARENT_SCOPE)
  endif()
endfunction()
# The title, reached by the first start's "Play" under the language list.
file(WRITE "${SHOTS}/title.txt" "60 down 643 615\n63 up 643 615\n400 shot ${SHOTS}/title_a.png\n"
  "460 shot ${SHOTS}/title_b.png\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 480 --input "${SHOTS}/title.txt")
differ(title)
# The Warrior's test fight against the Frog, both standing before their turn.
file(WRITE "${SHOTS}/fight.txt" "240 shot ${SHOTS}/fight_a.png\n300 shot ${SHOTS}/fight_b.png\n")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 320 --quickstart Warrior --testfight Frog --input "${SHOTS}/fight.txt")
differ(fight)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
