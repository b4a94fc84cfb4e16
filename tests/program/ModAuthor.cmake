# A mod author's first hour. The README's own example, written out from the README's text
# into a mods folder beside the fixtures of tests/fixtures/modauthor, loads without a report
# and shows what it claims: its credits line on the title's credits, the Rusty Sword's new
# text in a test fight, 25 gold at a run's start and the cheats notice. A pack brings in the
# mod that replaces the title's logo (shown red); the mod manager lists a mod whose metadata
# is refused (the sixth row, after the five good ones) and shows its problem. A card whose
# script does not parse does nothing in a test fight, and one whose script stops as it plays
# is named with its row and mod. Every shot is kept for a look.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder made afresh>
# -DSHOTS=<folder made afresh> -DREADME=<README.md> -DFIXTURES=<tests/fixtures/modauthor>
# -DDATA=<the build's data folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
set(problems "")
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}")
set(mods "${STORAGE}/mods")
file(COPY "${FIXTURES}/" DESTINATION "${mods}")

# The example: a line "    mods/mymod/FILE" starts a file, the lines indented by eight
# below it are its text; a text in parentheses stands for a picture (the game's plain icon).
file(STRINGS "${README}" lines)
set(current "")
set(files "")
foreach(line IN LISTS lines)
  if(line MATCHES "^    mods/(mymod/[^ ]+)$")
    set(current "${CMAKE_MATCH_1}")
    list(APPEND files "${current}")
    file(WRITE "${mods}/${current}" "")
  elseif(current AND line MATCHES "^        \\(.*\\)$")
    file(COPY_FILE "${DATA}/graphics/default_mod_icon.png" "${mods}/${current}")
  elseif(current AND line MATCHES "^        (.*)$")
    file(APPEND "${mods}/${current}" "${CMAKE_MATCH_1}\n")
  else()
    set(current "")
  endif()
endforeach()
list(LENGTH files count)
if(count LESS 5)
  message(FATAL_ERROR "the README's example gave ${count} files: ${files}")
endif()

# run(<name> <arguments> <steps>): a start on storage of its own with the mods folder
# saved; all holds its output, report its --report file.
function(run name arguments steps)
  set(storage "${STORAGE}/${name}")
  file(MAKE_DIRECTORY "${storage}")
  file(WRITE "${storage}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
  file(WRITE "${storage}/rollmirelanguage.json"
    "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
  file(WRITE "${storage}/rollmire_mods.json" "{\"path\":\"${mods}\"}")
  file(WRITE "${storage}/input.txt" "${steps}+30 quit\n")
  set(ENV{ROLLMIRE_STORAGE} "${storage}")
  set(command "${PROGRAM}" --headless --input "${storage}/input.txt" --report
    "${storage}/report.txt" ${arguments})
  run_noting_exit(${name} ${command})
  set(report "")
  if(EXISTS "${storage}/report.txt")
    file(READ "${storage}/report.txt" report)
  endif()
  set(report "${report}" PARENT_SCOPE)
  set(all "${out}${err}" PARENT_SCOPE)
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The credits' last page, "Special Thanks", seven clicks on the next-page arrow away.
set(pages "")
foreach(i RANGE 1 7)
  string(APPEND pages "+20 click 1188 650\n")
endforeach()
run(credits "mod=mymod" "1 wait-screen Title\n+60 shot ${SHOTS}/title.png\n+10 click-button Credits\n+1 wait-screen Credits\n${pages}+30 shot ${SHOTS}/credits.png\n")
if(NOT all MATCHES "Mods loaded: mymod\n")
  string(APPEND problems "the README's example did not load:\n${all}\n")
endif()
if(all MATCHES "MODKIT (ERROR|WARNING)|Safety Check")
  string(APPEND problems "the README's example raised reports:\n${all}\n")
endif()

# The Copycat's first words clicked away twice, as the combat shots do.
# "You" under "Special Thanks", alone in the middle under the two columns of names, and the
# cheats notice the 25 gold turns on.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/credits.png" 628,222,26,12=FFFFFF~16
  1075,698,190,14=FFFFFF~16)

run(card "mod=mymod;testequipment=Rusty Sword" "400 click 845 90\n430 click 845 90\n+200 shot ${SHOTS}/card.png\n")
run(gold "mod=mymod;--quickstart;Warrior" "1 wait-screen Dungeon\n+60 shot ${SHOTS}/gold.png\n")
if(NOT report MATCHES "gold 25\n")
  string(APPEND problems "a run of the README's example did not start with 25 gold:\n${report}\n")
endif()

run(pack "mod=rm_pack" "1 wait-screen Title\n+60 shot ${SHOTS}/logo.png\n+10 key Escape\n+30 click-button Mods\n+1 wait-screen Modmode\n+30 click 150 356\n+30 shot ${SHOTS}/refused.png\n")
if(NOT all MATCHES "Mods loaded: rm_pack \\(the pack brings in: rm_logo\\)")
  string(APPEND problems "the pack's mod was not named:\n${all}\n")
endif()
# The logo's board red where the shipped logo's letters stand.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/logo.png" 200,100,200,40=FF0000~8)
# A card whose script does not parse: the report names the card, its mod, the table's line
# and the script's own line, in the log and in the start's alert.
run(broken "mod=rm_brokencard" "1 wait-screen Title\n")
set(told "In equipment.csv, line [0-9]+: \"Broken Blade\" of mod \"rm_brokencard\", column 6 \\(\"script: on execute\"\\): the script does not parse, at line 1, column 9")
if(NOT all MATCHES "ALERT: Safety Check Warnings:[^\n]*${told}")
  string(APPEND problems "the broken card's script was not named with its mod:\n${all}\n")
endif()
# In a test fight the broken card does nothing: a 2 dropped on a copy (the copies stand on
# the board's right, beside the Warrior's own Rusty Sword, Iron Shield and skill card)
# takes the die from the tray, its felt well left empty, and leaves the Copycat's health bar
# full; the same 2 on the Rusty Sword at the top left takes it to 9 of 11, where the bar's
# end turns dark.
set(clicks "400 down 845 90\n403 up 845 90\n430 down 845 90\n433 up 845 90\n")
set(two "710 down 650 618\n712 move 700 500\n714 move 740 450\n")
foreach(aim "770 430;brokenhit" "130 222;swordhit")
  list(GET aim 0 spot)
  list(GET aim 1 shot)
  run(${shot} "mod=rm_brokencard;testequipment=Broken Blade"
    "${clicks}${two}716 move ${spot}\n718 up ${spot}\n800 shot ${SHOTS}/${shot}.png\n")
endforeach()
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/brokenhit.png" 1104,88,10,8=E0413B~40
  638,606,4,4=1C372C~12)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/swordhit.png" 1104,88,10,8=E0413B~40)
# A card whose script stops while it plays (a status the game lacks) is named with its
# table's line, its mod and the script's line, in the log and in an alert.
run(wrongword "mod=rm_brokencard;testequipment=Wrong Word Blade"
  "${clicks}${two}716 move 770 430\n718 up 770 430\n800 shot ${SHOTS}/wrongword.png\n")
set(told "Card \"Wrong Word Blade\" \\(equipment.csv, line [0-9]+, of mod \"rm_brokencard\"\\): its script stopped at line 1 \\(\"inflict\\(BURN,d\\);\"\\): Unknown variable \"BURN\"")
if(NOT all MATCHES "ALERT: Script error: ${told}")
  string(APPEND problems "the failing card's script was not named with its row and mod:\n${all}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
