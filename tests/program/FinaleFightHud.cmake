# The host's fight as the screen sheet shoots it: the valance's bulbs shine along the top but
# none under her name, dice and health, which stand on it at the top right.
# Run with -DPROGRAM=<rollmire> -DSHEET=<contactsheet> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${SHOTS}" "${STORAGE}")
set(problems "")
check_run(0 ".*" ".*" "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} -DSHEET=${SHEET} -DSHOTS=${SHOTS}
  -DSTORAGE=${STORAGE} -DONLY=finale
  -P ${CMAKE_CURRENT_LIST_DIR}/../../tools/screensheet/ScreenSheet.cmake)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale.png" 0,56,500,22=A0986F~25)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/finale.png" 720,56,220,22=A0986F~25)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
