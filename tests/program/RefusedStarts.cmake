# Starts the program refuses: each ends at once with exit code 2, says why on standard
# error and leaves standard output empty.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
unset(ENV{ROLLMIRE_HEADLESS})

set(problems "")
# refused(<what the error says> <arguments>...)
function(refused expected)
  execute_process(COMMAND "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(p "")
  if(NOT code EQUAL 2)
    string(APPEND p "exit code ${code}\n")
  endif()
  if(NOT err MATCHES "${expected}")
    string(APPEND p "standard error does not say \"${expected}\":\n${err}\n")
  endif()
  if(NOT out STREQUAL "")
    string(APPEND p "standard output is not empty:\n${out}\n")
  endif()
  if(NOT p STREQUAL "")
    set(problems "${problems}rollmire ${ARGN}: ${p}" PARENT_SCOPE)
  endif()
endfunction()

# No display: SDL's offscreen driver would run an invisible game until killed.
set(ENV{SDL_VIDEODRIVER} offscreen)
refused("no display found.*start with --headless")
refused("unknown option \"--xmod=1\"\nUsage: rollmire" --headless --xmod=1)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
