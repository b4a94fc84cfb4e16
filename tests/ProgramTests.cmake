# The real program driven by input files, its screenshots read back, and the checks of its
# start-up, saves and art. Read by tests/CMakeLists.txt.
# A clean start tells the player nothing but the quit line; the trace is in the log file.
rollmire_program_test(rollmire_quietstart QuietStart.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSTORAGE=${CMAKE_BINARY_DIR}/quietstart_storage)
# The test fight played with the mouse, its screenshots read back, every frame drawn. Each
# program test clears a shots folder of its own: one holding another's would delete that
# one's input file while it runs beside it.
rollmire_program_test(rollmire_combatshots CombatShots.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/combatshots_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/combat
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/combat_fight.txt EVERYFRAME)
# A quick start as the Jester, the Witch and the Inventor: each one's own cards drawn.
rollmire_program_test(rollmire_quickstart QuickStart.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/quickstart_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/quickstart
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/quickstart.txt)
# Their fights won by scripted drags: a snap pressed, a spell summoned, a gadget pressed.
rollmire_program_test(rollmire_mechanicswins MechanicsWins.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/mechanicswins_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/mechanics -DINPUTS=${CMAKE_SOURCE_DIR}/tests/fixtures/program)
# The warrior tutorial by clicks, played once as the first part of the first start on the
# storage folder rollmire_run_firststart plays on afterwards: its first box and arrow, the
# enemy, End Turn flickered in.
rollmire_program_test(rollmire_tutorialclicks TutorialClicks.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DPROBE=$<TARGET_FILE:pngprobe>
  -DSTORAGE=${CMAKE_BINARY_DIR}/run_firststart_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runs/firststart -DINPUTS=${CMAKE_SOURCE_DIR}/tests/runs
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods
  -DTUTORIAL=${CMAKE_SOURCE_DIR}/tests/fixtures/program/tutorial_clicks.txt
  -DSTARTSTORAGE=${CMAKE_BINARY_DIR}/tutorialclicks_storage
  -DSTARTSHOTS=${CMAKE_BINARY_DIR}/test/shots/tutorial MINUTES 60)
set_tests_properties(rollmire_tutorialclicks PROPERTIES FIXTURES_SETUP firststart_tutorial)
# The finale's quick start against Ziza Rava and the Jester's level 3, shot.
rollmire_program_test(rollmire_finaleshots FinaleShots.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/finaleshots_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/finale
  -DFIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures/program)
# The finale from a profile with the six sixth-level episodes won: the door, its cutscene,
# the hero choice, the floors and the host's fight.
rollmire_program_test(rollmire_finalepath FinalePath.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/finalepath_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/finalepath
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/finale_path.txt
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
# Screens shot by the screen sheet's steps, their pixels read back.
rollmire_program_test(rollmire_sheetscreens SheetScreens.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSHEET=$<TARGET_FILE:contactsheet> -DPROBE=$<TARGET_FILE:pngprobe>
  -DSTORAGE=${CMAKE_BINARY_DIR}/sheetscreens_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/sheetscreens)
rollmire_program_test(rollmire_cutscenestart CutsceneStart.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DPROBE=$<TARGET_FILE:pngprobe>
  -DSTORAGE=${CMAKE_BINARY_DIR}/cutscenestart_storage)
# The title, a fight and a shop move as a player watches them.
rollmire_program_test(rollmire_movingscreens MovingScreens.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/movingscreens_storage
  -DGENERATOR=${CMAKE_SOURCE_DIR}/tests/fixtures/generators/shops.scx
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/moving)
# Every shipped cutscene with its speakers on the stage.
rollmire_program_test(rollmire_cutscenestage CutsceneStage.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DSTORAGE=${CMAKE_BINARY_DIR}/cutscenestage_storage
  -DCUTSCENES=${CMAKE_SOURCE_DIR}/data/text/cutscenes
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/cutscenes)
# The translator page's cutscene checker and its way back, by --translatormode.
rollmire_program_test(rollmire_viewershots ViewerShots.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/viewershots_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/viewers
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/viewers_translator.txt)
# A first start in the system's language: LANG, LC_ALL and LANGUAGE as gettext reads them.
rollmire_program_test(rollmire_systemlanguage SystemLanguage.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DSTORAGE=${CMAKE_BINARY_DIR}/systemlanguage_storage)
rollmire_program_test(rollmire_refusedstarts RefusedStarts.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DSTORAGE=${CMAKE_BINARY_DIR}/refusedstarts_storage)
# Input steps that wait for a screen and press a button by its label, and their failures.
rollmire_program_test(rollmire_scriptedsteps ScriptedSteps.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DSTORAGE=${CMAKE_BINARY_DIR}/scriptedsteps_storage)
rollmire_program_test(fightsim_options Fightsim.cmake -DPROGRAM=$<TARGET_FILE:fightsim>
  -DINSTALL=${CMAKE_BINARY_DIR}/)
# Seeded fights play alike with and without the voice files.
rollmire_program_test(fightsim_voiceless VoicelessFights.cmake -DPROGRAM=$<TARGET_FILE:fightsim>
  -DINSTALL=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/test/fightsim_voiceless)
rollmire_program_test(runsim_options RunsimOptions.cmake -DPROGRAM=$<TARGET_FILE:runsim>
  -DINSTALL=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/test/runsim_options)
# A mod's new fighter, with a new card of its own, fought by the simulator as the game loads it.
add_test(NAME fightsim_mod COMMAND fightsim --character Warrior --fighter "Mud Toad" --seed 1
  --fights 2 mod=rm_fighter --mods ${CMAKE_SOURCE_DIR}/tests/fixtures/modauthor)
set_tests_properties(fightsim_mod PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
  PASS_REGULAR_EXPRESSION "Warrior vs Mud Toad, seed [-0-9]+: winner [a-z]+, turns [0-9]+, script errors 0"
  FAIL_REGULAR_EXPRESSION "Cannot find|script errors [1-9]|MODKIT (ERROR|WARNING)")
# The contact sheet of the art set, written in CI beside the build's data.
add_test(NAME art_contactsheet
  COMMAND contactsheet ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/art/contactsheet.png)
# Every screen of tools/screensheet/screens.txt shot by the real program and tiled on one
# sheet, test/shots/screens/screens.png, for CI to keep and anyone to look over.
rollmire_program_test(rollmire_screensheet ../../tools/screensheet/ScreenSheet.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DSHEET=$<TARGET_FILE:contactsheet>
  -DSTORAGE=${CMAKE_BINARY_DIR}/screensheet_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/screens)
# The same sheet in each other listed language, test/shots/screens_<code>/screens.png: the
# player's saved language is it, the buttons are pressed by their untranslated labels.
set(language_list ${CMAKE_SOURCE_DIR}/data/text/locale/supportedlanguages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${language_list})
file(STRINGS ${language_list} sheet_languages)
set(screensheets rollmire_screensheet)
foreach(language IN LISTS sheet_languages)
  string(STRIP "${language}" language)
  if(language STREQUAL "" OR language STREQUAL "en")
    continue()
  endif()
  rollmire_program_test(rollmire_screensheet_${language} ../../tools/screensheet/ScreenSheet.cmake
    -DPROGRAM=$<TARGET_FILE:rollmire> -DSHEET=$<TARGET_FILE:contactsheet>
    -DSTORAGE=${CMAKE_BINARY_DIR}/screensheet_storage_${language}
    -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/screens_${language} -DLANGUAGE=${language})
  list(APPEND screensheets rollmire_screensheet_${language})
endforeach()
# Both art sets from a small recipe; drawn again unchanged, nothing is redrawn.
add_test(NAME art_rebuild
  COMMAND ${CMAKE_COMMAND} -DARTMAKER=$<TARGET_FILE:artmaker>
    -DRECIPE=${CMAKE_SOURCE_DIR}/tests/fixtures/art/small.txt -DOUT=${CMAKE_BINARY_DIR}/art/rebuild
    -P ${CMAKE_SOURCE_DIR}/tests/program/ArtRebuild.cmake)
# A monster's map icon and its fight figure are one picture.
add_test(NAME art_monstercolours
  COMMAND ${CMAKE_COMMAND} -DARTMAKER=$<TARGET_FILE:artmaker> -DPROBE=$<TARGET_FILE:pngprobe>
    -DRECIPE=${CMAKE_SOURCE_DIR}/tests/fixtures/art/monsters.txt
    -DOUT=${CMAKE_BINARY_DIR}/art/monstercolours -P ${CMAKE_SOURCE_DIR}/tests/program/MonsterColours.cmake)
# A garbled progress file: logged, kept aside byte for byte, and the game starts.
# Mods named on the command line load from the saved mods folder; broken ones are left out.
rollmire_program_test(rollmire_moddedstart ModdedStart.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSTORAGE=${CMAKE_BINARY_DIR}/moddedstart_storage -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
# "Mod path" with and without a folder dialog: the folder chosen or typed is saved, exit 0.
rollmire_program_test(rollmire_modpath ModPath.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSTORAGE=${CMAKE_BINARY_DIR}/modpath_storage -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/modpath)
# The README's example as a mod author builds it, a pack and a refused mod, each shot.
rollmire_program_test(rollmire_modauthor ModAuthor.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/modauthor_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/modauthor -DREADME=${CMAKE_SOURCE_DIR}/README.md
  -DFIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures/modauthor -DDATA=${CMAKE_BINARY_DIR}/data)
rollmire_program_test(rollmire_garbledsave GarbledSave.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSTORAGE=${CMAKE_BINARY_DIR}/garbledsave_storage)
# A cut-short run save beside a garbled progress file: both kept aside, no continue.
rollmire_program_test(rollmire_damagedsaves DamagedSaves.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DSTORAGE=${CMAKE_BINARY_DIR}/damagedsaves_storage)
# A run quit on its first floor after a won fight and continued by the next start.
rollmire_program_test(rollmire_continuedrun ContinuedRun.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DDUMP=$<TARGET_FILE:savedump> -DPROBE=$<TARGET_FILE:pngprobe>
  -DSTORAGE=${CMAKE_BINARY_DIR}/continuedrun_storage -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/saves
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
# The Warrior's first episode in Japanese and in German from the title to a won fight, shot
# under test/shots/runs_<code>/.
foreach(language ja de)
  rollmire_program_test(rollmire_languagerun_${language} LanguageRun.cmake
    -DPROGRAM=$<TARGET_FILE:rollmire> -DLANGUAGE=${language}
    -DSTORAGE=${CMAKE_BINARY_DIR}/languagerun_storage_${language}
    -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runs_${language}
    -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/language_run.txt
    -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
endforeach()
# The Warrior's first episode played from the title to the scorecard and the unlocked Thief.
rollmire_program_test(rollmire_wholerun WholeRun.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/wholerun_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runsetup
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/wholerun
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods MINUTES 60)
# A continued run's map fight won by the developer's switch: the level-up screen, the map.
rollmire_program_test(rollmire_mapfight MapFight.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/mapfight_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/mapfight_program
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
# A run on the --generator dungeon of every shop: a trade, an upgrade, a copy, the stairs.
rollmire_program_test(rollmire_shopsrun ShopsRun.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DDUMP=$<TARGET_FILE:savedump> -DPROBE=$<TARGET_FILE:pngprobe>
  -DGENERATOR=${CMAKE_SOURCE_DIR}/tests/fixtures/generators/shops.scx
  -DREPORT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/shopsrun_report.txt
  -DSTORAGE=${CMAKE_BINARY_DIR}/shopsrun_storage -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/shops)
# The test fight won, its level-up reward taken into the backpack; the Inventor's win into
# the scrap screen.
rollmire_program_test(rollmire_rewardsrun RewardsRun.cmake -DPROGRAM=$<TARGET_FILE:rollmire>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/rewardsrun_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/rewards -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods
  -DREPORT=${CMAKE_SOURCE_DIR}/tests/fixtures/program/rewardsrun_report.txt
  -DSHOPSHOTS=${CMAKE_BINARY_DIR}/test/shots/shops)
# The whole runs of tests/runs/, played as a player would, every screen shot and read back.
rollmire_program_test(rollmire_run_firststart ../runs/FirstStart.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DDUMP=$<TARGET_FILE:savedump>
  -DPROBE=$<TARGET_FILE:pngprobe> -DSTORAGE=${CMAKE_BINARY_DIR}/run_firststart_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runs/firststart -DINPUTS=${CMAKE_SOURCE_DIR}/tests/runs)
set_tests_properties(rollmire_run_firststart PROPERTIES FIXTURES_REQUIRED firststart_tutorial)
rollmire_program_test(rollmire_run_moddedcard ../runs/ModdedCard.cmake
  -DPROGRAM=$<TARGET_FILE:rollmire> -DPROBE=$<TARGET_FILE:pngprobe>
  -DSTORAGE=${CMAKE_BINARY_DIR}/run_moddedcard_storage
  -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runs/moddedcard
  -DINPUT=${CMAKE_SOURCE_DIR}/tests/runs/moddedcard.txt -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/mods)
# One test a character, side by side.
set(character_runs "")
foreach(who Thief Robot Inventor Witch Jester)
  string(TOLOWER ${who} name)
  rollmire_program_test(rollmire_run_${name} ../runs/Characters.cmake
    -DPROGRAM=$<TARGET_FILE:rollmire> -DPROBE=$<TARGET_FILE:pngprobe> -DONLY=${who}
    -DSTORAGE=${CMAKE_BINARY_DIR}/run_${name}_storage
    -DSHOTS=${CMAKE_BINARY_DIR}/test/shots/runs/characters -DINPUTS=${CMAKE_SOURCE_DIR}/tests/runs)
  list(APPEND character_runs rollmire_run_${name})
endforeach()
# A program that restarts itself: the restart's arguments arrive whole.
add_executable(restartprobe tests/program/restartprobe/main.cpp)
target_link_libraries(restartprobe PRIVATE kit)
rollmire_program_test(rollmire_restartprobe RestartProbe.cmake
  -DPROBE=$<TARGET_FILE:restartprobe> -DOUT=${CMAKE_BINARY_DIR}/restartprobe_args.txt)
# No video at all: the fatal-error message instead of a window.
add_test(NAME rollmire_fatalerror COMMAND rollmire --frames 1)
set_tests_properties(rollmire_fatalerror PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=none-such;ASAN_OPTIONS=detect_leaks=0;ROLLMIRE_STORAGE=${CMAKE_BINARY_DIR}/startup_storage"
  PASS_REGULAR_EXPRESSION "Something went wrong while loading the game")
