# The example mod rm_appendmerge enabled from the saved mods folder: the Warrior's first
# fight shows its changed Rusty Sword, whose longer text reaches where the shipped one's
# does not (the first start's lost fight shows the shipped card there).
# Run with -DPROGRAM=<rollmire> -DPROBE=<pngprobe> -DSTORAGE=<folder> -DSHOTS=<folder>
# -DINPUT=<tests/runs/moddedcard.txt> -DMODS=<tests/fixtures/mods>.
include(${CMAKE_CURRENT_LIST_DIR}/../program/CheckRun.cmake)
fresh_run()
pinned_storage("${STORAGE}")
file(COPY "${MODS}/rm_appendmerge" DESTINATION "${STORAGE}/mods")
file(WRITE "${STORAGE}/rollmire.json" "{\"tutorialcomplete\":\"true\",\"version\":\"v1.2\"}")
file(WRITE "${STORAGE}/rollmirelanguage.json"
  "{\"language\":\"en\",\"languageselected\":\"true\",\"languageversion\":\"3\"}")
check_run(0 "Mods loaded: rm_pinnedruns, rm_appendmerge" ".*" "${PROGRAM}" --headless --seed ${SEED7}
  --input "${SHOTS}/input.txt" mod=rm_pinnedruns,rm_appendmerge)
# The floor: the Wolf Puppy's grey fur, the apple's red; the Rusty Sword's red and the mod's
# longer words in white, wrapped onto a second line under where the shipped text's one line
# stands, and nothing past the card's face.
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/moddedfloor.png" 872,140,20,20=7A8290
  1030,50,20,20=D8453B)
check_run(0 "^$" "^$" "${PROBE}" "${SHOTS}/moddedcard.png" 380,230,40,20=D8453B
  300,312,60,12=FFFFFF)
check_run(1 ".*" ".*" "${PROBE}" "${SHOTS}/moddedcard.png" 415,280,14,50=FFFFFF)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
