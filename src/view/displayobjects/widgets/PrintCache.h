#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "kit/display/TextFormat.h"

namespace dyn {
class Class;
}

namespace displayobjects {

// One laid-out text in one font, shared by every text field showing it.
class PrintCache : public dyn::Reflected {
public:
    static const dyn::Class& reflection();
    // Drops the format; whoever still holds the entry composes again on its next draw.
    void destroy();

    std::optional<std::string> text;
    int width = 0;
    int height = 0;
    int halfwidth = 0;
    int partialprogress = -1;
    bool partialcomplete = false;
    bool forceredraw = true;
    int yadjust = 0;
    bool skipclear = false;
    std::shared_ptr<std::vector<double>> charlocations;
    std::shared_ptr<kit::display::TextFormat> format;
};

} // namespace displayobjects
