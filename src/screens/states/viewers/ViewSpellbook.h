#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/viewers/ViewerScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class Equipment;
class Spell;
} // namespace elements

namespace states {

// The witch's spellbook between fights: the four prepared slots on the left, each with the
// card of its spell and "Change Spell", and on the right the spellbook card, whose six rows
// preview and select a spell. The right half also serves the item pick-up screen.
class ViewSpellbook : public ViewerScreen<ViewSpellbook> {
public:
    using CardPtr = std::shared_ptr<elements::Equipment>;
    using SpellPtr = std::shared_ptr<elements::Spell>;

    static constexpr double skillcardx = 1800, skillcardy = 620;
    static constexpr double previewx = 3260, previewy = 710;
    static constexpr double preparedcardsoffsety = 60;
    static constexpr double ROWWIDTH = 888;

    // Leaving goes back to the map, or to "blacksmith".
    struct State : ViewerFrame {
        CardPtr hotequipment;  // the card of the spell under the pointer
        SpellPtr hotspell;     // the book's spell under the pointer
        SpellPtr displayspell; // our own copy of the previewed spell
        SpellPtr selectedspell;
        CardPtr selectedequipment;
        SpellPtr upgradedspell; // the spell under the pointer, for the upgraded preview
        CardPtr upgradedequipment;
        SpellPtr selectedupgradedspell;
        CardPtr selectedupgradedequipment;
        std::vector<CardPtr> precastequipment; // the card in each prepared slot
        // Behind the prepared-spells note, the instructions and the preview prompt.
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> textbgs;
        int selectedspellindex = -1;
        bool previewupgraded = false; // kept across visits, shared with the pick-up screen
        bool toldnobook = false;      // a player without a spellbook card was logged
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewSpellbook".
    static const dyn::Class& reflection();

    // Entry from the dungeon: the caller switches to the screen and fades in.
    static void openequipment();

    static void reset();
    static void updateframe();
    static void renderframe();
    static void disposecontent();

    static void cleanupdisplayobjects();
    static void changeprecast(int slot, int spellindex);
    static void setdisplayspell(const SpellPtr& spell);
    // The six rows' hover and click; the pick-up screen calls it too.
    static void spellbookupdate();
    // The spellbook card, the toggle and the preview or the prompt (null: none).
    static void spellbookrender(const std::string* prompt);

private:
    static void makebackings();
    static void hover(std::size_t row);
    static void drawpreview(const SpellPtr& spell, const CardPtr& card);
    static bool preview();
    static void drawprompt(const std::string* prompt);
    static void drawbuttons();
    static void drawback();
    static void drawslots();
    static void drawtexts();
};

} // namespace states
