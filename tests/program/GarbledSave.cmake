# A start on a storage folder whose progress file is garbled: the game starts and quits
# cleanly, logs the file and its problem, and keeps a byte-equal copy of it aside.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh>.
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}")
set(garbled "{\"tutorialcomplete\":\"tr")
file(WRITE "${STORAGE}/rollmire.json" "${garbled}")
# A language chosen before: the start loads the game data on its way to the title.
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
execute_process(COMMAND "${PROGRAM}" --headless --frames 30
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)

set(problems "")
if(NOT code EQUAL 0)
  string(APPEND problems "exit code ${code}\n")
endif()
if(NOT out MATCHES "ERROR : [^\n]*rollmire.json")
  string(APPEND problems "the damaged file was not logged:\n${out}\n")
endif()
if(NOT out MATCHES "Quit, saving data before closing")
  string(APPEND problems "the game did not quit cleanly:\n${out}\n")
endif()
if(EXISTS "${STORAGE}/rollmire.json.unreadable")
  file(READ "${STORAGE}/rollmire.json.unreadable" kept)
  if(NOT kept STREQUAL garbled)
    string(APPEND problems "the copy kept aside differs: ${kept}\n")
  endif()
else()
  string(APPEND problems "no copy of the damaged file was kept\n")
endif()
file(READ "${STORAGE}/rollmire.json" fresh)
if(NOT fresh MATCHES "\"version\":\"v1.2\"")
  string(APPEND problems "no fresh progress file was written: ${fresh}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
