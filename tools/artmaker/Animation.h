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
std::string animation(int w, int h, int frames, const std::string& region,
                      const std::vector<std::string>& words = {});

// A screen cover of w x h (4K units): a black solid "cover" with region "edge" of the pack
// at its leading side slides in from the left, eased, covers the screen at frame marker,
// where the marker of that name sits, and slides on out to the right by frame frames.
std::string transition(int w, int h, int frames, int marker, const std::string& name);

} // namespace art
