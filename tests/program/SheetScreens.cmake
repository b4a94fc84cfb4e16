# Screens as the screen sheet shoots them, each shot's pixels read back.
# Run with -DPROGRAM=<rollmire> -DSHEET=<contactsheet> -DPROBE=<pngprobe> -DSTORAGE=<folder>
# -DSHOTS=<folder>.
include(${CMAKE_CURRENT_LIST_DIR}/CheckRun.cmake)
file(REMOVE_RECURSE "${SHOTS}")
set(problems "")
# sheet(<screen> <check>...): the sheet's screen shot, then its pixels as the checks expect;
# a check after NOT must fail. sheet_in(<language> <screen> <check>...): the same shot in that
# language's sheet.
function(sheetshot screen language)
  set(shots "${SHOTS}")
  set(options "")
  if(language)
    set(shots "${SHOTS}_${language}")
    set(options -DLANGUAGE=${language})
  endif()
  set(storage "${STORAGE}_${language}${screen}")
  file(REMOVE_RECURSE "${storage}")
  check_run(0 ".*" ".*" "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} -DSHEET=${SHEET}
    -DSHOTS=${shots} -DSTORAGE=${storage} -DONLY=${screen} ${options}
    -P ${CMAKE_CURRENT_LIST_DIR}/../../tools/screensheet/ScreenSheet.cmake)
  set(code 0)
  foreach(check IN LISTS ARGN)
    if(check STREQUAL "NOT")
      set(code 1)
    else()
      check_run(${code} ".*" ".*" "${PROBE}" "${shots}/${screen}.png" ${check})
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
function(sheet screen)
  sheetshot(${screen} "" ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
function(sheet_in language screen)
  sheetshot(${screen} ${language} ${ARGN})
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
# After a won fight the level's lines and the bar stand on the victory panel's violet, left
# and right of them, where they floated on the wall's bricks.
# The fights before them are played, not won by a cheat: no "(modding cheats are active)" in
# the bottom right corner.
set(nocheatnote NOT 1070,698,200,12=FFFFFF~40)
# The fight wall's two torches show whole, their flames lit beside the panel's top, where
# the banner's ribbon ran through them; they stand out by the wall's edges, over the banners.
set(torches 71,240,12,12=8C8661~20 1197,240,12,12=8C8661~20)
# The card viewers' slider: a dark well sunk in a bronze rim across the row, its grip gold at
# the first card, where a faint white line ran under a tiny dot. The fight's party row has it
# where the viewers had it; the viewers' row stands higher, clear above their floor's seam.
set(fightgrip 600,548,1,3=1A1620~16 127,540,2,2=E9A93A~30)
set(viewergrip 600,534,1,3=1A1620~16 127,526,2,2=E9A93A~30)
# The viewers' counter under the slider stands on the framed plate's violet, where the bare
# line sat on the floor pressed against the groove.
set(viewercounter 590,608,100,4=312B47~10)
# The hero's rolled dice rest in a felt tray framed in the plates' bronze, where they floated
# on the bare floor; the finale's party row has it too.
set(dicetray 590,600,30,40=254538~8 590,646,30,1=7A5C1F~14)
# The panel stands over the wall's walled-up arch whole: none of the arch's stones above it
# or below it, where the panel cut the arch in half.
# The level's lines spread down toward the panel's foot, which stood bare under them.
set(lowlines 450,488,380,8=FFFFFF~30)
# The loot counts in the top corners on framed plates reaching under the coin and the star,
# clear under the ribbon's tails, where black boxes stood half under them; the star the
# panel's gold, where it was light blue.
set(lootplates 200,158,2,2=332E3D~8 1075,158,2,2=332E3D~8 1120,179,3,3=A48334~30)
# Each plate wraps its medallion and its count: the gold's "x1" plate reaches just past the
# count (x 210) and the wall shows after it (x 240; checked after a NOT), where the plate ran
# on to the panel's side with its right half empty.
set(chipsize 210,165,2,20=332E3D~8)
set(chipgap 240,165,4,20=332E3D~8)
sheet(levelup 330,450,2,2=312B47~10 950,450,2,2=312B47~10 ${torches} ${lowlines} ${lootplates}
  ${chipsize}
  650,592,3,3=FFFFFF~60 ${nocheatnote} NOT 462,140,356,180=68615C~8 NOT 440,525,400,38=68615C~8
  ${chipgap})
# The bar's frame in the panel's lit upper part and its figures under it, large: no shaded
# tone of the panel's slanted edge along the bar's foot, which ran through the bar. The frame
# is the game's bars' rounded ink track: its top edge outlined, its corner the panel's violet
# where a square ink corner stood.
# The bar's figures stand at its end, level with it (from x 795), where under it they told
# again what the bar showed.
sheet(experience 330,450,2,2=312B47~10 950,450,2,2=312B47~10 ${torches} 500,292,100,2=1B1A1F~8
  338,290,2,2=36314B~8 ${lootplates} 850,315,40,14=FFFFFF~30 ${chipsize} ${nocheatnote}
  340,366,440,8=2F2A44~3 560,350,160,40=FFFFFF~30 ${chipgap})
# Under the bar's figures the panel tells what the next level brings, where two bands stood
# empty: its health in the heart's red and what its reward is, a choice of two ("Choose one
# of 2 rewards" from x 510, where "A new reward" named nothing).
# Each count stands a gap beside its coin or star, toward the panel, as the status bar's
# counts stand by their icons: "x1" from x 184 and up to x 1088, where each stood in the
# middle of its plate's room, apart from what it counted.
sheet(experience 700,472,30,20=E04050~50 560,512,160,18=FFFFFF~30 510,515,12,14=FFFFFF~30
  184,170,6,16=FDF531~40 1083,170,5,16=FDF531~40)
# The top level's panel is the level-up's: "At max level" in gold along its top between the
# two blinking stars, the badge, then the level just reached and its health in white under
# it, where those lines ran along the top and the headline closed the panel, so that it read
# as another screen; no third line telling again that it is the top one ("Level 6 is the
# highest there is!" stood under them).
sheet(maxlevel ${torches} 530,180,220,12=FFD84A~40 420,435,400,10=FFFFFF~30 ${lootplates}
  ${chipsize} ${nocheatnote} NOT 540,186,200,8=FFFFFF~30 480,522,320,14=FFFFFF~30 ${chipgap})
# The level-up's badge fills the room between the headline and the lines, its star's tip
# above where the smaller star's began; the lines are larger, the heart in the health line
# 14 pixels tall beside the larger figure, where it stood 12 pixels tall. The experience
# bar's earned sections are the banner's warm gold, not a flat lemon yellow.
sheet(levelup 636,230,8,4=1B1A22~8 811,492,12,4=E04050~60)
sheet(experience 400,320,100,10=F0BE3C~12 NOT 400,320,100,10=FDF532~12)
# The recruit's cheer is a headline as large as the other won fights', not a caption, clear
# under the pennants, the new member's name in gold under it; "Welcome!" stands under the
# member's shadow, not on it.
# Both stand on a plate, not on the bare bricks, the name clear above the arch's keystone,
# which it touched, and the plate's room under the name, which pressed against its foot.
# The plate is the game's framed violet panel, as the level-up's, its rivets in its corners,
# where a plain dark box stood.
sheet(recruit 360,85,560,8=FFFFFF~30 612,112,54,14=FFD84A~40 400,125,40,8=2F2944~4
  341,135,4,4=9D9AA8~20 935,135,4,4=9D9AA8~20 ${nocheatnote} 470,22,338,26=FFFFFF~30
  550,580,180,30=F8D882~30
  600,140,80,8=FFD84A~40 600,129,80,8=FFD84A~40)
# The new member's name reads nearly as large as the cheer, its gold from y 96 with the
# plate's room still under it, where a smaller name sat low on the plate's foot.
sheet(recruit 606,96,70,4=FFD84A~40)
# The reward's plate rises out of an open chest on the floor, the chest a little wider than
# the plate and under its whole foot, on both screens at one place, where the plate stood
# alone over bare boards.
set(rewardchest 455,665,8,10=6D4231~8 812,665,8,10=6D4231~8)
# The reward card on one plate; the pick-up's card, its header, Take and its note on another.
# Take stands right under the lone card, and its plate ends under Take, where the plate's
# lower part stood empty between them.
sheet(reward 505,470,2,2=312B46~10 770,470,2,2=2E2943~10 560,493,4,8=84768A~16 ${rewardchest}
  ${nocheatnote})
# The lone card's plate hides the backdrop's arch, whose stones showed beside it. Its heading
# "Your reward" says what happens and the card's title alone names it: no name in gold under
# the heading.
# The heading stands on the plate as on the pick-up's, which follows with the same plate, not
# over it; the plate ends above the floor's line, where it reached past it.
sheet(reward 590,130,100,14=FFFFFF~30 NOT 540,84,200,16=FFFFFF~30 560,84,160,22=FFD84A~40
  462,240,44,300=68615C~8 776,240,44,300=68615C~8 470,568,340,8=2C283B~6)
# A card whose face prints what it does has no "When activated:" copy of its line under it,
# between the card's foot and Take.
sheet(reward NOT 560,478,160,22=FFFFFF~40)
# The pick-up's plate ends under its note: Take stands under the card, the floor below the
# plate, where its bottom third stood empty.
# A fight's reward stands on the fight's wall, its torches lit either side of the plate, not
# on the map's bare bricks.
# Its header "Your reward" leaves the card's name to the card's title: no ": Broadsword" after it.
sheet(pickup 470,300,2,2=3A3450~10 810,450,2,2=2E2943~10 71,240,12,12=E09735~30
  1197,240,12,12=E09735~30 ${nocheatnote} NOT 440,600,20,20=312B47~10 NOT 715,140,40,18=FFFFFF~40)
# The pick-up's note "(add to Backpack)" has the plate's violet under it, where it sat on the
# plate's bottom frame.
# The fight wall's two banners are one house's red cloth, where the right one was blue for
# no side the fight had.
sheet(pickup 640,556,4,4=322B48~5 500,562,100,3=322B48~5 ${rewardchest} 1175,420,2,2=561F2D~12)
# The scorecard's last row solid, its panel's violet, and the Thief's second episode, not won,
# a dark slot, not a faint die on a see-through strip. The episode's boss is beaten in play,
# so neither it nor the unlocked Thief after it carries the cheat notice. The heroes' icons
# stand inside their rows: no gold of the Warrior's ring nor grey of a locked one's above its
# plate's top edge, where they stuck out. The Thief stands on a pool of light left and right
# of its shoes, as the finale's line-up stands, where its feet were on the bare dark boards.
sheet(scorecard 800,526,2,2=2E2943~10 512,239,2,2=27242E~10 ${nocheatnote}
  NOT 420,134,50,4=A7872B~20 NOT 420,273,50,4=5F626B~8)
# The row just played is framed as the others, its frame's dark rim at both ends, where a
# frameless pink strip stood; a line under the rows says what the dice are; the locked rows'
# "Locked" light and large, where it stood grey on the grey plate.
sheet(scorecard 412,163,3,10=2C283B~8 856,163,2,10=2C283B~8 500,591,280,6=E4DFF0~30
  530,318,60,12=E8E2F0~16)
# The rows stand apart, the stage showing between them, where they were packed; a locked
# row's heading says its line tells what unlocks it, where "Play a game as Thief" under
# "Locked" read as the record of the Thief's row above; "Next" up off the screen's foot.
sheet(scorecard 640,274,20,2=4F4045~12 600,290,100,10=E8E2F0~16 NOT 560,686,160,8=A57325~30)
# The last row's foot stands clear above the stage floor's edge, where it stood on the line.
# A locked hero's face stands back, its question mark a dim gold, where three bright copies of
# it read as the rows' subject.
sheet(scorecard 440,300,10,10=967B40~30 NOT 600,552,80,6=2F2944~6 NOT 430,290,30,40=F2C230~30)
# The unlocked hero is the screen's centrepiece: its hat high under the news, where a small
# figure left the stage bare, and its pool of light as wide as it has grown.
# The news reads as the display face's other titles, in small letters with a capital, the
# new contestant's name in gold under it, where both lines stood in white capitals.
sheet(unlocked 600,145,80,20=FFD54A~30 NOT 440,75,60,30=FFFFFF~30)
sheet(unlocked 590,240,60,20=2F6B4F~14 530,576,10,6=8F8568~20 748,576,10,6=8E8567~20
  ${nocheatnote})
# Either side of the unlocked hero a plate tells who it is, its description from its table and
# its health (left), and what its first fight starts it with (right), where one plate on the
# right left the stage's left wing empty; their lines a size larger than the face's own.
sheet(unlocked 790,330,4,4=3A3450~10 486,330,4,4=3A3450~10 300,405,60,14=FFE36A~40
  810,360,150,16=FFFFFF~40)
# The rule change's heading stands clear below the stage's valance, where its letters stood
# in the fringe's shadow. Its curtains hang loose: no gold of a tieback's cord beside the
# slots' panels nor of its tassel under the offered ones, where the panels cut them off.
sheet(rules 200,90,200,20=FFFFFF~30 NOT 200,60,200,22=FFFFFF~30 NOT 98,364,6,4=665214~16
  NOT 1071,460,5,5=493B18~16)
# Both headings on one line, where the offer's stood a line lower. The Random card's badge as
# large as a fighter's, the fighter's star a badge after its name, where it stood alone at the
# card's far side, on the corner rivet or over the icon's point; the first offered card's top
# on the slots' column's (its rim at y 150), the hint that a click chooses under them, where
# the offers stood 48 lower than the column, centred on it.
sheet(rules 850,94,180,14=FFFFFF~30 707,371,2,2=8E4FC8~16 713,353,2,2=8E4FC8~16
  897,207,4,4=8A8F99~16 780,479,180,10=F2E7CB~40 800,150,40,4=2C283B~10
  NOT 1176,237,14,30=8A8F99~16 1130,202,20,20=8A8F99~16)
# The offered cards are sized to their text, the names in the large display face (white high in
# the card), the card under the pointer lit pink; both columns stand between the curtains, none
# of a slot's grey on the left curtain.
sheet(rules 765,211,100,3=FFFFFF~30 700,165,100,20=F07AB8~30 NOT 60,200,150,300=4A4658~6)
# The later floors read as the plan: shorter plates than the floor the choice goes to, a rail
# joining each to the one above, where slabs as large as cards stood apart; the column's
# plates of one width, the later ones' rims under the first one's (x 238), where narrower
# plates read as misaligned.
sheet(rules 428,352,4,10=796D92~12 238,290,10,40=2B2835~10)
# A later floor's number reads at the slot's size in a light ink, where it stood small and
# faint, then dimmed to a grey.
sheet(rules 400,288,64,22=CCCBCE~16 400,288,64,22=E4DFEE~10)
# A later floor's plate says what waits there under its number, where the number stood alone
# on an empty bar; the lit offer is the dark card's family, its pink face inside the same rim,
# where it was a frameless pink slab; the column runs down to the stage's floor, the last
# floor's plate there, where the stage's lower part stood empty, its foot clear above the
# stage's edge (y 563), where it reached 555.
sheet(rules 320,322,200,10=BDB4D2~40 320,518,200,6=BDB4D2~40 656,250,6,40=2C283B~10
  300,526,20,6=272433~10 NOT 300,544,20,12=272433~10)
# The host's fight: the valance's bulbs shine along the top but none under her name, dice
# and health, which stand on it at the top right. Her words' box stands over the stage, her
# gown above it and its dark lining out of sight, neither beside nor under the box.
# Her name, dice and health stand on the foe's bronze-rimmed plate, its stone under the bar
# too, where they floated over the ceiling's lamp strip. The plate is closed on its right,
# stands clear of the lamp left of it and a gap below the innate strip's foot, where its
# right side was open, its left rim touched the lamp and its top the strip. Over her gown's
# top edge no fold's dark stroke, where its outer folds ran out past her waist as ghost
# stripes.
set(hostplate 736,50,3,60=7A5C1F~20 740,62,60,14=1A1420~40 742,118,200,5=1A1420~40
  953,50,3,60=7A5C1F~20)
set(hostplateclear 740,28,200,8=7A5C1F~20 712,36,14,90=7A5C1F~20)
# The host's gloves grip the truss from above at both sides, mirrored, whole inside the view,
# their purple sleeves reaching down to them from beside it (at the hero's turn, where the
# truss stands; none of their white in the side strips at mid height, where the screen's
# edges sliced a glove on each side).
set(trussgloves 20,265,30,12=F4F1EA~12 1230,265,30,12=F4F1EA~12 20,205,16,30=8E4FC8~12
  1244,205,16,30=8E4FC8~12)
# Her sleeves reach out from behind the curtain legs, in the shadow each leg casts beside its
# braid, where their lit purple ran up to the braid as if the view's edge cut them.
set(sleevesbehind 24,240,2,10=663B92~8 1254,240,2,10=663B92~8)
# Velvet curtain legs frame her stage at both sides of the view, whatever the camera: what the
# view's edges meet is her theatre, where her sleeves, the truss's ends and her leaning
# shoulder ran off the edges and read as cut off; none of her gown's purple on the right
# edge's rows beside her head (checked after a NOT).
set(drapes 2,300,12,200=992555~20 1266,300,12,200=992555~20)
set(hostcut 1264,30,16,160=623B89~16)
set(noslicedgloves 0,300,70,150=F4F1EA~12 1210,300,70,150=F4F1EA~12)
# No big white sparkle on the lamps' row, where one hung over the second lamp like a glitch:
# it glints on her gown. Her gloves grip the truss at her stage too, under the foot of her
# words' box and clear of it, where they gripped rig pieces cut by the edges; the truss runs low under
# her words' box, none of its chords beside the box's foot, where the box lay over it, and
# its lamps hang whole over the view's foot, their lenses clear of its last rows, where the
# edge cut them. Her plate hangs in a gap of the pennants about its middle, a pennant right
# of it, where the gap ran on past it; she floats with no shadow under her, where one lay on
# nothing. The contestants she greets stand in the stage's shadow behind the truss right of
# her words' box, where that half of the stage stood empty; her name's tab stands a gap
# clear of her portrait, the box's face between them, where it pressed against the rim.
# The six contestants' shadows each rimmed in its own colour (the Warrior red, the Robot cyan,
# the Jester gold), where all six stood in one lilac rim and read alike.
# Her halo's rings hang round her head, their top under her health plate's foot, where they
# rose past the pennants up under the plate. No empty dice tray shows through her words' box,
# its bronze foot under the box's, while the hero stands lowered off the stage.
sheet(finale 690,540,50,40=E0605A~40 860,540,80,40=6FD2EA~40 1150,530,60,40=F2C230~40
  ${hostplate} 700,590,30,30=1E1630~12 880,580,40,40=1E1630~12 162,493,6,4=3A344F~8
  20,665,30,12=F4F1EA~12 1230,665,30,12=F4F1EA~12
  20,628,20,20=8E4FC8~12 1240,628,20,20=8E4FC8~12 ${drapes} 600,698,80,6=FFF3B0~20 660,655,380,6=1B1A22~6
  1000,95,20,4=4A4468~10 NOT 660,600,380,46=1B1A22~6 540,446,200,8=463A4E~6
  ${noslicedgloves} 600,708,80,8=FFF3B0~20
  NOT 720,56,220,22=A0986F~25
  NOT 130,70,115,135=FFFFFF~20
  NOT 20,608,840,12=0C1135~14 NOT 868,480,140,90=7544A4~30 NOT 1100,345,130,25=8E4FC8~12
  ${hostplateclear} 859,148,7,4=564A58~8 700,128,36,16=856494~10 NOT 530,646,40,2=7A5C1F~20)
# The hero's turn, the camera down on the stage: the host leans in, her figure at the top
# right as her stage shows it (its gold star crown, her three eyes), where a top-hatted face
# floated, her shoulder and gown coming in from the view's right side under her chin, her arm
# reaching across to a glove raised toward the stage between her health plate and her head,
# where a face pressed into the corner read as cut off by the edge, and her
# gloves on both sides; her head, spikes and crown whole a gap under the view's top edge
# (none of her purple on the top rows), where the corner cut them and her gown's top;
# the top of the view, where her rule, the turn and her moves are read, shows the set, not
# her skirt nor her figure's foot under the rule's strip, and no hat's dark on the top rows.
# The gloves' fingertips end short of the cards' columns. The innate strip is slim round its
# line: the stage shows between its foot and the Enemy Moves plate, where the two touched;
# none of it on the top rows, which it touched. The switch
# card, alone in its column, stands as tall as the column and its member large over its
# button: the Warrior's face on the card's upper half, his greaves a gap over the button's
# rim. The party's count stands on its plate over the card, a gap of the stage clear of its
# title down to the truss, where the plate sat stacked on it, and apart from it, where it lay
# across the card's picture under its title; the button in the card's foot, none of the plate
# there, where the button crossed the card's middle over the count's plate.
set(hostleans 1140,35,25,20=F2C230~20 1140,98,45,10=FFF3B0~20 1235,110,40,40=623B89~12
  1000,80,40,40=F4F1EA~12)
set(hostwhole 1000,0,280,22=7D47B0~24)
# Her raised glove a clear gap right of her health plate, where its fingers almost touched it;
# her collar ends left of the curtain leg, which covers her cape alone (checked after a NOT).
set(hostclear 960,60,30,70=F4F1EA~12 1228,150,12,20=F07AB8~20)
sheet(finaleturn ${hostplate} ${hostleans} ${trussgloves} ${drapes} 786,208,14,6=3A3450~8
  876,340,30,10=F0C8A0~14 880,425,20,4=9AA6B8~10 792,496,4,8=DAB360~20
  NOT 786,300,14,6=3A3450~8 786,252,20,6=2F2944~16 786,238,200,12=2F2944~12 ${noslicedgloves}
  780,476,20,8=312B47~4 100,60,440,90=6A3E94~20 540,31,200,8=1B1A22~16 960,0,300,6=2A1A3A~6
  1000,0,250,25=2A1A3A~6 112,230,14,40=A5A0A7~12 400,4,300,3=3A363D~8
  1186,405,8,30=959097~12 ${hostplateclear} 540,27,160,2=393442~4 ${hostwhole} ${hostcut}
  ${hostclear} ${sleevesbehind})
# The Witch's board is the Warrior's: two columns of her spells from the band's left edge,
# right of her portrait frame, and the switch card alone and tall in the column where his
# stands, her face large on it, where her four columns pushed the grid out onto the frame's
# column, the frame down to a short box under the cards and her figure small in it. Her
# frame's gold rim runs from the Warrior's height, her face large in it. The host's gloves
# stay whole beside the board, none of their white in the strips between the gloves and the
# cards, the right one's yellow cuff clear of the card; no lamp of the truss peeks clipped
# between the cards.
# Her spells each in a colour of their own, Magic Missile blue, Hex purple, the Fireball's
# gold, where the whole hand was one mustard block.
sheet(finalewitch ${trussgloves} ${hostleans} 222,238,6,6=3765C3~20 20,490,4,60=7A5C1F~14
  86,515,6,6=7BC043~24 880,335,20,20=D8E8C8~16 490,230,6,30=864BBD~24 250,480,4,4=A48334~20
  NOT 120,225,20,10=3B6FD8~30
  80,360,10,200=F2C230~10 1246,340,6,140=F2C230~30 250,480,4,4=B3912D~8
  ${noslicedgloves} 96,180,80,280=F4F1EA~12
  1030,180,150,360=F4F1EA~12 1030,190,170,12=8E4FC8~12 340,255,40,40=FFF3B0~20
  630,255,30,40=FFF3B0~20 915,255,30,40=FFF3B0~20 ${hostwhole} ${hostclear}
  ${sleevesbehind})
# Her figure leans in at the top right while the party picks a fighter, her gloves on the
# truss, as at the hero's turn, none of her on the top rows' dark. The fighters to
# pick fill their cards: the Warrior's red coat and the Thief's green one right of their
# cards' middles, where small figures stood left of them. The row starts at the free width's
# left, past the previous arrow, where the Warrior's card stood in the middle with the left
# third of the stage empty.
sheet(party ${hostleans} ${drapes} 20,263,30,12=F4F1EA~12 1230,263,30,12=F4F1EA~12 255,330,10,20=89343B~16
  655,300,10,20=2F6B4F~16 ${fightgrip} NOT 960,0,300,6=2A1A3A~6 ${noslicedgloves} ${hostwhole}
  ${hostcut} ${hostclear})
# While the party picks, its count stands on the framed plate's violet, where it sat on a
# plain black box, and no Enemy Moves arrow floats above it. The turn's dice rest on their tray.
sheet(party 600,138,40,4=3A3450~8 ${dicetray} NOT 585,85,50,40=4970C6~30)
# The member just switched out says why in white on a red sash across the card in its button's
# place, reaching past the card's sides, a state, where a sunk plate the button's size read as a
# button to press; the words reach wider than "Select". It stands whole: its greaves show and no plate lies over its feet, where one cut
# the Warrior at the waist. The dice rolled for the turn have their label over them; the
# enemy's trait strip hangs clear of the window's top, its line larger (wider), where the
# strip pressed against the edge, and a margin under it, where it touched the top rows; its
# line larger, in the strip's middle, none of its letters on the strip's foot, where they
# hung low past it; its letters 16 pixels tall, reaching out to x 434 and 845, where 15-pixel
# ones ended at 450 and 830. The dice's label is as large as the game's notes, its letters reaching
# down to y 585 over the dice's tray, where they stood 11 pixels tall. The party plays the
# shipped tables, as the finale's run and its party viewer show them: the Warrior's four dice,
# where a test mod's three stood (and its 24 health on every card, where the viewer showed the
# Warrior's 51).
sheet(party 434,8,10,18=F2E24A~60 836,8,8,18=FFFFFF~40 185,406,14,16=FFFFFF~30 250,402,20,4=D8453B~20 114,420,4,10=94353A~16 240,350,20,10=9AA6B8~10 590,585,120,12=F2E7CB~40
  527,14,12,12=FFFFFF~60 520,10,320,2=FFFFFF~60 600,584,140,2=F2E7CB~40 840,610,20,20=FFFFFF~30
  NOT 400,1,300,3=3A363D~8 175,373,150,4=312B47~4 400,4,300,3=3A363D~8
  460,27,400,2=FFFFFF~60)
# A fight: the hero stands in its portrait frame, whose rim shows along the frame's left side
# and top, on the screen; the Frog is drawn large in the band right of the board, its head
# beside its health bar. "End Turn" under its arrow is a button's bright label, not a grey
# one. The sword and the shield below it have the wall between them, where their rims
# touched. The Frog stands on its shadow: the wall's bricks under the board's edge are
# darkened nowhere. It stands on a built stone pedestal down the band, whose lit lip runs
# under its feet to the right edge, where it stood over the cards in the corner: its top lit
# beside the Frog's feet, its cap's bronze band, and its base on the floor, where a flat grey
# box hung on the wall above the banner. The pedestal hides the wall's right torch, whose star
# showed between the board and the band; the left torch shows whole by the wall's edge, where
# the cards hid it. The plate behind its stats
# is framed all round left of the figure: the portrait's bronze runs along its left side,
# its top and its right side, and no gold line drops from it down the band beside the board.
# The plate ends under the health bar, its foot's rim where its lower half stood empty.
# Under the rule changes' bar "TURN 1" stands beside the flee flag, not under it, where a
# four-column board's first card starts. "Enemy Moves" and its arrow stand on a framed plate
# of the foe's plate's look, its left rim and top, where a bare arrow pointed at nothing.
# Before the arrow the plate shows the foe's coming cards in small, the Frog's one attack red
# (an orange shield's for the host), where the arrow stood alone on the stone. Under each small
# card its name in white ("Gnaw"), where the player had only a 30-pixel picture to go by.
# The arrow that lifts them onto the board stands on a small grey button pill, its gold rim
# right of the arrow's head, where the bare arrow read as a picture, not a button.
set(foecards 575,72,16,6=B03838~24 566,110,30,10=FFFFFF~40 636,88,3,6=79697E~16
  688,84,4,8=B59350~24)
sheet(fight 105,95,60,20=FFFFFF~40 14,520,12,180=7A5C1F~14
  40,480,100,6=7A5C1F~14 1100,113,40,20=5FA83A~16 1160,650,80,18=E0E0E0~20
  1040,235,230,1=827975~20 1245,230,20,4=86797A~10 1100,249,150,3=7A5C1F~14
  1100,545,150,10=665B60~10 808,60,1,1=7A5C1F~14 808,100,1,1=7A5C1F~14 900,25,1,1=7A5C1F~14
  1009,25,1,1=7A5C1F~14 1019,40,1,65=7A5C1F~14 850,111,100,2=7A5C1F~14
  531,60,1,40=7A5C1F~14 560,31,100,2=7A5C1F~14 ${foecards} 71,240,12,12=8C8661~20
  NOT 35,135,60,20=FFFFFF~40 1028,150,1,20=7A5C1F~14 1000,255,60,90=DF9635~40
  200,352,200,9=1B1A22~8 1000,138,60,2=4F4543~6)
# The fight's plate headings are as large as the cards' rules under them: the feet of
# "Enemy Moves"' E, the Frog's F and its dice count's 2, the Warrior's W and its 4 reach two
# rows below where the 16-pixel letters ended; the Robot's too, its name with no count.
set(headings 564,55,10,2=D3D2D4~12 818,49,10,2=FFFFFF~40 1003,49,12,2=FFFFFF~40
  237,589,14,2=FFFFFF~40)
# The rules' "?" die is 17 pixels tall with its outline, taller than the rules' capitals:
# its ink rim spans rows 280 to 296 beside the Rusty Sword's sword.
set(rulesdie 302,280,8,1=1B1A22~10 302,296,8,1=1B1A22~10)
# The Robot's fight: "TURN 1" beside the flee flag as on every fight, not above it; the Target
# plate stands clear of the counter's column, whose top rim it covered. The counter's target
# unit beside the plate is the jackpot zone's white, where all nine units were one grey.
# The limit gauge's empty track is a dark groove ticked in amber under its pale name, where an
# empty black pill stood and then an olive one; the hero's name stands clear of the hand's
# bottom edge, where it touched it. "End Turn" in a button's label face reaches left of where
# its small letters began. Beside the gauge's right end its charge of the charge it needs
# ("0/12") in the name's gold, where the bare name gave no hint that the bar fills.
sheet(fight 240,664,20,2=3D3631~10 256,650,3,8=7E632C~16 237,576,50,10=FFFFFF~40
  453,648,36,16=F2ED96~30
  1163,658,5,10=FFFFFF~40 NOT 237,565,50,5=FFFFFF~40 240,664,20,2=5F4E33~16)
# The castle's bunting hangs whole on every castle screen: a pale cord swags between the
# pennants, where lone triangles hung from the top edge with nothing between them. "TURN 1"
# stands 17 pixels tall, its letters' tops above where the 12-pixel ones began. End Turn's
# arrow and label stand on one plate, the blue of the game's button pills at both its ends,
# where a dark box in a bronze frame stood apart from every other button. The wall's left
# banner ends above the hero's portrait frame, where the frame covered its foot.
sheet(fight 120,14,16,14=B47C3C~30 97,96,70,2=D8D8D8~30 1143,630,4,20=404589~16
  1255,630,4,20=41468A~16
  ${headings} 400,589,30,2=FFFFFF~40 ${rulesdie} NOT 60,462,60,12=57202D~14)
# Its pair of columns stands packed over the dice tray, the Spare Battery's green and the
# Calculate card's grey where the band's middle column stood empty (x 462 to 760) and read as
# a card gone missing; the Laser Pointer's pale red beam moved with its card. The counter's
# empty units carry their counts in white on a dark face, where dark counts stood faint on
# mid grey. The column's rounded top stands clear over the top "9" pill (its dark at y 231 to
# 246, its full width at 231, where the narrowing rim stood close over the pill and read as
# cutting it).
sheet(robotfight 105,95,60,20=FFFFFF~40 531,60,1,40=7A5C1F~14 753,255,14,4=F4F1EA~24
  753,241,14,6=1B1A22~6 745,231,30,3=1B1A1F~8 579,186,14,12=FF9A9A~24 600,440,4,4=4CAF50~16 700,440,20,20=5A5A6B~12
  755,300,18,130=FFFFFF~24 ${headings}
  NOT 35,40,60,15=FFFFFF~40 800,250,6,30=F4F1EA~10 753,245,14,4=F4F1EA~24)
# The Frog's pedestal is a whole shape: its right side stands in from the stage's edge, the
# wall's shaded bricks beyond it, where its stone ran on off the screen as a flat block. The
# cards' faces carry no pale oval among their slots (the Rusty Sword's red where it sat). The
# Iron Shield's "MAX 4" stands on its slot's tag.
sheet(fight 1262,300,14,240=2E3142~16 230,199,14,6=D8453B~30 262,478,40,2=433032~14)
# A slot's condition ("MAX 4", "MIN 4", "MAX 3") hangs on a dark tag from the slot's foot, on
# every card the same way, where the bare word floated between the slot and the rules and read
# as belonging to neither: the Iron Shield's above, the deck's Confetti and Pie below.
set(slottags 102,347,48,2=314039~10 738,347,56,2=3A2630~14)
# The board reads as one block: its columns end on one foot line over the hero's name, the
# lone Combat Roll and the tall Warrior Rally as low as the shield, where they stopped short
# of it; at the finale's four columns the tall Cauldron and the switch card end there too,
# clear under the host, whose foot the switch card's top touched.
# The place over the lone Combat Roll holds a dark riveted plate of a card's shape, solid over
# the wall's arch, where a see-through grey plate let the arch's stones show and read as a
# missing picture.
sheet(fight 580,538,80,6=3D7646~16 870,538,60,6=606072~8 ${dicetray} 560,250,80,4=2A2830~8
  600,165,60,20=2A2830~8)
# The Iron Shield's "MAX 4" tag starts a few pixels under its slot's frame, the frame's foot
# whole above it, where the tag's top covered the rim. The limit gauge's ticks stop short of
# its name, none between the name's end and the bar's last tick, where they ran through and
# behind the letters; its charge stands on a dark tab run out from the bar's right end, where
# it floated beside it. Enemy Moves' "Gnaw" reaches as low as 15-pixel letters, where it
# stood in 13-pixel ones.
sheet(fight 447,664,40,2=1E1C23~6 560,122,46,2=FFFFFF~40
  NOT 264,453,56,2=523930~12 400,648,8,10=7E632C~16)
# Enemy Moves' small card is large enough to read its picture, about 40 pixels across: its
# red face reaches from x 566 to 602, where a 28-pixel card stood in the plate's middle.
sheet(fight 566,78,2,12=AA3737~16 601,78,2,12=AA3737~16)
# Each spell its own picture: Magic Missile's blue bolt, both Hexes' eye and the Fireball's
# flame, where all showed the one purple spellbook. The Witch's switch card has its count on
# the plate over it, as the Warrior's, not over her picture.
sheet(finalewitch 350,210,30,30=6BCCF4~24 652,208,10,8=F5EED9~16 652,421,10,8=F5EED9~16
  362,425,20,20=F5A030~30 786,208,14,6=3A3450~8 NOT 830,300,30,50=3A3450~8)
# The Robot's narrower board leaves the Frog where the Warrior's fight has it: its plate's
# bronze rim at the same x, its head beside the bar, where the plate and the Frog moved left.
sheet(robotfight 808,60,1,1=7A5C1F~14 808,100,1,1=7A5C1F~14 1019,40,1,65=7A5C1F~14
  1100,113,40,20=5FA83A~16)
# Character select: both ropes of each sign show beside the buttons over the signs.
sheet(select 1126,58,8,8=6B4A2B~12 862,58,8,8=6B4A2B~12 406,58,8,8=6B4A2B~12
  140,58,8,8=6B4A2B~12)
# Character select's episodes sign: the plaques of a grid, the won first one's gold frame,
# the open second one's wood and the locked sixth one's grey, where the sign showed boxes and
# dice on its cream.
sheet(select 840,270,2,8=C89212~16 1045,275,8,8=8A5528~12 1100,465,8,8=5C5C66~10)
# A locked contestant's sign: its six plaques dark locked plates, where their places stood carved
# as empty cream boxes. What unlocks it stands on the game's framed plate, its heading in gold,
# where a black box in a thin grey frame was; the plate stands clear under the figure's feet,
# its rim's ink from y 620, where its top edge touched them at y 607.
sheet(selectjester 880,260,40,10=5C5C66~10 1100,440,30,20=5C5C66~10 440,652,30,12=2E2943~10
  600,632,120,18=FFD84A~40 NOT 436,625,400,2=DDDDDD~20 NOT 600,605,80,8=2C283B~8)
# The left sign keeps the locked contestant's secrets: the unknown face above "Locked
# Contestant", none of its cards' lines and no difficulty stars, where they told all under a
# title that said it was locked; no lone lock under the title repeating it.
sheet(selectjester 230,225,20,10=7E5977~30
  NOT 200,349,150,12=6B3A14~24 NOT 190,455,170,30=E8B830~40 NOT 262,372,30,30=C79F2D~30)
# A red ribbon is tied across the episodes' middle row under its levels and locks, "Locked" on
# it, where a grey plate hid the row whole; the left sign's foot keeps its difficulty a secret,
# "???" under "Difficulty:", drawn up under the name where a dead band parted them; what unlocks
# it is headed at a label's size, where it read 11 pixels.
sheet(selectjester 1040,350,40,6=B8263A~12 940,358,20,12=F2C230~30 980,360,60,12=FFF1D6~30
  262,431,30,18=AD7133~30 520,652,240,4=FFD84A~40 NOT 1068,440,20,20=F2C230~30)
# The locked contestant stands as a dark silhouette lit along its edge, a gold question mark on
# its head, where a grey mannequin with a face read as a stand-in; its portrait the same bust
# in a lit violet medallion, where it was grey. The secret that unlocks it reads large and
# gold, where a small grey "???" read as a missing line.
sheet(selectjester 560,470,20,20=2A2046~10 240,228,6,6=7E5977~24 622,666,30,12=FFD84A~30)
# The contestant stands on the boards, its boots down on the stage's floor where they ended
# above it; the cursor's brackets frame the first portrait from its top left, where they sat
# lower and right of it; the difficulty is rated on five stars, the ones not earned dim; the
# left arrow stands in from the screen's edge as the right one does; the plaques' titles in
# the readable face, "Warming Up" reaching further right than its 13 pixel letters did.
# "Difficulty:" in the display face, its letters reaching down to y 440 where they stood 12
# pixels, the sign's smallest; a won plaque's star a rim's width in from its corner, none of its
# ink near the frame's top or right side, where it nearly touched them.
sheet(select 560,570,60,8=1B1A22~10 462,75,12,4=2A292C~12 235,462,20,16=F6DD9D~10
  950,264,6,12=FFF1D6~30 236,440,90,2=B8263A~40 NOT 8,370,8,40=D8453B~30
  NOT 977,224,8,10=1B1A22~16 NOT 950,215,30,5=1B1A22~16)
# A plaque's title stands centred in its room under the number's row, where it sat at the top
# left over an empty lower half; its level stands 15 pixels, down to y 235, where it read 10.
sheet(select 880,266,60,8=FFF1D6~30 851,233,2,3=FFF1D6~40 NOT 850,250,20,10=FFF1D6~30)
# A credits page of few names sets them in two columns, the first voice at the left, and
# under them the player's season in figures, where one column stood over a bare stage.
# Its voices' monsters stand large left of their lines: the host's purple reaches far left of
# where a small one stood.
# The season's figures start right under its panel's rule, where an empty band stood between.
sheet(creditsseason 430,253,80,12=FFFFFF~40 560,380,160,16=FFFFFF~40 325,242,20,10=8E4FC8~12)
# The page arrows share one look: "previous" in the gold of "next", where it stood red.
# A season played to its end adds its won finale in a third line, apart from the contestants'
# episodes, where their figure counted the finale in and no line told it. The loud bird's
# shout ends inside its picture: no stroke cut off by the picture's left edge at its beak.
sheet(creditsseason 55,620,30,6=BD9D4C~20 1170,620,30,6=BD9D4C~20 600,470,80,12=FFFFFF~40
  NOT 668,226,4,14=FFFFFF~60)
# The team's heroes stand large beside their lines, rows apart: the Warrior's greaves low
# beside his line, where a small figure ended above it. Each stands on its soft shadow, the
# Warrior's darkening the stage beside his shoes, where they floated; the last row's Thief
# stands on the stage's floor in his shadow, where the heroes ended above it at 110 pixels
# and the floor lay bare.
sheet(credits 340,262,24,6=9AA6B8~12 345,293,20,3=2D2436~4 325,595,40,3=211E27~3)
# The page's heading reads as a page title, wider than the small one it was, and the roles
# over the names are set larger, their letters reaching higher.
sheet(credits 560,112,20,20=FFFFFF~40 420,216,190,2=FFFFFF~40)
# The map's nodes float clear of its ground: the ground's brown runs along under the bottom
# row, none of it beside the bottom node's plate, which stood on the strip.
sheet(map 600,622,160,8=67572F~20 NOT 530,580,120,20=65552E~14)
# The slanted path pieces join their spots, their gold reaching the pads' rims at both ends,
# where short bars stopped short of them; the trapdoor's lid carries a gold arrow down, where
# a bare brown oval read as a barrel. The lid lies in its node's pad, its arrow on the pad's
# middle, where it floated over the pad: none of its brown above the pad.
sheet(map 360,137,4,4=F2C230~24 437,97,4,4=F2C230~24 1073,260,4,4=F2C230~24
  1113,230,8,12=F2C230~24 NOT 1095,180,40,12=8B5A32~30)
# The floor reached is a light violet star on the bar's black, where a dark purple one hid.
# Under the stars the line says of how many floors: "Floor 1 of 6", where "Floor 1" left the
# row's length to guess (a shop's run of two floors showed two stars); in the shop and the
# trading post of a run with rule changes the level stands left, beside the portrait, as on
# the map, where it moved to the middle off the map.
set(floorcount 1180,686,10,12=FFFFFF~40)
set(levelleft 160,660,50,10=FFFFFF~40 NOT 560,655,130,45=FFFFFF~40)
# The shop stands on its node's middle, the pad's green showing under its counter, as the
# chests sit on theirs, where the stall covered the whole pad.
sheet(map 1050,655,10,10=C49BFF~20 ${floorcount} 775,252,50,6=2D632D~24)
# The backpack says what it is for on a panel above the equipped grid, where the floor's
# scenery stood bare until a card was pointed at.
sheet(backpack 760,110,20,10=2E2943~12)
# A fresh run's backpack reads as a bag with room: stitched leather between its cells, where
# a grey slab stood, and the equipped grid's first open cell telling in cream what a card
# dropped there does. The equipped grid has room under the guide: it stands higher, clear
# above the status bar, with none of its rim along the ground's foot, where it sat squeezed
# on the bar.
sheet(backpack 300,505,20,2=74482A~14 1060,421,100,30=EAD3A4~24 820,390,30,10=AF3633~30
  NOT 850,596,250,6=1B1A22~10)
# The open cells fade into the leather, where twenty sunk wells drew the eye from the cards;
# the guide's lines all white, where the first stood white and the rest grey.
sheet(backpack 300,250,2,2=755038~6 860,180,240,10=FFFFFF~16)
# The empty backpack says so once across its middle, in cream, its cells all quiet, where
# its first cell alone hinted at a drop; each count "0 / 20", "3 / 6" stands right after its
# heading's last letter, not at the grid's far corner. The guide spans the equipped panel
# edge to edge, none of its violet past either side; the cell's hint keeps clear of its
# well's right edge, which its letters touched.
# The empty backpack's two lines stand on a plate of their own (its violet at both ends of
# the line), where the cells' stitched seams ran through the letters; every open equipped
# cell says "Drop a card here", where the first alone did and the others stood blank; a
# tile's name reads larger, "Rusty Sword" from x 788, where it began at 796.
sheet(backpack 270,338,220,10=EAD3A4~24 452,60,36,12=E8E2F0~24 1040,330,30,12=E8E2F0~24
  245,355,2,2=2C283B~6 508,355,2,2=2C283B~6 950,515,50,30=EAD3A4~24
  1085,515,50,30=EAD3A4~24 788,448,4,10=FFFFFF~30
  NOT 130,150,90,30=EAD3A4~24 NOT 590,60,50,12=E8E2F0~24 NOT 740,150,20,20=2E2943~12
  NOT 1190,150,20,20=2E2943~12 NOT 1155,405,10,60=EAD3A4~30)
include(${CMAKE_CURRENT_LIST_DIR}/SheetModsAndEditor.cmake)
# The options' sliders filled in the game's gold, where grey bars stood; the panel a modal in
# the screen's middle, both its sides' violet the same distance in, where it stood right of
# the title's logo; the title's menu and logo hidden under it, where its buttons showed
# through the dimming and the logo's first letters peeked out left of the panel.
sheet(options 640,118,40,6=F2B640~30 316,250,6,6=3A3450~10 958,250,6,6=37314B~10
  NOT 1025,495,45,20=333333~12 NOT 155,125,20,20=32270E~5)
# A full slider reads as one: its knob stands flush at the groove's end, its cream to x 803 and
# none of the dark groove past it, where the groove ran on a knob's width beyond it and the bar
# never looked full. Mods in the corner buttons' violet, not red; the version line
# in the bottom corner, off the top edge it pressed against, a quiet grey line, not bold white.
# The pace's slider shows its name past its end as the volumes their figures, where only its
# label named it.
# A full slider's knob stands at its groove's end, where it stopped a knob's width short of it;
# the version line a little over a note's size in a light lilac, reaching further left than
# its 15 pixel grey letters did, not bold white.
sheet(options 802,113,2,10=FFF1D6~16 60,55,20,10=6E5D74~16 1060,676,190,14=A79FB6~20
  826,345,75,16=FFFFFF~30 800,111,4,4=FFF1D6~16 1012,676,16,16=E4DEEE~12
  NOT 1008,672,240,26=FFFFFF~12 NOT 1008,8,240,20=FFFFFF~40 NOT 806,93,14,40=2A2433~6)
# The way to the settings is one of the game's buttons, its gold rim over a blue plate, where
# its words stood on a bare dark box.
# The cast stands on one floor line, the Warrior's: the shadowed figures' feet down at y 595
# with his, none below it, where they stood 17 pixels higher; they spread out toward the menu,
# the last one's at x 810, where the row ended at x 800, and leave a clear gap before the
# menu's board from x 927, where the last stood 35 pixels from it.
sheet(title 40,6,160,4=FADA84~25 40,20,40,20=595E9D~16 80,593,60,3=1B1A22~24
  235,593,55,3=1B1A22~24 810,593,40,3=1B1A22~24 NOT 235,599,690,4=1B1A22~24)
# Played, each figure's shoes on that line, where they bobbed between y 590 and 598.
sheet(titleplayed 80,593,60,3=1B1A22~24 235,593,55,3=1B1A22~24 360,593,55,3=1B1A22~24
  510,593,60,3=1B1A22~24 655,593,55,3=1B1A22~24 810,593,40,3=1B1A22~24
  NOT 866,470,60,125=2F6B4F~10)
# No pale starburst and sword behind the hero's sign, cut off by its corner. Its lines in dark
# inks on the cream, the description darkest, where they stood in a light brown.
sheet(select 199,222,160,16=3B2414~30 196,350,180,40=6B3A14~24 NOT 40,100,50,60=8B9A92~20)
# The contestants' portraits stand apart, the backdrop between two neighbours' rims, and the
# chosen one's gold brackets end inside its own step, where the rims touched and the brackets
# lay over the next portrait.
sheet(select NOT 577,100,5,10=242227~16 NOT 525,72,6,70=F4C20C~40)
sheet(finaledoor NOT 40,100,50,60=B3898C~20)
# The new mod's boxes have the toggle boxes' dark well in a rim, the first with a light
# caret, where grey and then cream boxes stood; the text boxes one width (the title's ends where
# the author's does) and the guide in a well from the form's top, where it floated mid-board.
sheet(modsnew 60,280,200,20=2E2640~10 58,200,6,16=F4F0FA~30 697,533,18,18=9A6434~12
  699,540,14,10=F2B640~12 681,230,1,60=1B1A22~12 NOT 470,352,80,3=9A6434~16)
# Beside the form, where the board stood empty, the folder Create! makes in the guide's ink,
# then the files it starts with.
sheet(modsnew 871,297,150,10=C8C0D8~20 NOT 871,297,150,10=FFE08A~30)
# The guide's well runs down to the licences it names, ticked at its foot (its rim at y 612,
# level with Create!'s foot), where it ended under its last line and left the column's foot
# bare; its sentences fill its width (the second line to x 1170), where even lines broke them
# mid-well as if by hand.
sheet(modsnew 900,612,300,2=1B1A22~12 1228,460,1,80=1B1A22~12 1110,235,60,10=DCD6EA~30)
# The guide in a larger type, its short paragraphs apart ("INSTRUCTIONS.TXT in the folder
# tells the rest." past x 1060), where dense lines of the boards' small text ran. The form one
# grid: the version's box as wide as the others (its rim at x 645), where it was a button
# wide.
sheet(modsnew 1060,420,25,14=DCD6EA~30 645,515,3,14=1B1A22~12)
# Its text boxes are sunk wells: a thick rim in the plates' ink (at x 52) round an ink line (at
# x 55) round the well, where a thin orange outline stood and then a wooden rim read as a third
# frame beside the plates.
sheet(modsnew 55,285,1,6=1A1410~10 52,300,1,1=1B1A22~12)
# Each box as wide as its value needs, the guide's plain sentences in a column of their own
# beside them, where boxes ran across the form and "0.0.0" stood in black.
sheet(modsnew 696,355,200,12=DCD6EA~20 NOT 600,195,100,25=F6E7C8~10 58,518,40,12=2A1E14~40)
# Two columns: the text boxes run to the guide's column (the author's rim at x 640), where
# they ended at x 453, their hints in a dim ink; the licences to tick in the right column
# under the guide, where the board stood empty.
# Create!, waiting for an id, on the game's grey plate, where its own green darkened looked
# as if it might be pressed; on the form under its last box (at x 500), where it stood alone
# in the page's corner.
sheet(modsnew 640,290,6,28=1B1A22~16 58,292,80,20=8E86A6~6 500,576,1,1=5D5B5F~10)
# A box's value, the version it starts with too, in the letters' bright ink and its hint dim,
# where "0.0.0" stood in the hints' grey and read as one; each well shaded under its top edge,
# where its face was flat; the labels 15 px ("Mod ID (folder name)" past x 196), where 14.
sheet(modsnew 58,518,40,12=F4F0FA~16 300,276,1,1=1E1830~4 196,162,8,20=FFFFFF~30
  NOT 58,292,80,20=C2BAD6~16)
# The finale's door: the party behind it on the right sign's plaques, where the stage stood
# empty. The host's icon is a medallion like the heroes', its red face above her star's
# side, where she stood bare on the backdrop.
sheet(finaledoor 1045,275,8,8=8A5528~12 960,272,8,8=8A5528~12 808,84,8,2=7C3233~14)
# An episode's tooltip hangs under the sign's foot, where it covers no plaque's line, centred
# under the pointed plaque's column; clear of the contestant, and no gold bar lies on the sign's
# foot apart from it. Its title in the display face, its letters reaching down to y 547 where
# they stood 12 tall.
sheet(selectwon 825,570,15,15=2E2943~10 852,553,120,2=FFFFFF~40 NOT 850,512,120,3=F2C230~30
  NOT 1045,575,20,15=312B47~8 NOT 660,355,20,10=2F2A44~10)
# The tooltip stands a band of stage below the sign's foot, where its top ran into the sign's
# rim; its tally in the notes' size, its letters reaching down to y 571, where they stood
# 14 pixels.
sheet(selectwon 850,520,120,4=5D6F5A~16 860,570,120,2=FFFFFF~40)
# The Warrior faces the crowd with his round shield on his arm, its gold boss at his side,
# where he stood turned aside and the shield was hidden. The plates over the signs hang on
# wooden battens tied across the signs' ropes, where the ropes ran down past plates floating
# between them; Start stands close under the contestant's feet, where a dead band lay.
sheet(select 530,480,6,6=F2C230~40 518,470,8,8=9AA6B8~30 155,60,20,4=9A6434~16
  395,60,8,4=9A6434~16 880,60,20,4=9A6434~16 1118,60,8,4=9A6434~16 600,618,80,4=A9616C~30
  NOT 600,664,80,2=752D3A~12)
# A pointed door's description and rules stand on a solid panel across the stage's foot,
# where the floor's lines ran through them; under the first door it stands as near the door's
# middle as a margin from the screen's edge lets it, where it hung from the door's left edge
# out to x 480. The won episode's stats title is in the display face, its letters reaching
# down to y 256 where they stood 11 tall. The open door's knob stays on its swung leaf, where
# a whole knob stood past the leaf's edge over the starry opening.
sheet(doorwon 340,590,30,20=2E2943~10 40,600,25,30=3A3450~8 110,255,100,2=FFFFFF~40
  NOT 0,600,10,30=3A3450~8 NOT 420,600,40,30=3A3450~8 NOT 112,455,6,12=F2C230~30)
# A door's tooltip and panel carry no gold bar of their own apart from them, where a bar lay on
# the stats box's foot and another over the panel's top.
sheet(doorwon NOT 100,300,120,2=F2C230~30 NOT 100,568,120,2=F2C230~30)
# The open door's plate hangs from the opening's top on cords and its die from the plate, where
# both floated in the night; the panel under the first door keeps the back button's margin from
# the screen's edge, where it stood 18 pixels from it.
sheet(doorwon 120,342,1,4=C89212~30 160,426,1,4=C89212~30 NOT 20,600,10,30=3A3450~8)
sheet(doorlocked NOT 662,568,130,2=F2C230~30)
# The doors' "Episodes" board hangs on its chains below the window's top, the valance's red
# above it, and nothing of a box touches the board's foot, where the board's top edge sat on
# the window's top and the tooltip touched it.
sheet(doorlocked 484,10,4,8=191820~20 NOT 600,8,80,14=F2E7CB~25 NOT 620,186,220,9=342D40~14)
# The finale's line-up: the six heroes in one row on the boards between the side curtains,
# the Witch's robe purple and the Jester's coat red in the half dark beside the lit one, where
# the two stood on the curtains, then dimmed to mud; the lit Inventor's orange coat in full
# light. They stand large, the Witch's hat band and the Robot's antenna up in the stage's
# middle band, where small figures left it bare over the bottom third. Under each, its name
# on a plate (the Witch's and the Jester's white), and under the title the prompt, where
# nothing said what to do. The lit Inventor's plate stands in a gold rim, where only its
# name's colour told it; the title starts below the ceiling's bulb row, none of its gold over
# it, and the row's bulbs run on over the middle, where they stopped from x 400 to 880.
# The title and its prompt stand low over the heroes' heads, the ceiling's lamps and beams
# above them, where a dark band lay between the prompt and the heroes; the plates are one
# width, the Thief's and the Jester's as wide as the Warrior's, where each was as wide as its
# name.
sheet(finalehero 294,505,6,6=502E7C~14 980,505,8,4=983231~16 700,515,20,8=C8742A~20
  300,440,2,2=598637~16 848,416,2,4=9E2F31~20
  280,638,40,14=FFFFFF~40 960,638,50,14=FFFFFF~40 560,292,160,16=FFFFFF~40
  560,180,160,20=FBE16A~40 386,640,4,10=2C283B~8 1040,640,3,10=2C283B~8
  645,628,8,30=F2C230~20 453,42,3,3=646046~20 560,42,3,3=646046~20
  NOT 130,638,40,20=3F2561~10 NOT 140,520,20,20=522F7F~14 NOT 480,30,330,30=FBE16A~30)
# The title stands large in the curtain's upper half, its gold at y 180, where it stood small
# at y 235 under a bare band; each hero stands on a pool of its own, the boards dark between
# the Witch's and the Thief's, where the pools ran together into one band across the stage.
sheet(finalehero 560,180,160,20=FBE16A~40 NOT 362,574,16,8=618A82~40)
# The beaten Frog joins the party standing on the wall's boards in the arch, its green legs at
# the floor's line, not hung in the air over the arch's top.
# The Frog's pale throat is whole between its legs, one flat tone inside its body's outline,
# where it hung past the outline's lower left with a grey band that read as the wall
# showing through.
sheet(recruit 580,522,130,10=4A9030~45 596,512,4,16=B7CF77~10 NOT 420,200,150,100=5AAA3A~45
  NOT 550,508,50,24=7F8B60~6)
# The cutscenes use the stage: the speaker's words in a box over its middle, where the host's
# box sat low between the figures, and the finale's host large on the boards left of the
# middle, where she stood small at the right.
# The box points at who speaks: its tail, the panel's dark, runs down to the Jester's cap at
# the right and to the host's star below, over the stage's spotlit boards. The Jester's box
# opens over his cap, a short tail between them, where it stood in the middle, far off, its
# tail reaching across the stage. The Jester's shoes stand on the boards' back half, where
# they were down in the dark before the stage; his spotlight hangs under the valance, none
# of its light on it; once his lines are typed a gold arrow bobs in the box's corner, where
# nothing said a click goes on; the words at 16 px, the box wider for them. The host's name
# tag is gold as in her fight, not teal.
# A speaker alone on the stage stands in its middle, the host's box's tail over the middle,
# where each stood off to a side of an empty stage; the name's tab stands astride the box's
# top edge over its middle, above who speaks, where it sat squeezed into the box's top left
# corner.
# The hero a line announces ("Tonight: the Warrior!") is on the stage as it is said, his
# armour left of the middle, where the Jester announced him to an empty stage; the Jester
# stands at his place on the right, his box over him.
sheet(cutscene 790,150,200,45=FFFFFF~40 897,248,6,6=322D42~8 870,595,40,12=9C7F2A~16
  1015,202,16,18=F2C230~20 1038,160,4,20=2B2639~6 866,100,4,4=645409~16
  515,465,10,10=737C8A~16
  NOT 796,490,220,50=FFFFFF~40 NOT 796,230,220,45=FFFFFF~40 NOT 870,660,40,12=9C7F2A~16
  NOT 630,12,10,10=643F3B~6)
# The host's lines stand as far from the box's right side as from its left, where
# "backstage." ran up to the frame.
sheet(finalecutscene 450,600,200,30=8F4FC8~50 637,380,6,6=332D43~8 594,228,4,4=625309~16
  NOT 594,228,4,4=174D66~16 NOT 782,276,22,45=FFFFFF~60)
# The challenges' panel hides the back wall under it: no brown of a poster behind it pokes out
# below its foot.
# All eight cards fit on the screen: no slider's gold grip above them. Each card's "???" reads
# white and large, where it stood 9 pixels tall in faded grey; "New!" stands above the card's
# rim, clear of it. "Challenge" and "Reward" read as headings, wider than the 11 pixel ones.
sheet(challenges 750,428,240,8=7F727E~30 280,606,20,10=FFFFFF~30 597,173,10,16=E8E4F0~40
  674,173,10,16=E8E4F0~40 600,268,70,10=FFFFFF~30 NOT 750,428,240,8=8A5A2A~40
  127,520,2,2=E9A93A~30 520,556,40,8=FFFFFF~30)
# The rewards read as a row of cards: each locked one on a solid face with its lock in the
# corner, where faint outlines stood on the floor. The panel spans the bunting, clear of the
# Back button's side. The selected card alone is lit: the one waiting to be collected shows
# its star and gold word under its "New!", with no gold ring vying with the selection's pink;
# the raised card's lock stands inside its rounded corner, where it sat on it.
sheet(challenges 245,580,8,8=29394B~8 320,531,14,14=F2C230~30 NOT 198,150,8,150=2C283B~6
  506,576,4,60=FFD84A~30 193,523,5,12=1B1A22~20)
# The deck's first card chosen at the left in a gold frame, the row filling the screen, where
# it stood in the middle with the left third empty. Four cards stand a narrow gutter apart
# (the second's green at x 440, where a half-card gutter showed the jungle), and the slider
# runs clear above the floor's seam: no rail along y 548, where it lay on the seam.
# Every card's face has one structure: the Pie's picture over its slot, where it stood beside.
# The gold frame sits tight on the chosen card's rim, where it stood within 18 pixels of the
# screen's edge.
sheet(deck 66,280,2,60=FFD84A~40 280,310,10,10=4CAF50~25 ${viewergrip} ${viewercounter}
  454,310,10,10=4CAF50~25 778,238,20,8=F5EED9~16 NOT 600,548,1,3=1A1620~16
  NOT 0,270,24,60=FFD84A~40)
# The row keeps a margin at both sides, the chosen card's frame from x 66, where the row ran
# out to 28 pixels of the edges; the arrows stand in the margins clear under the cards' feet,
# where they sat under the first and last card's corners; the title on the game's violet
# plate, as other screens' headings stand, where it stood bare on the backdrop.
set(viewerrow 66,280,2,60=FFD84A~40 40,529,10,3=BFA337~20 590,44,40,6=3A3450~10)
sheet(deck ${viewerrow})
sheet(finaleparty ${viewerrow})
# The finale's first floor, its party on the show's red stage curtains, not a dungeon's wall
# (left of the first card, whose grey rim matches the wall's).
sheet(finaleparty 20,200,40,40=783B42~30 ${viewergrip} ${viewercounter}
  NOT 20,200,70,300=3A3E58~10)
# The party bar names its member once, beside the portrait: nothing over the health bar,
# where the name stood a second time. The viewer's counter tells the party's size: the bar
# gives no "fighters remaining" line under it, where both said it.
# The bar keeps the map's layout on every screen of the run: its health bar from x 318 to 512
# and the dice at its right end under it, on the deck and the finale's party as on the map,
# where the deck's bar started at 265 and the party's stood low with its dice over it; the
# deck's level beside the portrait, where it moved to the bar's middle.
set(hudbar 490,664,8,8=99333A~16 476,688,10,10=F4F1EA~30)
# The member beside the portrait is named as the cards name it, "The Warrior" out to x 248,
# where the bar said "Warrior" over cards titled "The Warrior".
sheet(finaleparty ${hudbar} 238,672,10,14=FFFFFF~40 NOT 262,650,56,16=FFFFFF~40
  540,682,180,14=FFFFFF~40)
sheet(deck ${hudbar} ${levelleft})
sheet(map ${hudbar})
# The party's cards are their members' pictures: the Warrior's red coat right of the card's
# middle and the Thief's green one there on the next card, where small figures stood left of
# it; the next card's title plate on the first one's top line, where it hung a row lower. The
# row fills the screen from the left, the chosen Warrior first in a gold frame, where it
# stood in the middle with the left third empty. The members stand tall down to just over
# their health bars low on the cards, the Thief's shoes at y 400, where small figures stood in
# the upper half over an empty grey lower one.
sheet(finaleparty 205,295,10,20=89343B~16 499,305,10,20=2F6B4F~16 454,178,40,4=332E3D~12
  66,280,2,60=FFD84A~40 489,380,10,8=1B1A22~14 155,424,10,8=E0413B~20)
# The doors not won show the dice their wins earn, a light grey in their slots that stands
# out on the brown leaves, where dark grey dice sank into them; not white as a won one, nor
# black squares. Each door's die or lock stands in the middle of its leaf, not in its top-left
# corner, and a won door's die in the middle of its opening.
sheet(doors 330,434,30,20=AAA7A6~12 517,434,30,20=AAA7A6~12 150,444,20,10=F4F1EA~20
  718,444,20,14=F0C040~40 906,444,20,14=F0C040~40 1096,444,20,14=F0C040~40
  NOT 120,349,30,25=F4F1EA~20 NOT 330,434,30,20=F4F1EA~20)
sheet(doorwon 150,444,20,10=F4F1EA~20)
# The doors stand on the stage's boards, a leaf's foot low by the front edge, where they
# floated with the backdrop under them; the back button hangs under the valance's lights,
# where it covered them.
sheet(doors 300,540,8,8=743934~12 128,38,10,10=D1C790~24)
# The hovered door's panel stands under it, as wide as its lines, where a full-width panel
# named no door; the won episode's stats hang on the door's top, and its description and rules start on one row.
# A lock's panel is its door's width, its lines wrapped in it, where it ran 110 pixels past the
# door on either side.
sheet(doorlocked NOT 50,600,20,20=312B47~8 NOT 1200,600,20,20=312B47~8
  NOT 570,610,60,30=302A45~6 NOT 830,610,60,30=302A45~6)
sheet(doorwon 100,296,4,4=392D43~10 58,619,190,1=FFFFFF~40 305,619,100,1=FFFFFF~40)
# The language list's CJK names stand on the Latin names' baseline: no ink of theirs below it.
# The window modes are one choice: a gold diamond in the chosen box, where a tick stood.
sheet(language 557,489,3,3=F2B640~12 NOT 562,485,3,2=F2B640~40)
sheet(language 684,274,46,5=FFFFFF~60 309,151,20,20=9A6434~12 311,153,14,14=F2B640~12
  NOT 684,288,46,3=FFFFFF~60 NOT 684,328,46,3=FFFFFF~60 NOT 684,368,46,3=FFFFFF~60
  NOT 684,408,46,3=FFFFFF~60)
# The page says what it is: "Language" over the list. The languages are one choice as the
# window modes are: the chosen one's box holds the same gold diamond, no tick reaching its
# corner.
sheet(language 590,90,100,12=FFFFFF~30 316,158,4,4=F2B640~20 NOT 323,153,3,3=F2B640~40)
# The choices read as one of several, not boxes to tick: diamond wells, no wood in a square's
# corner. The columns filled one by one, eight and seven, the left one's eighth row the last,
# where the fifteenth language stood alone under the middle of two columns of seven. The
# window modes are a group of their own: a gold rule over them and their heading at the list's
# left edge, in line with its first column, where it stood in line with neither column; they
# read apart from the languages. The list and the modes stand on one dim plate, where the grey
# names lay on the spotlights' bright purple.
sheet(language 470,432,120,14=DDDDDD~40 400,463,480,2=A7872B~30 312,484,100,10=CFC8DC~30
  296,250,4,4=382F4B~6
  NOT 660,432,200,14=DDDDDD~40 NOT 549,483,3,3=9A6434~20 NOT 310,152,3,3=9A6434~20
  NOT 445,484,80,10=CFC8DC~30)
# A completed challenge's strip has no slider either: all its cards fit.
sheet(challengedone NOT 127,520,2,2=E9A93A~30)
# Each card reads as its own slot: its lilac "Locked" under its "???", the "New!" a gold tab on
# the top edge of the card it names, where it floated above the strip; the strip's feet stand
# clear of the screen's foot, where the faces ran down to it; the tally on the panel's own dark
# foot, where the stage showed under a shorter panel.
sheet(challenges 262,630,8,10=B8AED0~16 580,522,30,6=FFD84A~20 300,365,400,4=221E32~6
  NOT 215,686,20,6=2E2943~6)
# Collected, the card shows the enemy it names: the frog's green on its face, where the icon's
# missing picture left it bare.
sheet(challengecollected 550,566,40,20=5FA83A~12)
# Its name tab stands over the facts sheet, clear of it, where it lay over the sheet's heading
# and ran out past its side; the fact's heading reads large; the enemy stands on a stone
# plinth, its gold band under the cap and the mortar between its blocks, where a flat box
# stood.
# The name tab is as wide as the sheet and on its top, its left edge on the sheet's, where it
# stood right-aligned over it; the sheet as wide as its one fact needs, where it ran to 987.
sheet(challengecollected 800,290,20,4=F07AB8~30 692,362,30,8=FFFFFF~40 340,413,120,3=C9A24A~30
  380,420,100,40=241F33~6 670,292,3,10=F07AB8~30 NOT 775,227,270,36=F07AB8~40
  951,277,30,40=F07AB8~40 965,377,70,40=2C283B~8)
# The hovered card's tooltip stands clear of the raised card's "New!", where it nearly met it.
sheet(challengedone NOT 500,503,80,8=36304A~8)
# The selected card stands in a gold frame, a done one has its star: pink alone marked both.
# The "New!" tab is as wide as its word, clear of the card's number, which reads dark on the
# selected card's pink, where white vanished under the tab. The hovered card's tooltip heading
# is as large as the panel's, its letters reaching down to y 438, where they stood 12 tall;
# the panel's heading stands clear of its rim, where it pressed against it.
sheet(challenges 86,536,3,80=FFD84A~30 NOT 536,511,8,8=FFD84A~30 NOT 590,140,100,6=E8E4F0~40)
sheet(challengedone 505,576,4,60=FFD84A~30 526,522,8,12=2A2238~40 530,437,80,2=FFFFFF~40)
# The strip stands centred and lifted, a margin above the screen's foot: card 2's face where
# the stage showed above it. Each hidden card has a hue of its own (card 2 teal, 3 indigo),
# where eight stood alike; the number reads 14 pixels tall, its lock 18 wide, where both were
# 10 to 12; the card waiting to be collected stands on a lit plum, its picture's disc lit,
# where it read dimmer than the locked ones (its clock's face lit).
sheet(challenges 245,522,4,4=253544~8 385,580,4,4=2F3154~8 240,533,20,1=E8E2F0~30
  240,546,20,1=E8E2F0~30 311,545,2,2=F2C230~40 326,545,2,2=F2C230~40 520,600,10,10=564973~12
  572,572,6,6=DFD8CB~16)
# The hovered card's tooltip hangs from it on a dark point, clear of the panel above it (no
# rim of one meeting the other), where it stood free and read as a copy of the panel; the
# "New!" tab stands inside the raised card, under its gold frame, where the frame cut it.
sheet(challengedone 570,486,1,10=29243A~6 590,514,20,8=FFD84A~20 NOT 450,401,300,6=24222B~10)
# Each hidden card shows the emblem of what its challenge asks (card 2's red heart, card 7's
# red dice), where all eight showed one purple cog; every card's last line stands on one
# baseline, card 2's "Locked" as high as the raised card's, where the raised one's stood 10
# higher; the reward is told in one short line, where a long one ran out to x 392.
sheet(challenges 290,570,10,10=733C44~20 990,570,10,10=783D46~20 262,626,8,6=B8AED0~16
  NOT 400,276,60,10=FFFFFF~30)
# The panel's foot stands clear of the hovered card's tooltip, a band of stage between them,
# where they met 15 pixels apart.
sheet(challengedone 300,386,680,6=7F727E~24)
# The revealed card's name stands on the strip's baseline with the others' "Locked", where it
# stood 27 higher; the enemy and its facts stand in the stage's middle, the sheet reaching to
# x 940, where the pair leaned left and left the strip by the right curtain bare.
sheet(challengecollected 555,628,30,6=FFFFFF~40 900,380,30,20=2C283B~8)
# Cards show what they are: the Warrior's sword and shield beside their slots, a dark plate
# under each title, where the faces were bare slabs; the shop's dagger, buckler and, above
# its two slots, the broadsword; in the backpack each card's picture above its name. On the
# shelf every card has one structure: the dagger and the buckler above their slots too, and
# all three rows of slots at one height, where the small cards' slots stood 20 px higher. The
# Broadsword's rules show both dice it adds, the second's question mark inked (one die showed).
sheet(fight 360,190,40,40=D8DCE6~24 360,410,40,40=3B6FD8~24 240,152,140,10=2E2A38~12)
sheet(shop 183,230,16,40=D8DCE6~24 470,235,40,40=3B6FD8~24 772,230,40,40=D8DCE6~24
  160,310,16,10=1F1D28~12 460,310,16,10=1F1D28~12 707,310,16,10=1F1D28~12 800,430,6,6=1B1A22~24
  ${floorcount} ${levelleft})
sheet(backpack 820,401,30,25=D8DCE6~24 825,501,30,30=3B6FD8~24 960,406,30,25=D8453B~24)
# The shop's price tags: each good's coin and price on a plate under its Buy, the number red
# while the Warrior's purse (two gold) cannot pay it. Yolanda's greeting points its tail down
# at her, and she stands behind her counter's end: its wooden front where her robe's foot was.
# She stands tall there, her face and green robe above the counter where the shelves showed
# over her small figure, and the counter's bins hold wares: red and green flasks, scrolls.
sheet(shop 772,575,50,20=FF8C78~30
  1095,190,20,80=2C283D~8 1040,480,120,40=995D2D~12 1075,330,10,10=B5987E~30
  1055,400,10,10=3D563A~16 995,495,10,10=D8463C~30 1045,495,10,8=4CAF50~30
  1215,492,20,6=F2E2B8~24 NOT 1040,470,120,60=3D563A~12)
# A price reads at a glance: its digits reach down the plate's foot, where 10-pixel digits
# ended above it. The shelf stands off the left edge as the keeper's side does, no card's red
# at the wall. Yolanda holds her star on a wand, the skin of her hand and the wood under it,
# where it floated by her robe.
sheet(shop 780,582,40,2=FF8C78~30 1095,395,35,30=F0C8A0~16
  1108,382,32,32=8A5A2C~16 NOT 28,300,20,20=D8453B~30)
# A purse a run brings to its first shop buys something: the first Buy lit in the buttons'
# gold rim and its price white, where all three stood grey over "Not enough gold" in red.
# Under the one good the purse cannot pay the reason reads in a calm pale tone at 16 pixels;
# the tags are wider plates, out to x 138, where small ones stood from 145. Yolanda's box
# hangs lower, over the shelf left of her hat, so its tail is a short one, not a spike.
sheet(shop 98,512,6,6=F2D07B~24 200,578,16,16=FFFFFF~30 735,612,110,8=E8D2C4~24
  138,575,4,20=2C2838~10 1000,195,20,10=2C283D~8 NOT 130,606,120,8=FF8C78~30
  NOT 735,612,110,8=FF8C78~30)
# "Not enough gold" reads in the buttons' bold display face, out to x 720 and its letters
# down to y 624, where the thin 15-pixel note face read weak on the floor's brown.
sheet(shop 720,610,6,14=E8D2C4~24)
# The trading post is furnished, not bare planks: its two lanterns lit, the sign of swapped
# arrows between them, blue and green pots on the shelf past the last card; Val in her teal
# coat under the tail of her offer's box, which comes down to her hat over the bare wall: none
# of the shelf's green and blue flasks beside it, where it ran through them.
sheet(trade 410,90,20,20=B29E75~12 850,90,20,20=B29E75~12 600,55,40,10=A28536~12
  1162,292,20,10=3476AA~16 1204,292,14,10=70A56F~16 190,430,20,20=2F8A8A~12
  195,170,20,60=322D41~8 NOT 165,288,20,15=7AB076~20 NOT 205,290,20,20=3A7FB3~20)
# Val stands clear against the bare wall: the shelf parts either side of her, no bottle
# behind her head nor beside her face, where one long shelf ran behind them.
sheet(trade 110,395,30,15=6E5C4B~16 NOT 100,395,50,20=C19737~20 270,390,10,15=B68470~16)
# A price tag hangs just under its Buy's rim, the reason under it close below, where a band of
# floor parted them and the stack read loose.
sheet(shop 190,562,10,4=322D3B~10 790,604,10,8=BFA897~30)
# Val's box hangs low over her, its tail a short one ending above her hat, where a long one
# ran from the wall's top into the hat. Deal! and No deal stand as a pair close under the
# question, its answers, where one under each card's middle read as a choice of a card.
sheet(trade 720,585,10,10=6E5D74~12 820,585,10,10=6E5D74~12 NOT 1120,585,10,10=6E5D74~12
  NOT 195,295,12,10=242127~10)
# The offer stands as far from Val's box as from the screen's right edge, clear of her
# shelf: the first card's red from x 455, the second's ending short of x 1140, where the
# pair stood pushed right.
sheet(trade 455,300,10,10=D8453B~30 NOT 1140,300,20,10=D8453B~30)
# "Deal!", the answer asked for, has a gold label on a glowing plate beside "No deal" in white,
# where the two plates stood alike; the question over them reads in the note face, from x 622,
# where it stood 15 pixels tall from x 642.
sheet(trade 620,585,120,3=FFD84A~40 622,497,8,12=FFFFFF~40 NOT 850,585,100,3=FFD84A~40)
# The backpack's open cells read as pockets, a seam stitched inside each, where the empty
# grid was one brown slab; both headings with their counts stand on the game's framed
# plates, not loose on the jungle; the guide fits its lines, the last one low on the board,
# where the board's lower half stood empty under them.
sheet(backpack 150,120,40,6=967254~10 918,328,4,4=3A3450~10 298,68,4,4=2F2944~10
  860,252,240,6=FFFFFF~16)
# The scorecard's pulsing die grows about its slot's middle, its top and left edges round the
# slot, where it grew from the slot's corner down and right out of line with its row; the
# line under the rows says what the dice mean in a full sentence, from x 440.
sheet(scorecard 510,150,10,1=1B1A22~12 492,162,1,8=1B1A22~12 440,588,20,12=E4DFF0~30)
# That line stands on the stage's floor clear under its edge, where it was squeezed onto the
# edge under the last row; a locked hero's disc ends inside its plate's face, the face's own
# colour under it, where the see-through disc showed the plate's rim through its foot.
sheet(scorecard 445,334,1,1=2C283B~5 NOT 500,560,280,10=E4DFF0~30)
# An unavailable button is the game's button put out: its plate, gold rim and end lamps
# greyed, the lamp at the plate's left end lit grey, where a dashed cool-grey outline on a
# hatched plate read as a placeholder.
sheet(editor 549,476,3,3=A9A6A2~20 NOT 560,459,150,3=878491~8)
sheet(shop 699,530,3,3=A9A6A2~20)
# Yolanda's speech tail ends over her hat's tip, left of where it ran on into the hat's side.
sheet(shop 1070,238,30,6=2C283D~10 NOT 1100,262,30,10=2C283D~10)
# Each door has its name plate on its leaf: its number in gold, an open one's name in white
# under it, where the doors stood bare; a door standing open keeps its plate, its title, where
# it put it away.
sheet(doors 135,372,50,8=FFD84A~50 1080,384,50,8=FFD84A~50 120,394,80,6=FFFFFF~40)
sheet(doorwon 325,372,50,8=FFD84A~50 135,372,50,8=FFD84A~50)
# A locked door is told once, on the panel under the doors: no box of its own over the door
# repeating the lock word for word.
sheet(doorlocked NOT 650,235,160,60=3A3350~14)
# The "Episodes" board hangs low on long chains into the band over the doors, its cream at y
# 120, where it sat on the valance over an empty band of stage.
sheet(doors 440,120,60,8=FAEED2~20)
# The last icon's "New!" stands under it, not on the top rail above it nor beside it on the
# right sign's rope. The door's difficulty is five stars like the heroes' scale, no sixth
# star past it. The party's faces fill their plaques' height, their gold rims out to x 900,
# where small faces sat beside small names.
# The row of seven steps closer, the cursor's frame round the last portrait ending short of
# the right sign's rope, where it ran into it. The door's few lines in a larger face across
# the sign's face, its last rule reaching out left to x 120, where six short lines stood small
# in its middle.
# The tag in the display face, where it stood 11 pixels, centred on the last portrait, so it
# reads as the portrait's, short of the right sign's rope: pushed left of the sign's corner it
# hung apart from the portrait. It stands in dark ink on a gold tab over the portrait's foot,
# as a new challenge card's does, where the bare white word lay over the sign's top corner.
sheet(finaledoor 790,117,45,2=FFD84A~20 805,126,15,4=2A2238~16 NOT 797,140,30,16=FFFFFF~30)
sheet(finaledoor 899,251,3,3=A7872B~20 120,368,20,18=6B3A14~30
  NOT 757,158,25,10=FFFFFF~40
  NOT 800,64,40,12=FFFFFF~30 NOT 855,96,40,20=FFFFFF~30 NOT 364,458,8,20=F2C230~40
  NOT 851,70,8,80=F2C230~40)
# A challenge not done says so in a capitalised line of its panel, lilac under the reward, where
# a greyed button under the panel read as one to press; a done one stands on the game's dark
# panel under a gold heading, where a bright pink slab stood.
sheet(challenges 600,314,120,8=C9BFE0~24)
sheet(challengedone 580,161,120,12=FFD84A~50 NOT 400,140,400,30=F07AB8~40)
# Both cards of the offer stand one size, tops and feet in line: the smaller's red down to the
# larger's foot, where it stood shorter in the middle.
sheet(trade 560,440,80,16=94353A~16 ${floorcount} ${levelleft})
# Only a won episode's door has a gold star on its lintel, where every door had one, the
# locked ones too.
sheet(doors 154,322,12,10=F2C230~40 NOT 720,320,14,10=F2C230~40)
sheet(doorlocked NOT 1098,320,14,10=F2C230~40)
# The backpack's counts stand in the label size, their figures' tops at y 55 and 326, where
# they stood 12 pixels tall from y 60 and 331. Each heading's plate, count and all, stands
# centred over its grid, where it reached 32-38 pixels further right than left; the plate
# under the equipped grid keeps a margin over the status bar, where its foot reached y 616.
sheet(backpack 452,55,50,3=E8E2F0~24 1039,326,40,3=E8E2F0~24
  262,62,8,8=3A3450~10 886,332,8,8=3A3450~10 NOT 505,62,20,8=3A3450~10
  NOT 1088,332,15,8=3A3450~10 NOT 800,610,350,6=2C283B~6)
# A plate under the equipped grid names the hero's own card in gold, which fights every time
# but never stands in the grids, where Equipped counted one card fewer than the fight dealt; a tile's name reads
# at 15 pixels, reaching left of where the 13-pixel one began. The open cell's hint keeps to
# two lines clear of its well's foot, where three filled the well; the empty backpack's
# seams are faint, where twenty bright dashed pockets filled the screen.
sheet(backpack 925,600,80,6=F5E13C~60 796,447,3,12=FFFFFF~40 NOT 1080,452,60,4=EAD3A4~30
  150,120,40,6=9D7B5B~6)
# The deck's slider marks a stop for each card with a bronze stud in its well, where the grip
# moved along a long bare track.
sheet(deck 384,531,8,8=B5772F~30 640,531,8,8=B5772F~30 1140,531,8,8=B5772F~30 ${slottags})
# The language button's restart note in the panel's cream display face, reaching out to x 1086,
# where small white letters began at x 1102.
sheet(options 1086,156,14,18=FFF1D6~20)
# The corner buttons stand on plates of their own beside the panel, the three hung on gold
# chains from the screen's top, where thin gold wires joined the plates to the panel's sides;
# the pace's slider has a ruler's stops under its groove; the panel ends above the title's
# lineup, where its foot cut across the stage floor.
sheet(options 335,12,4,10=C9A04A~20 941,12,4,10=C9A04A~20 36,12,4,10=C9A04A~20
  1238,12,4,10=C9A04A~20 1050,146,6,6=2C283B~10 472,368,4,6=FFF1D6~16 330,446,620,4=302944~10
  NOT 262,88,16,4=C9A04A~20 NOT 330,480,620,8=322B48~10)
# The panel's top is level with the corner plates', its rim clear of the heading; over the
# title the scene behind is dimmed but in sight, the knight whole beside the panel, where the
# screen lay almost black.
sheet(options 95,535,20,30=1F2125~10 NOT 340,60,600,8=2C283B~8)
# The floor under the doors tells what the dice mean, as the scorecard does, on the panel a
# pointed door's description takes, where a small grey line lay alone on the bare floor; a door's
# number stands a size up, where it was 13 pixels tall; a lock's panel is wider in two rows,
# clear above the screen's bottom, where four rows ran it down to y 700.
sheet(doors 440,604,400,12=E4DFF0~40 700,379,50,2=FFD84A~60 455,588,30,6=36314B~6)
sheet(doorlocked 632,620,12,20=312B47~10 NOT 640,690,180,6=312B47~10)
# Ziza Rava floats over the title's stage with no shadow under her, where one hung in mid-air;
# the menu's buttons stand on one board across the curtain's edge, its violet between them.
sheet(title NOT 375,376,120,8=231E39~10)
# The contestants not played yet are shadowed figures tinted violet, the stage's lilac light on
# their upper left rims, where flat black shapes stood beside the drawn Warrior; the menu's
# board hangs on two gold chains from the top, where it stood pasted over the curtain's edge.
sheet(title 236,555,10,10=B5A0E3~16 245,560,20,10=352956~4 950,150,14,100=C9A04A~16
  1125,150,14,100=C9A04A~16)
sheet(titleplayed 1098,538,4,4=3A3450~8)
# The season's header stands over the middle of its centred figures, where it sat at the
# panel's left edge; the page arrows and their words stand on plates as the Title button does,
# where a bare arrow stood on the floor.
sheet(creditsseason 600,374,80,10=FFFFFF~40 NOT 420,374,60,10=FFFFFF~40)
sheet(credits 1098,602,4,4=595E9A~16)
# The page arrows' plates are the Title button's blue pill, their words in its white, where a
# dark box with a gold word made a third kind of button. The season's panel spans the page's
# two columns and stands low, its foot near the stage's floor, the page and its figures one
# group, where a small box stood parked in the middle; its top close under the voices' row,
# where an empty band lay between them. The loud bird's shadow lies under its toes, reaching
# right to x 766, none of it out left of them.
sheet(credits 1110,618,40,12=FFFFFF~40)
sheet(creditsseason 345,450,6,20=2C283B~10 640,500,4,4=2C283B~10 764,289,4,3=2A1D30~6
  640,356,1,4=2C283B~6 NOT 680,289,4,3=322733~4)
# A cutscene's box waiting for its click says so on the dark floor under the figures too,
# where the small arrow in its corner was all.
sheet(cutscene 585,684,110,10=CFC8DC~30)
sheet(finalecutscene 585,684,110,10=CFC8DC~30)
# Its words read near-white on a soft violet plate, where they stood grey on the bare floor.
set(cuehint 600,684,80,10=F4F1EA~16 560,681,16,2=332E46~6)
sheet(cutscene ${cuehint})
sheet(finalecutscene ${cuehint})
# The map's vines hang as a fringe above its top row of nodes, where one ran down past the
# start's node across the paths to y 240.
sheet(map NOT 350,196,28,40=407E3F~16)
# The shop's stall stands on its spot with the spot's green showing round its foot, where it
# hid the spot; the apple sits low inside its spot, the backdrop above it, where it stood up
# out over the spot's rim.
sheet(map 765,230,3,3=5AAA4A~16 770,240,2,2=3D8740~16 138,358,14,6=97B27A~12)
# The revealed enemy's plinth stands on the stage's floor behind the cards, its stone blocks
# down past y 490, where its base floated 75 pixels over the floor line.
sheet(challengecollected 410,493,40,4=524A6E~12)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
