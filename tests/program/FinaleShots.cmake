# The finale's quick start and the Jester's levels on the real program: each fight is shot
# and its pixels read back.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DFIXTURES=<folder of the input files, each with @SHOT@ in its shot step>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${STORAGE}" "${SHOTS}")
file(MAKE_DIRECTORY "${STORAGE}" "${SHOTS}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
# The fights are played on the numbers they were recorded with: the pinned mod keeps the
# host's cards, the party's dice and the Jester's cards of then, whatever the tables' balance.
pinned_storage("${STORAGE}")
set(problems "")
# The Warrior leads the party against the host: his switch card's white title and, in the
# card's foot above his name and dice, the party line's white text.
set(SHOT "${SHOTS}/finale.png")
configure_file("${FIXTURES}/finale_fight.txt" "${SHOTS}/finale_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1310 --quickstart Backstage --finalehero Warrior --testfight "Ziza Rava"
  --input "${SHOTS}/finale_input.txt" mod=rm_pinnedruns)
check_run(0 "^$" "^$" "${PROBE}" "${SHOT}" 760,366,70,10=FFFFFF 740,536,110,10=FFFFFF)
# "Switch Fighter" shows the party line: the count's and the Thief's white titles and his
# full health bar, his card whole to the right of the hero's; picking him puts his green coat where the hero's armour stood.
configure_file("${FIXTURES}/finale_party.txt" "${SHOTS}/finale_party_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1500 --quickstart Backstage --finalehero Warrior --testfight "Ziza Rava"
  --input "${SHOTS}/finale_party_input.txt" mod=rm_pinnedruns)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_party.png" 515,147,250,15=FFFFFF
  615,214,75,13=FFFFFF 556,455,194,20=E0413B)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_switched.png" 60,680,40,20=2F6B4F)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/finale.png" 60,680,40,20=2F6B4F~20)
# A click of a tenth of a second on an arrow of the party line moves it by one card: the
# Thief's green coat in the middle of the card's picture, which his figure fills, not the
# Robot's blue, after one click on the next arrow, and again after a second one and a click
# on the previous arrow.
configure_file("${FIXTURES}/finale_arrow.txt" "${SHOTS}/finale_arrow_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1500 --quickstart Backstage --finalehero Warrior --testfight "Ziza Rava"
  --input "${SHOTS}/finale_arrow_input.txt" mod=rm_pinnedruns)
foreach(shot next back)
  check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_arrow_${shot}.png" 635,300,8,8=2F6B4F~10)
  check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/finale_arrow_${shot}.png" 635,300,8,8=5FA8B8~10)
endforeach()
# Five turns into her fight, switching each turn with one click on the member's "Select": her
# rule panel shows its title in white and the rule in yellow; a 2 on the Pocket Knife breaks
# "Don't use 3s or lower!", and the blacked-out card stands where the panel stood, its title
# and rule gone.
configure_file("${FIXTURES}/finale_rule.txt" "${SHOTS}/finale_rule_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 12000 --quickstart Backstage --finalehero Warrior --testfight "Ziza Rava"
  --input "${SHOTS}/finale_rule_input.txt" mod=rm_pinnedruns)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_rule_t5.png" 200,22,150,10=FFFFFF
  200,44,150,16=F7E26B)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_rule_cursed.png" 100,60,1,1=3A3551~3)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/finale_rule_cursed.png" 200,44,150,16=F7E26B)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/finale_rule_cursed.png" 200,22,150,10=FFFFFF)
# The Thief knocked out leaves the party, the hero is still in it: the party line's white
# title and, where the Thief's card stood second, the Robot's blue.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/finale_rule_knockedout.png" 515,147,250,15=FFFFFF
  645,300,8,8=5FA8B8~10)
# The Jester of level 3 shows three cards of size 2: their lower halves reach below where a
# size-1 card ends, with the wall between them.
set(SHOT "${SHOTS}/jester3.png")
configure_file("${FIXTURES}/jester_preview.txt" "${SHOTS}/jester3_input.txt" @ONLY)
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 790 --quickstart Warrior --testfight _jester3 --input "${SHOTS}/jester3_input.txt"
  mod=rm_pinnedruns)
check_run(0 "^$" "^$" "${PROBE}" "${SHOT}" 250,480,10,10=947732 570,480,10,10=863237
  890,480,10,10=947732 450,480,10,10=40445E 740,480,10,10=4A4E68)
# The see-through banner of his innate rule shows no pennant of the wall's top band under
# its text: no dimmed orange in it, only the dark behind it.
check_run(1 ".*" ".*" "${PROBE}" "${SHOT}" 350,6,580,24=534132~6)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
