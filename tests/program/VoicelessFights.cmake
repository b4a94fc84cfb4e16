# The same seeded fights with and without the voice files: which take of a line plays is
# the sound's own draw, so taking the voices away changes no die, no turn and no winner.
# Run with -DPROGRAM=<fightsim> -DINSTALL=<the folder that holds data/> -DWORK=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")

# The game's data but its voice lines, linked file by file (copied where links fail).
file(REMOVE_RECURSE "${WORK}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${INSTALL}/data" "${INSTALL}/data/*")
list(FILTER files EXCLUDE REGEX "^soundstuff/voiceovers/")
foreach(file IN LISTS files)
  get_filename_component(folder "${WORK}/data/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${INSTALL}/data/${file}" "${WORK}/data/${file}" COPY_ON_ERROR)
endforeach()

# The fights' lines, the report of missing sounds cut off, in fights; what was missing in
# missing. The simulator ends with 1 when a fight missed a sound, else with 0.
function(fights install expectedcode fights missing)
  set(command "${PROGRAM}" --data "${install}" --character all --fighter all --seed 5 --fights 1)
  hang_limit(limit ${command})
  execute_process(COMMAND ${command}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
  if(NOT code EQUAL expectedcode)
    set(problems "${problems}fightsim --data ${install}: exit code ${code}\n${err}\n" PARENT_SCOPE)
  endif()
  string(REGEX MATCHALL "[^\n]* vs [^\n]*" lines "${out}")
  list(TRANSFORM lines REPLACE ", missing sounds [0-9]+$" "")
  set(${fights} "${lines}" PARENT_SCOPE)
  string(REGEX MATCHALL "no voice for [^\n]*" voices "${out}")
  set(${missing} "${voices}" PARENT_SCOPE)
endfunction()

fights("${INSTALL}" 0 heard heardmissing)
fights("${WORK}" 1 silent silentmissing)
list(LENGTH heard count)
if(count LESS 300)
  string(APPEND problems "only ${count} fights with the voices\n")
endif()
# Both halves must hold: the voices played in the one and were missed in the other.
if(NOT heardmissing STREQUAL "")
  string(APPEND problems "voices missing from the full data: ${heardmissing}\n")
endif()
if(silentmissing STREQUAL "")
  string(APPEND problems "no voice was missed without the voice files\n")
endif()
if(NOT heard STREQUAL silent)
  foreach(i RANGE 0 ${count})
    list(GET heard ${i} a)
    list(GET silent ${i} b)
    if(NOT a STREQUAL b)
      string(APPEND problems "first difference, with voices: ${a}\nwithout: ${b}\n")
      break()
    endif()
  endforeach()
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
