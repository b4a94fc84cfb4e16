/*
 * Swaps the board between the player's side and the enemy's moves. Starting the preview slides the
 * player's dice and cards down by one stage height and fetches the enemy's cards from the top;
 * ending it sends the enemy's cards up and brings the player's back by the same distance.
 * previewingequipment tells which view is on, and previewtransition stays set while the slides
 * run.
 */
#include <vector>

#include "elements/dice/Dice.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "states/fight/Combat.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Card = std::shared_ptr<elements::Equipment>;

// The player's cards as the board shows them: every card and the stolen one.
std::vector<Card> playercards(const elements::Fighter& p) {
    // A copy, so adding the stolen card leaves the fighter's own list as it was.
    std::vector<Card> cards = p.equipment;
    if (p.hasstolencard && p.stolencard) cards.push_back(p.stolencard);
    return cards;
}

// The move is relative to where each card is now: on a stage 1080 high a card at 200 goes to 1280,
// and -1080 returns it to 200. The return lands right only from the end of the first slide.
void slidecards(const std::vector<Card>& cards, double by) {
    for (const auto& c : cards)
        elements::FieldSlide::to(*c, "y", &elements::Equipment::y, c->y + by, Combat::scaled(0.5));
}

// Dice slide by the distance; they may be picked up again only once back.
void slidedice(const elements::Fighter& p, double by, bool back) {
    for (const auto& d : p.dicepool) {
        // Locked as the slide out begins, while the way back unlocks a die only when its slide has
        // finished.
        if (!back) d->canbedragged = false;
        // The slide's end may come after the die is gone, so the callback holds it weakly.
        std::weak_ptr<elements::Dice> die = d;
        elements::FieldSlide::to(*d, "y", &elements::Dice::y, d->y + by, Combat::scaled(0.5),
                                 nullptr, [die, back] {
                                     if (auto alive = die.lock(); alive && back)
                                         alive->canbedragged = true;
                                 });
    }
}

// Uses the same scaled half second as the slides, so the flag falls as they end; change the two
// together.
void endtransitionlater() {
    Game::delaycall([] { Combat::state().previewtransition = false; }, Combat::scaled(0.5));
}

} // namespace

void Combat::previewenemymoves() {
    const auto p = player();
    const auto m = monster();
    if (!p || !m) return;
    Game::sfx("_whoosh");
    TutorialSwitches::reportevent("previewenemymoves");
    if (elements::ZizaRavaCommands::state().active)
        elements::ZizaRavaCommands::check("previewenemymoves");
    if (elements::ZizaRavaEnemy::state().active) elements::ZizaRavaEnemy::scrollup_previewmoves();
    State& s = state();
    // Set before the enemy's cards are fetched; Combat::draw shows both fighters' cards while
    // previewingequipment is on.
    s.previewingequipment = s.previewtransition = true;
    const double h = StageSize::current().height;
    slidedice(*p, h, false);
    slidecards(playercards(*p), h);
    m->fetchequipment("top");
    endtransitionlater();
}

void Combat::endpreviewenemymoves() {
    const auto p = player();
    const auto m = monster();
    if (!p || !m) return;
    Game::sfx("_whoosh");
    if (elements::ZizaRavaEnemy::state().active) elements::ZizaRavaEnemy::scrolldown_previewmoves();
    State& s = state();
    s.previewtransition = true;
    s.previewingequipment = false;
    const double h = StageSize::current().height;
    slidecards(m->equipment, -h);
    slidedice(*p, -h, true);
    slidecards(playercards(*p), -h);
    endtransitionlater();
}

} // namespace states
