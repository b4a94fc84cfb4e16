# check_run(<exit code> <standard output regex> <standard error regex> <command>...): runs
# the command and appends what it did otherwise to the variable problems of the caller.
# A caller whose run is longer sets check_timeout (seconds, 300 by default).
function(check_run code out_regex err_regex)
  if(NOT DEFINED check_timeout)
    set(check_timeout 300)
  endif()
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${check_timeout})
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

# The mod of pinned dungeons, apart from the test mods whose folder the mod tests scan.
set(PINNED_MOD "${CMAKE_CURRENT_LIST_DIR}/../fixtures/pinned/rm_pinnedruns")

# pinned_storage(<storage>): the saved mods folder of the storage folder holds
# rm_pinnedruns, whose generators give every character's first episode the same dungeon
# node for node whatever the seed or the shipped layouts; runs pass mod=rm_pinnedruns.
function(pinned_storage storage)
  file(COPY "${PINNED_MOD}" DESTINATION "${storage}/mods")
  file(WRITE "${storage}/rollmire_mods.json" "{\"path\":\"${storage}/mods\"}")
endfunction()

# winbutton_storage(<storage> <mods>): a storage folder whose saved mods folder holds a mod
# switching on the developer's win button (a held right button wins the fight) and the
# pinned dungeons (run with mod=rm_pinnedruns,rm_winbutton), the language chosen and the
# tutorial done.
function(winbutton_storage storage mods)
  pinned_storage("${storage}")
  file(MAKE_DIRECTORY "${storage}/mods/rm_winbutton/data/text")
  file(COPY "${mods}/rm_replace/_modkit_meta.json" "${mods}/rm_replace/_modkit_icon.png"
    DESTINATION "${storage}/mods/rm_winbutton")
  file(WRITE "${storage}/mods/rm_winbutton/data/text/modsettings.json"
    "{\"enable right click to instanty win\": true}")
  file(WRITE "${storage}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
  file(WRITE "${storage}/rollmirelanguage.json"
    "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
endfunction()

# fresh_run(): empty STORAGE and SHOTS folders, the storage the program's, the INPUT file
# copied to SHOTS/input.txt with @SHOTS@ filled in, and no problems yet.
macro(fresh_run)
  file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
  file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
  set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
  configure_file("${INPUT}" "${SHOTS}/input.txt" @ONLY)
  set(problems "")
endmacro()

# dump(<into>): savedump's print of the run save of STORAGE (by the DUMP program) in the
# variable into; a failure is added to problems.
function(dump into)
  execute_process(COMMAND "${DUMP}" "${STORAGE}" RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0)
    set(problems "${problems}savedump failed (${code}): ${out}\n" PARENT_SCOPE)
  endif()
  set(${into} "${out}" PARENT_SCOPE)
endfunction()
