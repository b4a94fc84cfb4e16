#pragma once

#include <memory>
#include <string>
#include <vector>

class LocaleFont;
namespace elements {
class Equipment;
}

namespace displayobjects {

// How a card's face sets its rules lines: in a face larger than the other small texts, so
// that the symbols inside them ("Do [sword][d6] damage") read at a glance, with a gap
// between two symbols side by side, and an empty die's glyph once for every die the card
// adds up, so that a card of two slots says that both dice count. A line too long for the
// face is broken into lines as even as the breaks allow.
class RulesText {
public:
    using Lines = std::vector<std::string>;

    // The lines broken to fit width in the font, each long one into the fewest lines of the
    // least width that still takes no more of them (a LineFit keeps them between frames).
    static Lines balanced(const Lines& lines, double width,
                          const std::shared_ptr<LocaleFont>& font);
    // The readable face grown to the rules' size, made with the language's other faces.
    static const std::shared_ptr<LocaleFont>& font();
    // The composed line as the face shows it, for a card adding up the dice of dice slots.
    static std::string shown(const std::string& line, int dice);
    // How many of the card's dice its value adds up: one for a pair of doubles (the value
    // is one die's), else one a slot that takes a rolled die.
    static int summed(const elements::Equipment& card);
};

} // namespace displayobjects
