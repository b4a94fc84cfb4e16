# The --seed numbers whose hash (kit::app::SeedMix) seeds the generator 7 and 5, the seeds
# these scripted runs were recorded with: their clicks meet the same dice, maps and fights.
set(SEED7 43472332)
set(SEED5 968027155)

# What a run waits for is counted in frames: its --frames limit, the input file's steps and
# wait-screen limits. A limit in seconds only ends a program that stopped making frames: a
# minute to start and 40 ms a frame, times SLOWDOWN, how many times slower the build plays
# (passed by the build: the sanitizer build's is larger).
# hang_limit(<out> <command>...): the seconds for the command, whose frames are its --frames
# argument, else what its --input file can play, else 6000. A tenth of a second a frame: the
# limit only ends a program that stopped, and a busy machine's software renderer may draw a
# frame in fifty milliseconds.
function(hang_limit out)
  if(NOT DEFINED SLOWDOWN)
    set(SLOWDOWN 1)
  endif()
  set(frames 6000)
  list(FIND ARGN "--input" at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET ARGN ${at} input)
    input_frames(frames "${input}")
  endif()
  list(FIND ARGN "--frames" at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET ARGN ${at} frames)
  endif()
  math(EXPR seconds "(60 + ${frames} * 100 / 1000) * ${SLOWDOWN}")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# Runs a command under the hang limit, its output in out and err and its exit in code; a
# non-zero exit joins the caller's problems, named NAME. A macro, so the caller reads them.
macro(run_noting_exit name)
  hang_limit(limit ${ARGN})
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
  if(NOT code EQUAL 0)
    string(APPEND problems "${name}: exit code ${code}\n${out}${err}\n")
  endif()
endmacro()

# input_frames(<out> <input file>): the frames the file's steps can take: a numbered step's
# frame, a "+N" step N frames after the one before, and each wait-screen's and play-fight's
# limit.
function(input_frames out file)
  set(frames 0)
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines)
  endif()
  foreach(line IN LISTS lines)
    if(line MATCHES "^[+]([0-9]+)")
      math(EXPR frames "${frames} + ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([0-9]+)" AND CMAKE_MATCH_1 GREATER frames)
      set(frames ${CMAKE_MATCH_1})
    endif()
    if(line MATCHES "^[+]?[0-9]+ +wait-screen +[^ ]+ +([0-9]+)")
      math(EXPR frames "${frames} + ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[+]?[0-9]+ +wait-screen")
      math(EXPR frames "${frames} + 600")
    elseif(line MATCHES "^[+]?[0-9]+ +play-fight +([0-9]+)")
      math(EXPR frames "${frames} + ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[+]?[0-9]+ +play-fight")
      math(EXPR frames "${frames} + 18000")
    endif()
  endforeach()
  set(${out} ${frames} PARENT_SCOPE)
endfunction()

# check_run(<exit code> <standard output regex> <standard error regex> <command>...): runs
# the command and appends what it did otherwise to the variable problems of the caller.
function(check_run code out_regex err_regex)
  hang_limit(limit ${ARGN})
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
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
# node for node whatever the seed or the shipped layouts, and whose episodes' table and
# fighters' health and dice are the ones the runs were recorded with, whatever the balance;
# runs pass mod=rm_pinnedruns.
function(pinned_storage storage)
  file(COPY "${PINNED_MOD}" DESTINATION "${storage}/mods")
  file(WRITE "${storage}/rollmire_mods.json" "{\"path\":\"${storage}/mods\"}")
endfunction()

# settings_mod(<storage> <mods> <name> <settings>): the saved mods folder of the storage
# folder (set up by pinned_storage) also holds the mod <name>, whose modsettings.json is
# <settings> (the mod's meta and icon are those of <mods>/rm_replace).
function(settings_mod storage mods name settings)
  file(MAKE_DIRECTORY "${storage}/mods/${name}/data/text")
  file(COPY "${mods}/rm_replace/_modkit_meta.json" "${mods}/rm_replace/_modkit_icon.png"
    DESTINATION "${storage}/mods/${name}")
  file(WRITE "${storage}/mods/${name}/data/text/modsettings.json" "${settings}")
endfunction()

# winbutton_mod(<storage> <mods>): rm_winbutton, the developer's win button switched on.
function(winbutton_mod storage mods)
  settings_mod("${storage}" "${mods}" rm_winbutton
    "{\"enable right click to instanty win\": true}")
endfunction()

# runcheats_mod(<storage> <mods>): rm_runcheats, the win button and a run started with 25
# gold and one hit point.
function(runcheats_mod storage mods)
  settings_mod("${storage}" "${mods}" rm_runcheats
    "{\"enable right click to instanty win\": true, \"starting gold\": 25,
  \"extra starting health\": -23}")
endfunction()

# winbutton_storage(<storage> <mods>): a storage folder whose saved mods folder holds a mod
# switching on the developer's win button (a held right button wins the fight) and the
# pinned dungeons (run with mod=rm_pinnedruns,rm_winbutton), the language chosen and the
# tutorial done.
function(winbutton_storage storage mods)
  pinned_storage("${storage}")
  winbutton_mod("${storage}" "${mods}")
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
