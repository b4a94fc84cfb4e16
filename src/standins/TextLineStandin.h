#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kit::display {
class TextField;
}

// One line of text on the logical screen, in the kit's built-in font, until the UI widgets'
// Print and LumenkitTextField replace it.
class TextLineStandin {
public:
    // Puts the line on top of the screen; centred lines are centred on x.
    void show(double x, double y, const std::string& text, std::uint32_t colour, bool centred,
              double scale = 1.0);
    void remove();
    void dispose();
    kit::display::TextField* field() { return field_.get(); }

private:
    std::shared_ptr<kit::display::TextField> field_;
};
