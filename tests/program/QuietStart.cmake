# A clean headless start on an empty storage folder: standard output holds the quit line
# alone, standard error nothing; the trace went to the log file.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
check_run(0 "^[^\n]*Quit, saving data before closing\n$" "^$" "${PROGRAM}" --headless --frames 60)
if(EXISTS "${STORAGE}/rollmire.log")
  file(READ "${STORAGE}/rollmire.log" log)
  # The trace of start-up is there: the built-in font's loading, for one.
  if(NOT log MATCHES "Adding font null Fallback null\n")
    string(APPEND problems "the log file holds no trace of start-up:\n${log}\n")
  endif()
  if(NOT log MATCHES "Quit, saving data before closing\n$")
    string(APPEND problems "the log file does not end with the quit line:\n${log}\n")
  endif()
else()
  string(APPEND problems "no log file in the storage folder\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
