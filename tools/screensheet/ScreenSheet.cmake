# Shoots every screen of LIST (screens.txt beside this file) with the real program headless
# on a 1280 x 720 window, each as a player of its own fresh home folder STORAGE/NAME runs it
# (the storage folder where an installed game keeps it, ~/.local/share/Fenwhistle/rollmire/,
# so a path on a screen reads as on a player's machine), into SHOTS/NAME.png, and tiles them
# in the list's order into SHOTS/screens.png by the contact sheet tool.
#   cmake -DPROGRAM=<rollmire> -DSHEET=<contactsheet> -DSHOTS=<folder> -DSTORAGE=<folder>
#         [-DLIST=<screens.txt>] [-DONLY=<name>] [-DLANGUAGE=<code>] -P ScreenSheet.cmake
# LANGUAGE (a folder of data/text/locale/, English by default) is the language a player with
# progress has chosen; a first start shows the language screen, the same in every sheet.
# A screen that cannot be reached is named in the error and left off the sheet; the others
# are still shot and tiled.
include(${CMAKE_CURRENT_LIST_DIR}/../../tests/program/CheckRun.cmake)
if(NOT DEFINED LANGUAGE)
  set(LANGUAGE en)
elseif(NOT LANGUAGE MATCHES "^[a-z]+$")
  message(FATAL_ERROR "ScreenSheet.cmake: -DLANGUAGE=${LANGUAGE} is no language folder's name")
endif()
if(NOT DEFINED LIST)
  set(LIST "${CMAKE_CURRENT_LIST_DIR}/screens.txt")
endif()
foreach(need PROGRAM SHEET SHOTS STORAGE)
  if(NOT DEFINED ${need})
    message(FATAL_ERROR "ScreenSheet.cmake: -D${need}=... is missing")
  endif()
endforeach()
# Steps are split by ";", CMake's list separator: hold them as "@@" while the file is split
# into lines.
file(READ "${LIST}" content)
string(REPLACE ";" "@@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
file(MAKE_DIRECTORY "${SHOTS}")
set(problems "")
set(shots "")

# shoot(<name> <progress members> <arguments> <steps>): one screen's shot.
function(shoot name progress arguments steps)
  set(home "${STORAGE}/${name}")
  set(storage "${home}/.local/share/Fenwhistle/rollmire")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${storage}")
  if(NOT progress STREQUAL "")
    # A player with progress has chosen a language: the title comes first.
    file(WRITE "${storage}/rollmire.json" "{${progress}}")
    file(WRITE "${storage}/rollmirelanguage.json" "{\"language\":\"${LANGUAGE}\","
      "\"languageselected\":\"true\",\"languageversion\":\"3\"}")
  endif()
  # The test mods of a screen run with mod=rm_pinnedruns (the pinned dungeons) or
  # rm_winbutton (the developer's win button, a held right button): loaded from the saved
  # mods folder, as the program tests load them.
  get_filename_component(source "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../.." ABSOLUTE)
  # "savedmods" puts the mods a player might have (playermods/ beside this file, each with its
  # own icon or the game's default one) in the saved mods folder without loading them: the mods screens'
  # lists show what a player's would, not the test mods.
  if(arguments MATCHES "(^| )savedmods( |$)")
    string(REGEX REPLACE "(^| )savedmods( |$)" " " arguments "${arguments}")
    file(GLOB playermods LIST_DIRECTORIES true "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/playermods/*")
    # The icon is made by the build, beside the program's data.
    get_filename_component(built "${PROGRAM}" DIRECTORY)
    foreach(mod IN LISTS playermods)
      if(IS_DIRECTORY "${mod}")
        file(COPY "${mod}" DESTINATION "${storage}/mods")
        get_filename_component(id "${mod}" NAME)
        # A mod whose author drew its icon keeps it.
        if(NOT EXISTS "${mod}/_modkit_icon.png")
          file(COPY_FILE "${built}/data/graphics/default_mod_icon.png"
            "${storage}/mods/${id}/_modkit_icon.png")
        endif()
      endif()
    endforeach()
    file(WRITE "${storage}/rollmire_mods.json" "{\"path\":\"${storage}/mods\"}")
  endif()
  if(arguments MATCHES "(^| )mod=[^ ]*rm_(pinnedruns|winbutton)")
    pinned_storage("${storage}")
  endif()
  if(arguments MATCHES "(^| )mod=[^ ]*rm_winbutton")
    winbutton_mod("${storage}" "${source}/tests/fixtures/mods")
    # Its own details, as its author would give them, not those of the mod its meta is
    # borrowed from.
    file(WRITE "${storage}/mods/rm_winbutton/_modkit_meta.json" [=[{
    "title": "Win button",
    "description": "Hold the right mouse button in a fight to win it at once.",
    "author": "Rollmire tests",
    "api_version": "0.11.0",
    "mod_version": "1.0.0",
    "license": "MIT"
}
]=])
  endif()
  # No storage named for a test: the program finds its folder below HOME, as for a player.
  set(ENV{HOME} "${home}")
  foreach(variable ROLLMIRE_STORAGE XDG_DATA_HOME)
    unset(ENV{${variable}})
  endforeach()
  # A first start follows the system's language: the sheet's is English on any machine.
  foreach(variable LANGUAGE LC_ALL LC_MESSAGES)
    unset(ENV{${variable}})
  endforeach()
  set(ENV{LANG} C.UTF-8)
  string(REPLACE ";" "\n" steps "${steps}")
  string(REGEX REPLACE "(^|\n)( *[+]?[0-9]+ +shot) *(\n|$)" "\\1\\2 ${SHOTS}/${name}.png\\3"
    steps "${steps}")
  file(WRITE "${home}/input.txt" "${steps}\n+1 quit\n")
  file(REMOVE "${SHOTS}/${name}.png")
  # "@SOURCE@" in the arguments is the source tree, for its test files (a generator).
  string(REPLACE "@SOURCE@" "${source}" arguments "${arguments}")
  separate_arguments(args UNIX_COMMAND "${arguments}")
  check_run(0 ".*" ".*" "${PROGRAM}" --headless --seed ${SEED7} --input "${home}/input.txt"
    ${args})
  if(NOT EXISTS "${SHOTS}/${name}.png")
    string(APPEND problems "${name}: no shot\n")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^progress +([a-z0-9]+) *= *(.*)$")
    set(preset_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^([a-z0-9_]+) *[|] *([a-z0-9-]+) *[|]([^|]*)[|](.*)$")
    set(name ${CMAKE_MATCH_1})
    set(preset ${CMAKE_MATCH_2})
    string(STRIP "${CMAKE_MATCH_3}" arguments)
    string(REGEX REPLACE " *@@ *" ";" steps "${CMAKE_MATCH_4}")
    string(STRIP "${steps}" steps)
    if(DEFINED ONLY AND NOT ONLY STREQUAL name)
      continue()
    endif()
    set(progress "")
    if(NOT preset STREQUAL "-")
      if(NOT DEFINED preset_${preset})
        message(FATAL_ERROR "${LIST}: ${name} names the unknown progress preset \"${preset}\"")
      endif()
      set(progress "${preset_${preset}}")
    endif()
    shoot(${name} "${progress}" "${arguments}" "${steps}")
    if(EXISTS "${SHOTS}/${name}.png")
      list(APPEND shots "${SHOTS}/${name}.png")
    endif()
  elseif(NOT line MATCHES "^ *(#.*)?$")
    message(FATAL_ERROR "${LIST}: a line that is no screen or preset: ${line}")
  endif()
endforeach()
if(shots)
  check_run(0 ".*" ".*" "${SHEET}" --screens "${SHOTS}/screens.png" ${shots})
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
