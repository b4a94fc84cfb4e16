# Starts the program refuses: each ends at once with exit code 2, says why on standard
# error and leaves standard output empty.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
unset(ENV{ROLLMIRE_HEADLESS})

set(problems "")
# No display: SDL's offscreen driver would run an invisible game until killed.
set(ENV{SDL_VIDEODRIVER} offscreen)
check_run(2 "^$" "no display found.*start with --headless" "${PROGRAM}")
check_run(2 "^$" "unknown option \"--xmod=1\"\nUsage: rollmire" "${PROGRAM}" --headless --xmod=1)
# A generator file that is no script file, named before any window opens.
check_run(2 "^$" "--generator: /dev/zero is not a regular file" "${PROGRAM}" --headless
  --generator /dev/zero)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
