# The mod manager's and the editor's pages as the screen sheet shoots them; included by
# SheetScreens.cmake, whose sheet() and probe groups these rows use.
# The mod shown tells what it changes below its facts. First in the load list it cannot move
# up: "Move Up" on the right put out, no bright gold rim, and "Move Down" on the left in green,
# where up stood first and down in the screen's blue. The two moves are one control: a tray at
# the board's foot (its rims at x 767 and y 514) holds both, centred together under the mod's
# place in the load order ("Loads 1 of 2" over the board's middle), where loose side by side a
# grey button beside a coloured one read as unrelated and the place stood at the board's left.
sheet(modsinspect 767,560,3,1=1B1A22~12 900,514,100,1=1B1A22~12 960,538,80,8=FFFFFF~40
  830,580,40,8=456046~16 NOT 1040,580,40,8=456046~16 NOT 1040,580,40,8=3F4485~16
  NOT 1040,588,180,4=FADA84~25)
# The chosen row is rimmed in gold on the board's dark in both lists, no flat blue band under
# it, the installed list's mods to load carry a green "Added" tag, where selection and loading
# were both told by tints; the part of the game the mod changes comes in words, its file
# quieter under it; the guide's heading stands where it stands on the empty page, where a
# longer path pushed it up.
sheet(modsinspect 777,372,200,14=C0C0C0~40 409,182,2,10=FADA84~30 47,240,2,10=FADA84~30
  305,196,45,16=2F7D46~20 777,416,150,8=BDB6D0~16 50,485,130,8=FFFFFF~30
  NOT 420,195,40,6=3A64C8~40)
# The mods lists end on what an author needs: how to add a mod and, in the guide's light ink
# (not a warning's gold), where its folder is, from "~" on one line, where the build tree's
# path took two; then the load order under its heading. A mod's row names it by its title,
# its folder's name quieter under it. The empty detail board says what it will show and gives
# the game's Mod API version in gold, where the boards stood dark below a line.
sheet(mods 50,505,200,12=DCD6EA~12 200,528,40,12=DCD6EA~30 413,485,70,8=FFFFFF~40
  777,528,250,12=FFE08A~30 53,212,80,8=A9A2BE~20 NOT 50,528,300,12=FFE08A~30)
# The list shows the three mods a player might have, where two test mods stood (one a cheat by
# "Rollmire tests"); each board's rows or notice stand in a framed well, every well the game's
# inked, riveted plate (its ink at the edge, its foot at y 452), where a faint lavender line
# framed them as debug boxes; "Load Mod(s)" with nothing to load on the game's grey plate,
# as every screen puts a button out, where its own green darkened read as still to press.
sheet(mods 53,292,80,12=E4DEEE~30 100,452,1,1=1B1A22~12 1100,30,1,1=69686C~10
  1150,32,1,1=656367~10)
# Each list row stands on the game's inked strip (Thorn Whip's violet past its name) with the
# mod's crest small at its left, its folder's name in a bright ink, where rows were bare text
# with grey ids on the well and read as a debug list.
sheet(mods 230,310,60,8=4A3468~14 77,298,4,4=B084D9~20 98,208,80,16=E0DAEE~6)
# One page of three columns: each well reaches down to its board's guide (rims at y 440 on all
# three) and the guides start right under them ("How to add a mod" at y 485), where wells
# fitted to their lists left every column bare between y 395 and 545 and the guides sat
# crammed at the foot. The guides in a larger type, their lines longer ("Put its folder in the
# mods folder:" past x 300). The stage's floor shows under the boards, where they ran to the
# stage's foot and hid the backdrop.
sheet(mods 42,440,1,1=1B1A22~12 405,440,1,1=1B1A22~12 768,440,1,1=1B1A22~12
  50,485,130,8=FFFFFF~30 300,505,18,12=DCD6EA~30 150,650,150,10=323743~8
  500,650,150,10=323743~8 900,650,150,10=323743~8)
# In Russian the empty load list's notice keeps the screen's line step (its third line at
# y 257), where its lines stood 28 px apart, looser than every other text of the page.
sheet_in(ru mods 460,254,200,6=DCD6EA~30 NOT 440,282,260,10=DCD6EA~40)
# A short Russian card title stands as tall as the English (the capital of "Ржавый меч" rows
# 154-166), where the Cyrillic capitals and the header size shrank it to 11 px.
sheet_in(ru fight 268,154,14,1=FFFFFF~40 268,166,14,1=FFFFFF~40)
# In Russian the empty detail board's guide keeps a margin inside the board (its lines end
# before x 1150), where they ran on to x 1205 by the board's rim.
sheet_in(ru mods 800,482,200,40=DCD6EA~30 NOT 1150,482,80,40=DCD6EA~30)
# The row's four buttons evenly apart (New Mod's rim at x 380, Mod path's at 706), where the
# last gap was a third narrower.
sheet(mods 380,43,1,1=CDA452~30 706,43,1,1=CDA452~30)
# The buttons' row stands on a bar across the stage's lamps (its violet between the plates),
# where lamps peeked out between them. The folder's path on one line, its middle left out
# ("~/.../share/Fenwhistle/rollmire/mods" to x 325), where it broke in two and read as two
# folders. The empty detail board's well ends on the lists' line (its rim at y 452), what a
# mod's board tells under it, where a faint crest stood as a placeholder and before it a box
# ran to the foot.
sheet(mods 293,43,1,1=36314B~8 346,43,1,1=3A3450~8 110,574,40,12=DCD6EA~30 800,452,1,1=1B1A22~12
  250,528,60,14=DCD6EA~30 NOT 1000,270,100,100=5A4876~10 NOT 762,500,1,60=1B1A22~12)
# Back from the new mod's page the mod put in the load list is still there, shown and tagged
# "Added": the shot showed the same page as the first visit.
sheet(modsback 300,295,40,10=2F7D46~20 409,200,2,10=FADA84~30)
# The only mod to load can move neither way: both moves on the game's grey plate, where their
# blue darkened read as still to press. Its own picture stands in the crests' frame (its rim
# at x 1058), where a leaf lay loose on the board beside the framed crests.
sheet(modsback 810,588,1,1=48464C~10 1030,588,1,1=48464C~10 1058,200,1,60=1B1A22~12
  767,560,3,1=1B1A22~12)
# The Added tag's plate holds its word with room under it (its green down to y 313, where the
# word's foot met its edge), on the game's inked green panel (its ink at x 286), where a flat
# green box stood. A mod whose author drew its icon shows it (Thorn Whip's leaf);
# its place in the load order stands over the buttons that move it.
sheet(modsback 300,312,1,2=366C3B~10 280,300,1,1=1B1A22~12 1150,230,1,1=2E7A3A~12 960,538,80,8=FFFFFF~40)
# A mod without an icon of its own (Sharper Rusty Sword's default badge is none) carries on its
# crest's medallion the emblem of what it changes, a card's sword for cards and items, where
# its initials in gold read as a placeholder and before them every mod showed one green badge.
sheet(modsinspect 1145,215,20,20=D8DCE6~16 NOT 1135,213,4,4=FFD060~40)
# That emblem stands on a crest in a gold rim, its field in the colour the mod's id picks
# (Sharper Rusty Sword's orange), where it stood on a dark plate; the crest in the frame a
# mod's own picture stands in.
sheet(modsinspect 1185,255,10,10=F5AD66~20 1080,215,8,20=CEA62E~20 1058,200,1,60=1B1A22~12)
# The editor's welcome says what the editor does below its warning, and its empty boards what
# each is for above "No player chosen" and "No enemy chosen"; "Mods", alone in its row, stands
# centred under them, its red plate left of the middle and none of it far right, where it
# stood off to the right. The front screens' boxes to tick are framed in wood round a dark
# well, a gold tick in a ticked one, where plain grey boxes stood: the editor's, here unticked,
# the new mod's licences and the language list's English below.
# The welcome's lines in the choices' face and a lighter ink, where they stood small in grey;
# the empty boards hold a framed slot where the fighter will stand, their hints inside, and
# "Mods" stands on the floor below the wall's foot, where it sat across that line.
# The editor's name stands on a plate in the top bar, where the bar held no title. "Mods" in
# the boards' violet, where it stood alone in red.
sheet(editor 336,358,600,12=C8C0D8~24 400,360,480,10=DCD6EA~10 615,42,50,12=FFFFFF~20)
# The welcome's board stands just under the top bar (its face at y 100 to 160 under the
# title plate), as the set-up page's boards do, where it stood low under a wide gap.
sheet(editor 640,100,40,60=36314B~8)
# The player board's hint in a light ink, where it stood in grey; each board's place for its
# fighter is a lit riser (its warm pool at y 376), where a dimmed stand-in figure with a
# question mark stood in a dark well; "No player chosen" 16 pixels tall, where it was 12.
# The hint stands under Change, level with the enemy board's "Random enemy", and the cones
# over the risers are empty, a stage waiting for its fighters, where the hints were printed
# inside them and the player board's foot stood bare.
sheet(editorpage 358,485,200,30=C8C0D8~24 350,485,220,35=F4F0FA~10
  400,376,120,4=A69999~16 760,376,120,4=A69999~16 370,148,160,4=FFFFFF~30
  370,161,160,4=FFFFFF~30 NOT 560,604,40,10=8E3542~30 NOT 380,225,160,115=F4F0FA~10
  NOT 740,225,160,115=F4F0FA~10)
# The gold waiting line and "Mods" after it are centred together on the bar (the line from
# x 383, "Mods" reaching x 890), where the line hugged the bar's left end and "Mods" stood
# right of the middle.
sheet(editorpage 383,600,60,16=F2D27A~20 880,604,10,10=69576F~16 NOT 317,600,60,16=F2D27A~20)
# An empty enemy board says only "No enemy chosen", at its top as the player's: no die there
# with "Random enemy" under it as if one were chosen; "Random enemy" is a button under Change.
sheet(editorpage 770,152,100,8=FFFFFF~30 740,494,80,8=FFFFFF~30 NOT 935,160,40,40=6A4AA0~40)
# "Mods" stands on a plate as wide as the boards over it (its violet at x 300), where it stood
# alone on the floor; right of the middle, where "Fight!" leaves it when both sides are
# chosen, a gold line left of it saying what "Fight!" waits for, where the bar held "Mods"
# alone. The welcome's box to tick is 32 pixels, its wood from x 565 to 596 and y 364 to
# 392 (where a 22-pixel box stood), on a plate with its label; the Start it unlocks says
# under it that the box must be ticked, and the welcome's lines are in the light ink.
sheet(editorpage 300,600,30,10=2E2943~20 800,604,40,10=69576F~16 317,600,290,16=F2D27A~20)
sheet(editor 566,284,1,2=9A6434~12 566,310,1,2=9A6434~12 595,284,1,28=9A6434~12
  540,503,205,14=FFFFFF~30 420,358,440,50=F4F0FA~10)
# Both sides chosen: "Fight!" left of "Mods", each fighter standing on its riser under its
# name, the name clear above the figure's head, where it was written across the helmet.
sheet(editorready 440,604,40,10=69576F~16 430,150,60,12=FFFFFF~30 400,376,120,4=A69999~16
  NOT 430,168,60,12=FFFFFF~30)
# The Snowman stands as tall as the Warrior on its riser, its head at y 222 and its lowest
# ball from x 786 to 849, where it stood two thirds his height inside its own spotlight; the
# player board's hint stays under Change with a hero chosen, where the board's foot was bare.
sheet(editorready 800,222,30,8=EEF4FA~20 786,330,4,10=FFFFFF~30 846,330,4,10=FFFFFF~30
  350,485,220,35=F4F0FA~10)
