# The run simulator's refusals, told before any run is played, and a run whose generator
# fails counted with its script error.
# Run with -DPROGRAM=<runsim> -DINSTALL=<the folder that holds data/> -DWORK=<a scratch folder>.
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
# The program reads the data beside it: a copy of the install with a generator that fails.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(CREATE_LINK "${PROGRAM}" "${WORK}/runsim" COPY_ON_ERROR)
file(COPY "${INSTALL}/data" DESTINATION "${WORK}")
file(APPEND "${WORK}/data/text/generators/warrior_1.scx" "\nvar a = [];\na[16777215] = 1;\n")
check_run(1 "result the run did not start, script errors 1\n +Script error: Array index too large: 16777215" ""
  "${WORK}/runsim" --character Warrior --episode 1 --seed 1 --runs 1)
file(REMOVE_RECURSE "${WORK}")
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
