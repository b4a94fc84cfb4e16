# Jester runs with his floor the third: the player seeks him out there, so every run that
# got past that floor fought him, and every run ends won or lost.
# Run with -DPROGRAM=<runsim> -DREPORT=<file>.
get_filename_component(folder "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${PROGRAM}" --character Warrior --episode 2 --seed 13 --runs 6
  --player search --jobs 3 --jester 3 --report "${REPORT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "runsim --jester 3: exit ${code}\n${out}${err}")
endif()
string(REGEX MATCHALL "floors [4-9]" past "${out}")
list(LENGTH past pastcount)
# The character of that name has a row of his own above the fighters'.
file(READ "${REPORT}" report)
string(FIND "${report}" "## By fighter" at)
string(SUBSTRING "${report}" ${at} -1 fighters)
set(met 0)
if(fighters MATCHES "\n\\| Jester \\| ([0-9]+)")
  set(met ${CMAKE_MATCH_1})
endif()
if(pastcount EQUAL 0 OR met LESS pastcount)
  message(FATAL_ERROR "runsim --jester 3: ${pastcount} runs got past floor 3, "
    "${met} fights with the Jester:\n${out}\n${report}")
endif()
