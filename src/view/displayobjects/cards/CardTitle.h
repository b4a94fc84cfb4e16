#pragma once

#include <memory>
#include <string>

namespace displayobjects {

class LumenkitTextField;

// The header line of a card face, equipment or jinx: white in the header font, centred on
// its x, and placed with the screen's alignment and header font of the frame it is drawn in.
class CardTitle {
public:
    // The size a card's name is set in when it fits: its capitals 12 pixels or more tall on
    // a 1280 x 720 window in the display face, whose small letters stand low.
    static constexpr int FULLSIZE = 120;
    static std::unique_ptr<LumenkitTextField> make(const std::string& text);
    static void draw(LumenkitTextField& title, double x, double y, const std::string& text,
                     double alpha);
    // The name with the size mark ("[115%]") that fits it into width logical units in the
    // header font: the full size, else the largest step of 5 that fits, never below the
    // size that sets the type at 12 pixels on the window.
    static std::string fitted(const std::string& name, double width);
    // The name a fitted title shows, its size mark left off.
    static std::string unmarked(const std::string& title);
};

} // namespace displayobjects
