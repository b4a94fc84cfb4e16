#pragma once

#include <string>
#include <vector>

namespace art {

// A minimal vector-animation document: w x h (4K units), frames at 30 a second, one image
// layer "body" showing the region of that name from the folder's pack. Words: "name@frame"
// is a marker; "frames:N" plays the region's N numbered siblings (region's name without its
// number, then 0000, 0001...) evenly over the frames through a time remap; "wipe" masks the
// layer with a rectangle that opens from the middle over the first third; "bob:D" moves
// the layer D units down (up when negative) and back over the frames.
// Motion words: "sway:D" turns it D degrees either way about its bottom middle, "breathe:P"
// stretches it P percent taller (and half that narrower) and back, "flag:A" waves its right
// edge A units through a warp mesh, "lean:D" skews it D degrees and back through a second
// transform, "parented" hangs it on a null layer that carries its place and bob, "loop"
// nests one cycle of half the length and plays it twice by time remap; "from:DX" slides it
// in from DX units aside once, eased, and "to:DX" out as far; "lunge:DX" moves it DX units
// aside and back once; "flash" lays the pack's region "flash" (the body in red) over it,
// moved as it is, flaring up and fading. "fights:DX" (a drawn fighter's line, read by main)
// writes beside the document the fight's motions: "attack" lunging DX units toward the foe
// and "hurt" recoiling half as far with a red flash. "keeper:W,H,X,Y" keeps the picture still
// and puts the pack's region "keeper" (W x H) at X, Y over it, moving by the other words;
// "front:W,H,X,Y" sets the pack's region "front" (W x H) still at X, Y over the keeper.
std::string animation(int w, int h, int frames, const std::string& region,
                      const std::vector<std::string>& words = {});

// Whether the word is one of the motion words above (or bob:, at:, frames:, wipe).
bool motionword(const std::string& word);

// A screen cover of w x h (4K units): a black solid "cover" with region "edge" of the pack
// at its leading side slides in from the left, eased, covers the screen at frame marker,
// where the marker of that name sits, and slides on out to the right by frame frames.
std::string transition(int w, int h, int frames, int marker, const std::string& name);

} // namespace art
