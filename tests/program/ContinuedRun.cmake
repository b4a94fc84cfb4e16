# A run started in a fresh storage folder and quit, then continued by a second start: the
# continue prompt offers it, the floor screen shows the figure, and the
# run save printed before and after the continue is the same.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder for the shot>.
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
file(WRITE "${STORAGE}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
# On a 1280 x 720 window: Play on the title, then Start (first run) or Continue.
set(play "300 move 1044 500\n302 down 1044 500\n304 up 1044 500\n")
file(WRITE "${STORAGE}/start.txt" "${play}430 move 644 652\n432 down 644 652\n434 up 644 652\n")
file(WRITE "${STORAGE}/continue.txt"
  "${play}430 move 644 362\n432 down 644 362\n434 up 644 362\n650 shot ${SHOTS}/continued.png\n")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
function(run input expected)
  execute_process(COMMAND "${PROGRAM}" --headless --seed 7 --frames 660 --input "${input}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 180)
  if(NOT code EQUAL 0 OR NOT out MATCHES "${expected}")
    set(problems "${problems}${input}: exit code ${code}, no \"${expected}\":\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()
function(dump into)
  execute_process(COMMAND "${DUMP}" "${STORAGE}" RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0)
    set(problems "${problems}savedump failed (${code}): ${out}\n" PARENT_SCOPE)
  endif()
  set(${into} "${out}" PARENT_SCOPE)
endfunction()

run("${STORAGE}/start.txt" "No continue save to load")
dump(before)
run("${STORAGE}/continue.txt" "Continue save loaded successfully")
dump(after)
if(NOT before STREQUAL after)
  string(APPEND problems "the run save changed on continuing:\n${before}\n---\n${after}\n")
endif()
if(NOT before MATCHES "\"character\": \"Warrior\"")
  string(APPEND problems "the run save holds no Warrior run:\n${before}\n")
endif()
# The figure (a red disc while its art is missing) somewhere on the map above the status bar.
execute_process(COMMAND "${PROBE}" "${SHOTS}/continued.png" 0,60,1280,500=D84040
  RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0)
  string(APPEND problems "the continued floor does not show the figure: ${out}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
