# Screens as the screen sheet shoots them, each shot's pixels read back.
# Run with -DPROGRAM=<rollmire> -DSHEET=<contactsheet> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${SHOTS}")
set(problems "")
# sheet(<screen> <check>...): the sheet's screen shot, then its pixels as the checks expect;
# a check after NOT must fail.
function(sheet screen)
  file(REMOVE_RECURSE "${STORAGE}_${screen}")
  check_run(0 ".*" ".*" "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} -DSHEET=${SHEET}
    -DSHOTS=${SHOTS} -DSTORAGE=${STORAGE}_${screen} -DONLY=${screen}
    -P ${CMAKE_CURRENT_LIST_DIR}/../../tools/screensheet/ScreenSheet.cmake)
  set(code 0)
  foreach(check IN LISTS ARGN)
    if(check STREQUAL "NOT")
      set(code 1)
    else()
      check_run(${code} ".*" ".*" "${PROBE}" "${SHOTS}/${screen}.png" ${check})
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# After a won fight the level's lines and the bar stand on the victory panel's violet, left
# and right of them, where they floated on the wall's bricks.
sheet(levelup 320,450,2,2=312B47~10 960,450,2,2=312B47~10)
sheet(experience 320,450,2,2=312B47~10 960,450,2,2=312B47~10)
# The locked reward card and its "When activated:" lines on one plate; the pick-up's card,
# its header, Take and its note on another.
sheet(reward 505,470,2,2=312B46~10 770,470,2,2=2E2943~10)
sheet(pickup 440,300,2,2=36314B~10 840,450,2,2=312B47~10)
# The scorecard's last row solid, its panel's violet, and the Thief's second episode, not won,
# a dark slot, not a faint die on a see-through strip.
sheet(scorecard 800,590,2,2=2E2943~10 512,264,2,2=27242E~10)
# The host's fight: the valance's bulbs shine along the top but none under her name, dice
# and health, which stand on it at the top right. Her words' box stands over the stage, her
# gown above it and its dark lining out of sight, neither beside nor under the box.
sheet(finale 0,56,500,22=A0986F~25 NOT 720,56,220,22=A0986F~25 NOT 20,608,840,12=0C1135~14
  NOT 868,480,140,90=7544A4~30)
# The hero's turn, the camera down on the stage: her glove reaches in at the top right, and
# the top of the view, where her rule, the turn and her moves are read, shows the set, not
# her skirt.
sheet(finaleturn 1040,40,160,60=F4F1EA~20 NOT 100,60,440,90=6A3E94~20)
# Character select: both ropes of each sign show beside the buttons over the signs.
sheet(select 1126,58,8,8=6B4A2B~12 862,58,8,8=6B4A2B~12 406,58,8,8=6B4A2B~12
  140,58,8,8=6B4A2B~12)
# Character select's episodes sign: the plaques of a grid, the won first one's gold frame,
# the open second one's wood and the locked sixth one's grey, where the sign showed boxes and
# dice on its cream.
sheet(select 840,270,2,8=C89212~16 1045,275,8,8=8A5528~12 1100,465,8,8=5C5C66~10)
# A locked contestant's sign: its first plaque closed and grey like the others, where a
# grey box filled the sign.
sheet(selectjester 900,275,8,8=5C5C66~10 840,270,2,8=3C3C44~12)
# The finale's line-up: the heroes at the stage's front corners stand in light, the Witch's
# robe purple and the Jester's coat red, not sunk in the dark.
sheet(finalehero 140,590,20,20=522F7F~14 1112,590,20,20=9D3332~14)
# The finale's first floor, its party on the show's red stage curtains, not a dungeon's wall.
sheet(finaleparty 20,200,40,40=783B42~30 NOT 20,200,200,300=3A3E58~10)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
