# A monster met on the map is the one fought: its icon and its fight figure, drawn from
# different picture names, are the same picture.
# Run with -DARTMAKER=<artmaker> -DPROBE=<pngprobe> -DRECIPE=<recipe> -DOUT=<folder>.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${ARTMAKER}" "${RECIPE}" "${OUT}" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "artmaker failed (${code}): ${err}")
endif()
foreach(monster handyman cowboy wizard)
  execute_process(COMMAND "${PROBE}" "${OUT}/graphics/${monster}/data.png"
                          "0,0,100,100@${OUT}/graphics/enemies/${monster}_map_01.png"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${monster}'s fight figure is not its map icon:\n${out}${err}")
  endif()
endforeach()
