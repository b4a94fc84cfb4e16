#pragma once

#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"

namespace lumenkit {

// The drawing API's view of the shipped files: asset ids are paths below the program's
// folder ("data/graphics/hero.png"); ids that would leave it are refused.
class Assets {
public:
    static bool exists(const std::string& id);
    // Empty with error set when the file is missing or not a picture.
    static kit::gpu::Bitmap bitmap(const std::string& id, std::string& error);
    static bool text(const std::string& id, std::string& out);
    // Every file id under data/, sorted.
    static std::vector<std::string> list();
};

}  // namespace lumenkit
