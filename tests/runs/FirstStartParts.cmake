# The first start's parts on one storage folder: rollmire_tutorialclicks plays the first (the
# language choice, the title and the whole tutorial by clicks) on an empty folder, and
# rollmire_run_firststart, which ctest starts after it, the later ones on the folder it left,
# so the tutorial is played once for both.
# Included with PROGRAM, PROBE, STORAGE, SHOTS and INPUTS set.
include(${CMAKE_CURRENT_LIST_DIR}/../program/CheckRun.cmake)
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")

# first_start_storage(<mods>): an empty storage folder whose saved mods folder holds the
# pinned dungeons and a mod, on from the first run after the tutorial, that switches on the
# developer's win button and starts the run with 25 gold and one hit point; an empty SHOTS.
function(first_start_storage mods)
  file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
  file(MAKE_DIRECTORY "${SHOTS}")
  pinned_storage("${STORAGE}")
  runcheats_mod("${STORAGE}" "${mods}")
endfunction()

# play(<part> <expected> <argument>...): the part's input file, followed by the files listed
# in then_<part>, played with the arguments.
function(play part expected)
  set(steps "")
  foreach(input "${INPUTS}/firststart_${part}.txt" ${then_${part}})
    file(READ "${input}" more)
    string(APPEND steps "${more}")
  endforeach()
  string(CONFIGURE "${steps}" steps @ONLY)
  file(WRITE "${SHOTS}/${part}.txt" "${steps}")
  check_run(0 "${expected}" ".*" "${PROGRAM}" --headless --seed ${SEED7} --input "${SHOTS}/${part}.txt"
    ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# probe(<shot> <check>...): each check holds on the shot.
function(probe shot)
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${shot}.png" ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# tutorial_done(): the progress file holds the tutorial done.
function(tutorial_done)
  set(progress "")
  if(EXISTS "${STORAGE}/rollmire.json")
    file(READ "${STORAGE}/rollmire.json" progress)
  endif()
  if(NOT progress MATCHES "\"tutorialcomplete\":\"true\"")
    set(problems "${problems}the tutorial's end is not saved in ${STORAGE}:\n${progress}\n"
      PARENT_SCOPE)
  endif()
endfunction()
