#pragma once

#include <memory>
#include <string>

namespace displayobjects {

class LumenkitTextField;

// The header line of a card face, equipment or jinx: white in the header font, centred on
// its x, and placed with the screen's alignment and header font of the frame it is drawn in.
class CardTitle {
public:
    static std::unique_ptr<LumenkitTextField> make(const std::string& text);
    static void draw(LumenkitTextField& title, double x, double y, const std::string& text,
                     double alpha);
};

} // namespace displayobjects
