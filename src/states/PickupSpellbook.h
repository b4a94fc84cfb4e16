#pragma once

#include <memory>
#include <string>

namespace elements {
class Spell;
}

namespace states {

// The spellbook panel on the pick-up screen, where the witch picks the spell to write over.
// One seam: the spellbook viewer's panel answers these calls once it is wired in; until
// then the selection is held here and nothing is drawn.
class PickupSpellbook {
public:
    struct State {
        std::shared_ptr<elements::Spell> selectedspell;
        void reset() { *this = State(); }
    };
    static State& state();

    static std::shared_ptr<elements::Spell> selectedspell() { return state().selectedspell; }
    static void clearselection() { state().selectedspell = nullptr; }
    // The panel's frame: choosing a spell.
    static void update() {}
    static void render(const std::string& prompt) { (void)prompt; }
};

} // namespace states
