#include "game/sim/SearchController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/DeckPublic.h"
#include "lumenkit/Random.h"
#include "states/fight/Combat.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;
using DicePtr = std::shared_ptr<elements::Dice>;
using FighterPtr = std::shared_ptr<elements::Fighter>;

// What the search chose, in real objects: the dice for a card, burning dice to put out, or
// the end of the turn.
struct Choice {
    bool endturn = true;
    std::shared_ptr<elements::Equipment> card;
    std::vector<DicePtr> dice;
    bool putout = false;
};

Choice realchoice(const ai::AIMove& move) {
    Choice c;
    const ai::AIArena& arena = *AI::state().arena;
    if (move.type == ai::AIMoveType::ENDTURN || !move.board) return c;
    const ai::AIFighter& self = move.board->self;
    if (move.equipmentindex >= 0 && move.equipmentindex < self.ncards)
        c.card = arena.realcard(self.equipment[static_cast<std::size_t>(move.equipmentindex)].info);
    for (std::size_t i = 0; i < move.ndice; ++i) {
        const int k = move.dice[i];
        if (k >= 0 && k < self.ndice)
            if (auto die = arena.realdice(self.dicepool[static_cast<std::size_t>(k)].actualdice))
                c.dice.push_back(std::move(die));
    }
    // Putting burning dice out names no card: it is the start of a line, not its end.
    c.putout = move.type == ai::AIMoveType::EXTINGUISHDICE && !c.dice.empty();
    c.endturn = !c.card && !c.putout;
    return c;
}

// The enemy's search state and the fight's generator, put aside for one search of the
// player's and given back after it.
class Borrowed {
public:
    explicit Borrowed(std::int32_t seed)
        : ai(std::move(AI::state())), random(lumenkit::Random::state()) {
        AI::state().reset();
        lumenkit::Random::set_seed(seed);
    }
    ~Borrowed() {
        AI::state() = std::move(ai);
        lumenkit::Random::state() = random;
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

private:
    AI::State ai;
    lumenkit::Random::State random;
};

Choice search(const FighterPtr& me, const std::vector<std::shared_ptr<elements::Equipment>>& cards,
              const FighterPtr& foe, std::int32_t iterations, std::int32_t seed,
              std::int32_t foeshownhp) {
    Borrowed borrowed(seed);
    AI::Settings& settings = AI::state().settings;
    settings.mode = AI::SliceMode::ITERATIONS;
    settings.sliceiterations = iterations + 1;
    settings.searchlimit = iterations;
    const bool hidden = foe->healthhidden();
    AI::restart(*me, cards, *foe,
                [&](ai::AIBoard& b) { SearchController::asseen(b, foeshownhp, hidden); });
    // One slice runs the whole count; a tree exhausted sooner ends it sooner.
    AI::think();
    const auto& next = AI::state().nextmove;
    return next ? realchoice(*next) : Choice();
}

// The chosen dice into the card, a shocked card's into its shocked slots, and the card used
// once full. True when a die went in or the card fired.
bool play(const Choice& c, const FighterPtr& me, const FighterPtr& foe) {
    if (c.putout) return FirstFitController::putout(c.dice);
    bool placed = false;
    for (const DicePtr& die : c.dice) {
        if (!die->available() || !die->assigned.expired()) continue;
        placed = FirstFitController::placeon(c.card, die) || placed;
    }
    return states::Combat::useequipmentifready(c.card, me, foe) || placed;
}

} // namespace

// A guess from the search's own generator, never the fight's: the search runs on it.
void SearchController::asseen(ai::AIBoard& board, std::int32_t foeshownhp, bool foehidden) {
    const ai::AIArena& arena = *AI::state().arena;
    for (std::size_t i = 0; i < static_cast<std::size_t>(board.self.ndice); ++i) {
        ai::AIDice& d = board.self.dicepool[i];
        if (const auto real = arena.realdice(d.actualdice); real && real->blind)
            d.basevalue = lumenkit::Random::int_(1, 6);
    }
    if (foehidden) board.target.hp = foeshownhp;
}

SearchController::SearchController(std::int32_t iterations)
    : FirstFitController(true), iterations(std::clamp(iterations, 1, MAXITERATIONS)) {}

bool SearchController::searchandplay(const FighterPtr& me, const FighterPtr& foe) {
    ++searches;
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(searches) * 7919u + 1u);
    if (shownfoe.lock() != foe) foeshownhp = foe->maxhp;
    shownfoe = foe;
    if (!foe->healthhidden()) foeshownhp = foe->hp;
    const Choice c =
        search(me, droptargets(*me), foe, iterations, lumenkit::Random::step(seed), foeshownhp);
    if (c.endturn) return false;
    // A move the fight refuses would be chosen again: the first fit's placement instead, so
    // the turn goes on or ends.
    return play(c, me, foe) || placedice(*me);
}

void SearchController::playerturn(elements::Fighter& player, elements::Fighter& monster) {
    stillframes = animating(player) && !player.doendturnnow ? stillframes + 1 : 0;
    if (stillframes > STILLFRAMES) {
        stillframes = 0;
        player.endturnnow();
        return;
    }
    FirstFitController::playerturn(player, monster);
}

bool SearchController::playdice(const FighterPtr& me, const FighterPtr& foe) {
    if (const std::int32_t now = states::Combat::state().turncount; now != turn) {
        turn = now;
        moves = 0;
    }
    if (++moves > TURNMOVES) return false;
    if (releasespares(me)) {
        usefilledcards(me, foe);
        return true;
    }
    if (usefilledcards(me, foe)) return true;
    return searchandplay(me, foe) || (!snapsbeforeplaying() && snap(*me));
}

bool SearchController::snapsbeforeplaying() const {
    return elements::DeckPublic::state().snapstyle != "discard";
}
