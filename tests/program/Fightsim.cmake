# The fight simulator's refusals and its largest seed.
# Run with -DPROGRAM=<fightsim> -DINSTALL=<the folder that holds data/>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")
check_run(1 "^$" "no data folder /nonexistent/data" "${PROGRAM}" --data /nonexistent/)
check_run(2 "^$" "^usage: fightsim" "${PROGRAM}" --seed 0)
# Seeds past the largest base wrap inside the generator, not in signed arithmetic.
check_run(0 "seed .*seed " "" "${PROGRAM}" --data "${INSTALL}" --character Warrior
  --fighter Frog --seed 2147483647 --fights 2)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
