# The run simulator's refusals, told before any run is played.
# Run with -DPROGRAM=<runsim>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")
foreach(count 0 3000001 2147483647)
  check_run(2 "^$" "^usage: runsim" "${PROGRAM}" --character Warrior --episode 1 --seed 1
    --runs 1 --player search --iterations ${count})
endforeach()
foreach(report /nonexistent/r.md /)
  check_run(1 "^$" "cannot write the report ${report}: (No such file or directory|Is a directory)"
    "${PROGRAM}" --character Warrior --episode 1 --seed 1 --runs 1 --report ${report})
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
