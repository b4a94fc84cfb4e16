# The simulators' players through whole episodes, every episode's floors walked, the
# rewards of seeded floors, and the determinism records. Read by tests/CMakeLists.txt.
# Every character's first episode played whole on the real screens by the simple player:
# each run won or lost, none stuck, no script error.
add_test(NAME runsim_firstepisodes COMMAND runsim --character all --episode 1 --seed 1 --runs 1)
set(runsim_levels runsim_firstepisodes)
# A card that grants fury, used while fury was held, once repeated itself for ever: this run
# stalled in its fourth fight. runsim fails on a stuck run and on any watchdog's push.
add_test(NAME runsim_furychain COMMAND runsim --character Warrior --episode 3
  --seed -1707773468 --runs 1 --player search)
list(APPEND runsim_levels runsim_furychain)
# A party switch pressed just before the end of the turn freed the cards the turn's tidy-up
# was sliding away: this finale run's second fight waited on them until the watchdog pushed.
add_test(NAME runsim_partyswitch COMMAND runsim --character all --episode 7
  --seed -89611235 --runs 1 --player search)
list(APPEND runsim_levels runsim_partyswitch)
# And every later episode once, the finale (the seventh level, Backstage's) among them.
foreach(level 2 3 4 5 6 7)
  add_test(NAME runsim_episodes${level}
    COMMAND runsim --character all --episode ${level} --seed ${level} --runs 1)
  list(APPEND runsim_levels runsim_episodes${level})
endforeach()
# Every episode once with the searching player, played twice to the same bytes.
foreach(level 1 2 3 4 5 6 7)
  rollmire_program_test(runsim_search${level} SearchRuns.cmake
    -DPROGRAM=$<TARGET_FILE:runsim> -DLEVEL=${level} -DREPORTS=${CMAKE_BINARY_DIR}/test/runsim_reports)
  list(APPEND search_runs runsim_search${level})
endforeach()
# A fixture mod's new fighter met in whole runs, the mod loaded as the game loads it.
rollmire_program_test(runsim_mod RunsimMod.cmake -DPROGRAM=$<TARGET_FILE:runsim>
  -DMODS=${CMAKE_SOURCE_DIR}/tests/fixtures/modauthor
  -DREPORT=${CMAKE_BINARY_DIR}/test/runsim_reports/mod.md)
list(APPEND search_runs runsim_mod)
# A run's story and the report's chart.
rollmire_program_test(runsim_story RunStory.cmake -DPROGRAM=$<TARGET_FILE:runsim>
  -DREPORT=${CMAKE_BINARY_DIR}/test/runsim_reports/story.md)
list(APPEND search_runs runsim_story)
# A fight neither side can win, fled.
rollmire_program_test(runsim_flee RunFlee.cmake -DPROGRAM=$<TARGET_FILE:runsim>)
list(APPEND search_runs runsim_flee)
# A jester run: the player finds him on his floor.
rollmire_program_test(runsim_jester JesterRuns.cmake
  -DPROGRAM=$<TARGET_FILE:runsim> -DREPORT=${CMAKE_BINARY_DIR}/test/runsim_reports/jester.md)
list(APPEND search_runs runsim_jester)
math(EXPR runsim_timeout "900 * ${ROLLMIRE_SLOWDOWN}")
set_tests_properties(${runsim_levels} PROPERTIES TIMEOUT ${runsim_timeout}
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
# Every episode's generator: a character's name and the episode's level.
file(GLOB episode_generators RELATIVE ${CMAKE_SOURCE_DIR}/data/text/generators
  CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/text/generators/*_[1-6].scx)
list(TRANSFORM episode_generators REPLACE "\\.scx$" "")
list(SORT episode_generators)
# Every episode's dungeon, walked floor by floor to the stairs (the finale's last floor to
# the host's node), for three seeds.
foreach(episode ${episode_generators} backstage)
  foreach(seed 1 7 1234)
    add_test(NAME floorgen_walk_${episode}_${seed}
      COMMAND floorgen --episode ${episode} --seed ${seed} --walk)
    set_tests_properties(floorgen_walk_${episode}_${seed} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
    if(episode STREQUAL "backstage")
      continue()
    endif()
    rollmire_program_test(rewardcheck_${episode}_${seed} RewardCheck.cmake
      -DPROGRAM=$<TARGET_FILE:rewardcheck> -DEPISODE=${episode} -DSEED=${seed}
      -DEXPECTED=${CMAKE_SOURCE_DIR}/tests/fixtures/rewardcheck/${episode}_${seed}.txt)
  endforeach()
endforeach()
# Seeded games recorded once: fights, first episodes and every episode's floors print the
# same until a rule or content changes on purpose (then record again: ROLLMIRE_RECORD=1 ctest).
# The sanitizer build plays the same code slower and adds nothing here.
if(NOT ROLLMIRE_SANITIZE)
  function(rollmire_determinism name program args)
    rollmire_program_test(determinism_${name} Determinism.cmake -DPROGRAM=${program}
      "-DARGS=${args}" -DEXPECTED=${CMAKE_SOURCE_DIR}/tests/fixtures/determinism/${name}.txt)
  endfunction()
  rollmire_determinism(fightsim $<TARGET_FILE:fightsim>
    "--character|all|--fighter|all|--seed|1|--fights|3")
  rollmire_determinism(runsim $<TARGET_FILE:runsim>
    "--character|all|--episode|1|--seed|1|--runs|3")
  foreach(episode ${episode_generators} backstage)
    rollmire_determinism(floorgen_${episode} $<TARGET_FILE:floorgen> "--episode|${episode}|--seed|1")
  endforeach()
endif()
# The shipped floors hold no trading post: every character trades for a card of ours.
foreach(seed 1 7 1234)
  rollmire_program_test(rewardcheck_trade_${seed} RewardCheck.cmake
    -DPROGRAM=$<TARGET_FILE:rewardcheck> -DEPISODE=warrior_1 -DSEED=${seed}
    "-DTRADE=any>Pie,Dagger,Broadsword"
    -DEXPECTED=${CMAKE_SOURCE_DIR}/tests/fixtures/rewardcheck/trade_${seed}.txt)
endforeach()
