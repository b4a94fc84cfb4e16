#pragma once

#include <string>

namespace art {

// A minimal vector-animation document: w x h (4K units), frames at 30 a second, one image
// layer "body" showing the region of that name from the folder's pack.
std::string animation(int w, int h, int frames, const std::string& region);

} // namespace art
