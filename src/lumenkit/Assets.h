#pragma once

#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"

namespace lumenkit {

// The drawing API's view of the asset index: ids are paths such as
// "data/graphics/hero.png", matched without regard to case, mods first.
class Assets {
public:
    static bool exists(const std::string& id);
    // Empty with error set when the file is missing or not a picture.
    static kit::gpu::Bitmap bitmap(const std::string& id, std::string& error);
    static bool text(const std::string& id, std::string& out);
    // Every id of the index, in its order.
    static std::vector<std::string> list();
};

} // namespace lumenkit
