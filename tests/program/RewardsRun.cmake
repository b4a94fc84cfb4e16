# The test fight won by the developer's win button (switched on by a mod of the saved mods
# folder): the level-up offers the episode's reward, whose "Take" leads to the pick-up
# screen, and the card goes into the backpack; the exit report holds it. Then the Inventor
# wins into the scrap-for-parts screen, and the Thief of its second episode into the steal
# screen. The pinned mod (saved beside the win button's) keeps the fights' numbers as the
# report was recorded with, whatever the balance.
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DMODS=<tests/fixtures/mods> -DREPORT=<the expected --report text> -DSHOPSHOTS=<the folder
# of the post-fight screens' shots>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ClickSteps.cmake)
file(REMOVE_RECURSE "${STORAGE}")
# The shots land in the storage folder and are copied out at the end: the folder of shots
# is shared with a GL test's card sheet.
set(taken "${STORAGE}/shots")
file(MAKE_DIRECTORY "${taken}")
winbutton_storage("${STORAGE}" "${MODS}")
# On a 1280 x 720 window.
set(steps "")
click(300 845 90)    # the Copycat's first words, twice
click(330 845 90)
set(steps "${steps}700 down 640 400 right\n712 up 640 400 right\n")  # the win
click(1000 643 603)  # Ok under the bar: a level reached
shot(1150 levelup.png)
click(1200 643 522)  # Take
shot(1400 pickup.png)
click(1420 643 522)  # Take (add to Backpack)
file(WRITE "${STORAGE}/rewards.txt" "${steps}")
set(ENV{ROLLMIRE_STORAGE} "${STORAGE}")
set(problems "")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1600 testequipment=Broadsword mod=rm_pinnedruns,rm_winbutton
  --input "${STORAGE}/rewards.txt"
  --report "${STORAGE}/report.txt")
# The offered Broadsword's red panel and its "Take"; the same card on the pick-up screen.
probe(levelup.png "the offered card" 520,160,240,120=D8453B 560,512,160,10=8A8F99)
probe(pickup.png "the card to take" 520,200,240,120=D8453B)
# What it does, on its face in the readable face: the white line reaches rows the small face
# left empty (the card's face says it, so no "When activated:" copy stands under it).
probe(levelup.png "the card's line, readable" 575,411,130,2=FFFFFF~30 575,423,130,2=FFFFFF~30)
# Both on the fight's wall, not black; the reward was handed over, so no find's box stands round
# the card (the open chest on the floor stays under the plate): its plate's violet where a find's
# box and lid stood and under the note below
# "Take", the plate's body there with its rim lower, clear of the note; the wall beside the
# plate.
probe(levelup.png "the backdrop" 110,380=49161A~12)
probe(pickup.png "the reward out of no chest, on its plate, clear of Take" 300,450=42404D~12
  500,540=312B47~12 490,350=36314B~12 640,556=322B48~12 640,572=2C283B~12)
# The level reached (its hit points), the coin and the reward in the backpack.
check_report("${STORAGE}/report.txt" "${REPORT}")
# The Inventor's win against the Frog leads past "Ok" to the scrap-for-parts screen: its
# two cards to destroy and the gadgets on offer.
set(steps "")
click(300 845 90)
click(330 845 90)
set(steps "${steps}700 down 640 400 right\n712 up 640 400 right\n")
click(1000 643 603)
shot(1150 scrap.png)
file(WRITE "${STORAGE}/scrap.txt" "${steps}")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1160 --quickstart Inventor --testfight Frog mod=rm_pinnedruns,rm_winbutton
  --input "${STORAGE}/scrap.txt")
probe(scrap.png "the cards to destroy and the offered gadgets" 340,150,240,150=D8453B
  700,150,240,150=D8453B 340,610,240,30=663B92 700,610,240,30=663B92)
# The win banner and the experience bar left with the "Ok": the fight's wall between the
# cards, the walled-up arch there.
probe(scrap.png "a clear backdrop" 640,265=3B3129~12 610,520=292529~12 670,520=272326~12)
# The Thief of the second episode holds the Finders Keepers card: the win against the Frog
# leads past "Ok" to the steal screen, whose "Steal" hands the Frog's Gnaw over; the exit
# report finds it among the Thief's cards.
set(steps "")
click(300 845 90)
click(330 845 90)
set(steps "${steps}700 down 640 400 right\n712 up 640 400 right\n")
click(1000 643 603)
shot(1150 steal.png)
click(1160 636 465)  # Steal
file(WRITE "${STORAGE}/steal.txt" "${steps}")
check_run(0 "Quit, saving data before closing" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --frames 1400 --quickstart Thief:2 --testfight Frog mod=rm_pinnedruns,rm_winbutton
  --input "${STORAGE}/steal.txt" --report "${STORAGE}/steal_report.txt")
probe(steal.png "the Frog's card to steal and its button" 520,340,220,60=D8453B
  560,470,150,12=8A8F99)
probe(steal.png "a clear backdrop" 470,275=39353A~12 800,290=363237~12 400,520=2F2F39~12
  880,520=2F2928~12)
set(kept "")
if(EXISTS "${STORAGE}/steal_report.txt")
  file(READ "${STORAGE}/steal_report.txt" kept)
endif()
if(NOT kept MATCHES "equipped \\[Gnaw ")
  string(APPEND problems "the stolen Gnaw is not among the Thief's cards:\n${kept}\n")
endif()
file(MAKE_DIRECTORY "${SHOTS}" "${SHOPSHOTS}")
file(GLOB pictures "${taken}/levelup.png" "${taken}/pickup.png")
file(COPY ${pictures} DESTINATION "${SHOTS}")
file(COPY "${taken}/scrap.png" "${taken}/steal.png" DESTINATION "${SHOPSHOTS}")
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
