# The fight simulator's refusals and its largest seed.
# Run with -DPROGRAM=<fightsim> -DINSTALL=<the folder that holds data/>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")
check_run(1 "^$" "no data folder /nonexistent/data" "${PROGRAM}" --data /nonexistent/)
check_run(2 "^$" "^usage: fightsim" "${PROGRAM}" --seed 0)
# A search count past the largest is refused, not wrapped to one iteration.
foreach(count 0 3000001 2147483647 99999999999)
  check_run(2 "^$" "^usage: fightsim" "${PROGRAM}" --data "${INSTALL}" --iterations ${count})
endforeach()
# A report path that cannot be written is told before any fight, with why; a failed write
# (a full disk) after the fights, with why, and exit 1.
check_run(1 "^$" "cannot write the report /nonexistent/r.md: No such file or directory"
  "${PROGRAM}" --data "${INSTALL}" --character Warrior --fighter Frog --report /nonexistent/r.md)
check_run(1 "seed " "cannot write the report /dev/full: No space left on device"
  "${PROGRAM}" --data "${INSTALL}" --character Warrior --fighter Frog --report /dev/full)
# Seeds past the largest base wrap inside the generator, not in signed arithmetic.
check_run(0 "seed .*seed " "" "${PROGRAM}" --data "${INSTALL}" --character Warrior
  --fighter Frog --seed 2147483647 --fights 2)
# A fight's story names what went wrong in it: without a display, the screens' pictures and
# fonts it never draws are no error of the fight. The finale's party and its switch card too.
foreach(fight "Warrior;Frog" "Backstage;Ziza Rava")
  list(GET fight 0 character)
  list(GET fight 1 fighter)
  set(command "${PROGRAM}" --data "${INSTALL}" --character ${character}
    --fighter ${fighter} --seed 3 --fights 2 --skills --verbose)
  hang_limit(limit ${command})
  execute_process(COMMAND ${command}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
  if(NOT out MATCHES "winner " OR "${out}${err}" MATCHES "ERROR")
    string(APPEND problems "${character} vs ${fighter} --verbose (exit ${got}):\n${out}${err}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
