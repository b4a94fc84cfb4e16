// The skill cards' drawing, named by Game and drawn by the view through the hooks.
#include "game/rules/SkillCardHooks.h"
#include "game/state/Game.h"

namespace {

using CardPtr = SkillCardHooks::CardPtr;

// The current hooks are asked for at each use rather than kept, so a replaced set takes effect
// with the next call.
const SkillCardHooks& hooks() { return SkillCardHooks::current(); }

} // namespace

// Like the other methods here, this forwards its arguments unchanged to the hook of the same name.
// The test comes first because a hook may be unset, for instance when no view is attached; the
// call then draws nothing.
void Game::witchskillcard(const CardPtr& card, double x, double y, bool flashing) {
    if (hooks().witchskillcard) hooks().witchskillcard(card, x, y, flashing);
}

void Game::inventorywitchskillcard(const CardPtr& card,
                                   const std::shared_ptr<elements::Spell>& spell) {
    if (hooks().inventorywitchskillcard) hooks().inventorywitchskillcard(card, spell);
}

void Game::drawwitchpickup(double x, double y, const std::shared_ptr<elements::Spell>& spell,
                           const CardPtr& card,
                           const std::shared_ptr<displayobjects::LumenkitSprite>& backing,
                           bool pickup) {
    if (hooks().drawwitchpickup) hooks().drawwitchpickup(x, y, spell, card, backing, pickup);
}

void Game::inventorskillcard(const CardPtr& card, bool flashing) {
    if (hooks().inventorskillcard) hooks().inventorskillcard(card, flashing);
}
