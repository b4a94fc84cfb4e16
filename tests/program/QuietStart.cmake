# A clean headless start on an empty storage folder: standard output holds the quit line
# alone, standard error nothing; the trace went to the log file.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
execute_process(COMMAND "${PROGRAM}" --headless --frames 60
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)

set(problems "")
if(NOT code EQUAL 0)
  string(APPEND problems "exit code ${code}\n")
endif()
if(NOT out MATCHES "^[^\n]*Quit, saving data before closing\n$")
  string(APPEND problems "standard output is not the quit line alone:\n${out}\n")
endif()
if(NOT err STREQUAL "")
  string(APPEND problems "standard error is not empty:\n${err}\n")
endif()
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
