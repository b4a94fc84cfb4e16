# A run started in a fresh storage folder: Warrior, "Start", the cutscene clicked through,
# the Wolf Puppy's fight on floor 1 won by the developer's win button (switched on by a mod
# of the saved mods folder), "Ok" on the level-up screen and a quit on the floor. A second
# start continues it: the continue prompt offers it, the floor shows the figure on the
# Wolf Puppy's node, and the run save printed before and after the continue is the same.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder for the shots> -DMODS=<tests/fixtures/mods>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}")
file(MAKE_DIRECTORY "${SHOTS}")
winbutton_storage("${STORAGE}" "${MODS}")
# On a 1280 x 720 window; the Wolf Puppy's node is at (879, 160), the enemy's first words
# are clicked away at (845, 90), the right button held anywhere wins.
set(click "down 640 360\n+2 up 640 360\n")
file(WRITE "${STORAGE}/start.txt" "1 wait-screen Title
+30 click-button Play
+1 wait-screen CharacterSelect
+30 click-button Start
+1 wait-screen ViewCutscene
+120 ${click}+150 ${click}+150 ${click}+150 ${click}+150 ${click}+1 wait-screen Dungeon 900
+60 move 879 160\n+2 down 879 160\n+2 up 879 160
+1 wait-screen Combat 900
+200 down 845 90\n+3 up 845 90\n+27 down 845 90\n+3 up 845 90
+390 down 640 400 right\n+12 up 640 400 right
+1 wait-screen LevelUpScreen 900
+60 click-button Ok
+1 wait-screen Dungeon 900
+120 shot ${SHOTS}/won.png
+1 quit\n")
file(WRITE "${STORAGE}/continue.txt" "1 wait-screen Title
+30 click-button Play
+1 wait-screen DoYouWantToContinue
+30 click-button Continue
+1 wait-screen Dungeon 900
+120 shot ${SHOTS}/continued.png
+1 quit\n")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")

check_run(0 "No continue save to load" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${STORAGE}/start.txt" mod=rm_pinnedruns,rm_winbutton)
dump(before)
check_run(0 "Continue save loaded successfully" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${STORAGE}/continue.txt" mod=rm_pinnedruns,rm_winbutton)
dump(after)
if(NOT before STREQUAL after)
  string(APPEND problems "the run save changed on continuing:\n${before}\n---\n${after}\n")
endif()
# The won fight is in the save: the Warrior's gold and experience it earned.
foreach(saved "\"character\": \"Warrior\"" "\"gold\": 1," "\"nextlevelexp\": 1,")
  if(NOT before MATCHES "${saved}")
    string(APPEND problems "the run save lacks ${saved}:\n${before}\n")
  endif()
endforeach()
# The figure's red plume and armour on the Wolf Puppy's node, before and after continuing;
# the wolf's grey fur gone from it.
foreach(shot won continued)
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/${shot}.png" 802,50,75,110=D84040)
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
