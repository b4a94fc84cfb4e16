#pragma once

#include <cstdint>
#include <string>

namespace kit::display {
class Stage;
}

// The plain message over the dimmed stage that a failing GPU context leaves during play: the
// whole stage under 80 % black, the message wrapped to three quarters of its width on dark red,
// centred. Once shown it stays.
class FatalErrorScreen {
public:
    static constexpr std::uint32_t DIM = 0x000000, PANEL = 0x550000, TEXT = 0xFFFFFF;
    static constexpr double DIMALPHA = 0.8, TEXTSIZE = 14, WIDTHSHARE = 0.75;
    static void show(kit::display::Stage& stage, const std::string& message);
};
