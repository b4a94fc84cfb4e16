#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
class Print;
class TinyDiceGraphic;
} // namespace displayobjects

namespace elements {

// One spell of the witch's spellbook, or a display-only spell (slot -1) for pick-up screens
// and viewers: the card it summons, the dice it needs, and the row that shows it.
class Spell : public dyn::Reflected {
public:
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    using PrintPtr = std::shared_ptr<displayobjects::Print>;

    // A named spell takes its colour from its template, which must exist.
    explicit Spell(const std::string& name = "", std::int32_t slot = -1, bool isdouble = false);
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;

    PrintPtr img_spellname;
    SpritePtr img_spellbackground;
    SpritePtr img_unavailablespellbackground;
    PrintPtr img_unavailablespellname;
    SpritePtr img_highlightspellbackground;
    std::vector<std::shared_ptr<displayobjects::TinyDiceGraphic>> img_tinydice;
    bool created = false;
    std::string name;
    std::vector<std::int32_t> requirements;
    std::vector<bool> requirementsmatched;
    double flash = 0;
    std::int32_t col = 0;
    std::int32_t slot = -1;

    void create();
    // Offers a die's face; true when a requirement took it. Only an offer taken can complete
    // the spell, so a die offered while its dice wait to be cleared does not cast it again.
    bool adddice(std::int32_t value);
    // The row at (x, y) this frame; index is the spell slot (0 to 5) whose availability
    // this turn decides between the spell and the "Unavailable" row.
    void draw(double x, double y, bool showdice = true, bool highlight = false,
              std::int32_t index = 0);
    void drawpickup(double x, double y, bool showdice);
    void remove();
    void dispose();
    std::string toString() const override { return name; }
    static const dyn::Class& reflection();

    // One frame's row: where, what it shows, and whether the spell's slot is open this turn.
    struct Row {
        double x = 0, y = 0;
        bool showdice = true, highlight = false, available = false;
    };

private:
    void decayflash();
    void complete();
};

} // namespace elements
