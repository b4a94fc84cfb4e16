# check_run(<exit code> <standard output regex> <standard error regex> <command>...): runs
# the command and appends what it did otherwise to the variable problems of the caller.
function(check_run code out_regex err_regex)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  set(p "")
  if(NOT got EQUAL code)
    # What it said on standard error tells why, whatever the regex allows.
    string(APPEND p "exit code ${got}, not ${code}; standard error:\n${err}\n")
  endif()
  if(NOT out MATCHES "${out_regex}")
    string(APPEND p "standard output does not match \"${out_regex}\":\n${out}\n")
  endif()
  if(NOT err MATCHES "${err_regex}")
    string(APPEND p "standard error does not match \"${err_regex}\":\n${err}\n")
  endif()
  if(NOT p STREQUAL "")
    set(problems "${problems}${ARGN}:\n${p}" PARENT_SCOPE)
  endif()
endfunction()
