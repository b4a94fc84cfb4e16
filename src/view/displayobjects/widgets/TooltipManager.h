#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "displayobjects/widgets/Tooltip.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}

namespace displayobjects {

// The registry of tooltips by id through which game code adds, moves, retexts and removes
// them; a screen draws them once a frame and disposes them when it is left.
class TooltipManager {
public:
    static const dyn::Class& reflection();
    using FontPtr = Tooltip::FontPtr;
    using Where = kit::SourceLocation;
    struct State {
        std::map<std::string, std::unique_ptr<Tooltip>> tooltips;
        // Copied into every tooltip at each draw; public by name.
        bool canshowtooltips = true;
        void reset() { *this = State(); }
    };
    static State& state();

    static void boot();
    static std::string addtooltip(const std::string& id, const std::vector<std::string>& lines,
                                  const std::string& style, FontPtr font = nullptr,
                                  int colour = 0xFFFFFF, int alignment = -1,
                                  Where where = Where::current());
    static bool hastooltip(const std::string& id);
    static void updatehotspot(const std::string& id, double x, double y, double width,
                              double height);
    static void setpositiontype(const std::string& id, int type, double x = 0, double y = 0,
                                int halign = 0, int valign = 0);
    static void updatetooltip(const std::string& id, const std::vector<std::string>& lines,
                              int colour, FontPtr font, int alignment = -1);
    static void updatetooltipline(const std::string& id, int index, const std::string& text,
                                  int colour, FontPtr font, int alignment = -1);
    static void removetooltip(const std::string& id);
    static void draw();
    static void dispose();

private:
    static Tooltip* find(const std::string& id);
};

} // namespace displayobjects
