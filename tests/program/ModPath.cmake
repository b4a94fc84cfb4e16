# The mod manager's "Mod path" page, pressed with a folder dialog (a stand-in zenity on the
# PATH) and without one (a PATH without it): the dialog's folder, and a folder typed into the
# page, become the saved mods folder; the typed folder's mod is clicked into the load list
# and loaded; every start quits with exit code 0 (no crash of the dialog's worker at exit).
# Plain `key` and `click` steps drive the title and the lists.
# Run with -DPROGRAM=<rollmire> -DSTORAGE=<folder made afresh> -DSHOTS=<folder made afresh>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}")
set(picked "${STORAGE}/picked")
set(typed "${STORAGE}/typed")
set(fakebin "${STORAGE}/bin")
file(MAKE_DIRECTORY "${picked}" "${typed}/typedmod" "${fakebin}")
file(WRITE "${typed}/typedmod/_modkit_meta.json"
  "{\"title\": \"Typed\", \"description\": \"d\", \"author\": \"a\", \"api_version\": \"0.11.0\", \"mod_version\": \"1.0.0\", \"license\": \"MIT\", \"license_ref\": \"\", \"metadata\": {}}")
file(WRITE "${fakebin}/zenity" "#!/bin/sh\necho '${picked}'\n")
file(CHMOD "${fakebin}/zenity" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# start(<name> <PATH> <steps>): a start on a fresh storage folder whose mods folder is
# saved as STORAGE/m; sets saved to the mods folder saved at its end, all to its output.
function(start name path steps)
  set(storage "${STORAGE}/${name}")
  file(REMOVE_RECURSE "${storage}")
  file(MAKE_DIRECTORY "${storage}/m")
  file(WRITE "${storage}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
  file(WRITE "${storage}/rollmirelanguage.json"
    "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
  file(WRITE "${storage}/rollmire_mods.json" "{\"path\":\"${storage}/m\"}")
  file(WRITE "${storage}/input.txt"
    "1 wait-screen Title\n+60 key Escape\n+60 click-button Mods\n+1 wait-screen Modmode\n"
    "+30 click-button Mod path\n${steps}+30 quit\n")
  set(ENV{ROLLMIRE_STORAGE} "${storage}")
  set(ENV{ROLLMIRE_NORESTART} 1)
  set(ENV{PATH} "${path}")
  set(command "${PROGRAM}" --headless --input "${storage}/input.txt")
  run_noting_exit(${name} ${command})
  file(READ "${storage}/rollmire_mods.json" mods)
  string(REGEX REPLACE ".*\"path\":\"([^\"]*)\".*" "\\1" mods "${mods}")
  set(saved "${mods}" PARENT_SCOPE)
  set(all "${out}${err}" PARENT_SCOPE)
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

start(dialog "${fakebin}:$ENV{PATH}"
  "+30 click-button Browse...\n+30 wait-screen Modmode\n+30 shot ${SHOTS}/dialog.png\n")
if(NOT saved STREQUAL picked)
  string(APPEND problems "the dialog's folder was not saved: \"${saved}\"\n${all}\n")
endif()

# The saved folder is cleared by as many Backspaces as it has characters.
string(LENGTH "${STORAGE}/nodialog/m" length)
set(erase "+10 click 200 207\n")
foreach(i RANGE 1 ${length})
  string(APPEND erase "+1 key Backspace\n")
endforeach()
# A text step carries at most 31 bytes: the folder is typed in pieces.
set(typing "")
string(LENGTH "${typed}" left)
set(at 0)
while(at LESS left)
  string(SUBSTRING "${typed}" ${at} 30 piece)
  string(APPEND typing "+1 text ${piece}\n")
  math(EXPR at "${at} + 30")
endwhile()
start(nodialog "${STORAGE}/nothing-here"
  "+30 click-button Browse...\n+30 shot ${SHOTS}/nodialog.png\n${erase}${typing}+2 shot ${SHOTS}/typed.png\n+2 click-button Use Folder\n+30 wait-screen Modmode\n+30 click 150 196\n+30 shot ${SHOTS}/clicked.png\n+2 click-button Load Mod(s)\n")
if(NOT all MATCHES "No folder dialog could be opened")
  string(APPEND problems "no alert said that the dialog is missing:\n${all}\n")
endif()
if(NOT saved STREQUAL typed)
  string(APPEND problems "the typed folder was not saved: \"${saved}\"\n${all}\n")
endif()
if(NOT all MATCHES "Restart: mod=typedmod")
  string(APPEND problems "the typed folder's mod was not clicked into the load list:\n${all}\n")
endif()
if(all MATCHES "terminate called")
  string(APPEND problems "a start crashed at its end:\n${all}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
