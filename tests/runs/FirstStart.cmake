# A first start in an empty storage folder, played on the real program as a player would:
# the language choice, the title, the Warrior's cutscene and the whole tutorial by clicks (its
# two rigged fights, the Jester's fight won, the exit and the next floor's shop), whose end
# saves it done; the mod on, the tutorial's run (saved without it) is not offered and "Play"
# goes straight to the character choice; the Warrior's first episode, a fight won, the level-up screen, a
# card bought in the shop and a quit; the continue prompt and the run continued on the same
# floor with the same cards, gold and health (its save printed by savedump before and after
# the same); continued again, a fight lost, the defeat screen and back to the title. A mod of
# the saved mods folder, on from the first run after the tutorial, switches on the developer's
# win button and starts the run with 25 gold and one hit point. Every screen is shot and read
# back.
# The first part, to the tutorial's end, is rollmire_tutorialclicks's, on the same storage
# folder (FirstStartParts.cmake); this run plays the later three parts.
# Run with -DPROGRAM=<rollmire> -DDUMP=<savedump> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder> -DINPUTS=<tests/runs>, after rollmire_tutorialclicks on the same STORAGE and
# SHOTS.
include(${CMAKE_CURRENT_LIST_DIR}/FirstStartParts.cmake)
tutorial_done()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}rollmire_tutorialclicks plays the first part on this folder")
endif()
play(2_shop "Loading continuesave error: Mods are different" mod=rm_pinnedruns,rm_runcheats)
dump(before)
play(3_continue "Continue save loaded successfully" mod=rm_pinnedruns,rm_runcheats)
dump(after)
if(NOT before STREQUAL after)
  string(APPEND problems "the run save changed on continuing:\n${before}\n---\n${after}\n")
endif()
# The Wolf Puppy's gold on the 25, less the Spiked Buckler's 3; one hit point; the card.
foreach(saved "\"character\": \"Warrior\"" "\"gold\": 23," "\"hp\": 1," "Spiked Buckler")
  if(NOT before MATCHES "${saved}")
    string(APPEND problems "the run save lacks ${saved}:\n${before}\n")
  endif()
endforeach()
play(4_lost "Continue save loaded successfully" mod=rm_pinnedruns,rm_runcheats)

# The saved run named on the prompt; the Warrior on character select, its red-stained
# "Start" plate; the Warrior's line of the introduction.
probe(continueprompt 510,245,100,12=FFFFFF)
probe(select 590,355,20,20=9AA6B8 560,640,40,10=913341)
probe(introduction 513,255,60,10=FFFFFF)
# The floor's shop awning; the fight's health bar; the level-up screen's experience bar;
# the shop's two orange cards.
probe(floor 692,500,20,10=F1973C)
probe(fight 280,610,40,10=E0413B)
probe(levelup 361,310,150,20=F0BE3C~12)
probe(shop 200,280,40,40=F1973C 500,280,40,40=F1973C)
# The figure on the shop's node after the purchase and after continuing.
probe(bought 642,460,40,60=9AA6B8)
probe(continued 692,460,60,60=9AA6B8)
# The defeat's unlock: the Thief in green on the boards, its name in gold above it; the
# Thief's portrait on character select afterwards, not before; the title again.
probe(defeat 600,440,60,80=2F6B4F 500,135,280,30=FFD54A~30)
probe(selectagain 538,115,4,4=E8B890 550,97,1,1=2F6B4F)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/select.png" 538,115,4,4=E8B890 550,97,1,1=2F6B4F)
probe(titleagain 250,95,100,4=D8453B~8)
# The shipped Rusty Sword in the lost fight: its red, no words where the mod's run has them.
probe(lostfight 380,230,40,20=D8453B)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/lostfight.png" 395,293,20,12=FFFFFF)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
