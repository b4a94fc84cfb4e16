/*
 * Carries out the script operations that give dice and cards, take cards away and push countdowns
 * on. Each one first takes a strong pointer to the fighter it acts on and raises a dyn::Error when
 * there is none, which ends the script's run. Card gifts to either side meet in givecards, which
 * sends a card to be replaced through internaltransformequipment and hands the other names to
 * Game. Dice gifts work out their faces first, then roll that many dice and write the faces over
 * the result.
 */
#include <algorithm>
#include <cctype>

#include "dyn/Convert.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/script/RollmireScript.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;
using CardPtr = std::shared_ptr<Equipment>;

constexpr std::int32_t kTop = lumenkit::AlignNames::TOP;
constexpr std::int32_t kBottom = lumenkit::AlignNames::BOTTOM;
// No card gives more at once; a script asking for millions would stall the game.
constexpr std::size_t kMaxGivenDice = 100;

// Returns a shared pointer, so the fighter outlives the operation even if its other owners let go.
FighterPtr required(const std::weak_ptr<Fighter>& f, const char* op) {
    if (auto p = f.lock()) return p;
    throw dyn::Error(std::string(op) + " has no fighter to act on.");
}

std::string lower(std::string text) {
    // The unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The faces one value gives: up to 6 one die, above that dice of 6 and one rest.
std::vector<std::int32_t> splitfaces(std::int32_t n) {
    // Zero and negative values still give one die, showing 1.
    if (n < 1) n = 1;
    if (n <= 6) return {n};
    // The offset of 7 keeps the rest between 1 and 6, never 0. For 12, count is 5 / 6 + 2 = 2 and
    // the faces are 6 and 6; for 20, it is 13 / 6 + 2 = 4 and the faces are 6, 6, 6 and 2.
    const std::size_t count = static_cast<std::size_t>((n - 7) / 6 + 2);
    // The largest value let through is 600, which makes exactly 100 dice; 601 would need 101 and
    // throws.
    if (count > kMaxGivenDice)
        throw dyn::Error("givedice: too many dice (" + std::to_string(n) + ").");
    std::vector<std::int32_t> faces(count - 1, 6);
    faces.push_back((n - 7) % 6 + 1);
    return faces;
}

std::vector<std::string> names(const dyn::Value& equipment) {
    if (equipment.isArray()) return dyn::Convert<std::vector<std::string>>::from(equipment);
    return {equipment.toString()};
}

// The card must be ready, not held by shock, and have a countdown with something left to count.
bool canboost(const Equipment& c) {
    return c.ready && c.shockedsetting < 1 && c.countdown > 0 && c.remainingcountdown > 0;
}

// A die of the amount goes into the card's first fitting slot, counting its countdown down.
void boost(Fighter& f, Equipment& card, std::int32_t amount) {
    auto die = std::make_shared<Dice>();
    die->basevalue = amount;
    die->owner = f.shared_from_this();
    f.dicepool.push_back(die);
    card.assigndice(die, -1);
}

// The wanted text must already be lower case. A bare name matches whatever the modifier: a card
// Sword with modifier + answers to both sword and sword+.
bool matches(const Equipment& c, const std::string& wanted) {
    const std::string name = lower(c.name);
    return name == wanted || name + lower(c.namemodifier) == wanted;
}

} // namespace

dyn::Value RollmireScript::givedice(const dyn::Value& dice, const dyn::Value& sound,
                                    const dyn::Value& keeprolled) {
    FighterPtr me = required(self, "givedice");
    std::string event = sound.isNull() ? "" : sound.toString();
    if (event.empty()) event = "diceroll";
    const dyn::Value value = dice.isNull() ? dyn::Value(lumenkit::Random::int_(1, 6)) : dice;
    const bool keep = dyn::Std::truth(keeprolled);
    // A single blind die in actualdice makes every die given here blind.
    const bool blind = std::any_of(actualdice.begin(), actualdice.end(),
                                   [](const auto& d) { return d && d->blind; });
    std::vector<std::int32_t> faces;
    if (value.isArray()) {
        // The size is tested before conversion, so an oversized list costs nothing. List entries
        // become faces as they are, without the splitting a single number gets: 8 gives a 6 and a
        // 2, but a list holding 8 gives one die of 8.
        if (value.asArray().size() > kMaxGivenDice) throw dyn::Error("givedice: too many dice.");
        for (const dyn::Value& v : value.asArray()) faces.push_back(dyn::Std::toInt(v));
    } else {
        faces = splitfaces(dyn::Std::toInt(value));
    }
    const std::int32_t position = me == Game::get_player() ? kBottom : kTop;
    auto rolled =
        me->rolldice(static_cast<std::int32_t>(faces.size()), position, 0, 0, event, keep);
    // With a list and keeprolled, the list only sets how many dice are rolled and their own faces
    // stay. A single number is written in even with keeprolled.
    const bool setfaces = !(value.isArray() && keep);
    // Bounded by both sizes, so a roll that returns fewer dice than asked is not overrun.
    for (std::size_t i = 0; i < rolled.size() && i < faces.size(); ++i) {
        if (setfaces) rolled[i]->basevalue = faces[i];
        if (blind) rolled[i]->blind = true;
    }
    return {};
}

dyn::Value RollmireScript::removeequipment(const dyn::Value& equipment, const dyn::Value& fighter) {
    FighterPtr f = dyn::Convert<FighterPtr>::from(fighter);
    if (!f) f = required(self, "removeequipment");
    std::vector<std::string> wanted;
    // The names are gathered before anything is erased, because removal changes the same list. Two
    // cards of one name put it in twice; the first pass removes both and the second finds nothing.
    if (!equipment.isArray() && equipment.toString() == "all") {
        for (const CardPtr& c : f->equipment)
            if (c->skillcard.empty()) wanted.push_back(c->name);
    } else {
        wanted = names(equipment);
    }
    for (const std::string& name : wanted)
        std::erase_if(f->equipment, [&](const CardPtr& c) {
            // Every matching card goes, not just the first, and each is disposed of while the list
            // still holds it.
            if (!matches(*c, lower(name))) return false;
            c->dispose();
            return true;
        });
    return {};
}

namespace {

// The gift of cards to one fighter; a card to replace turns into the first name.
void givecards(RollmireScript& script, const FighterPtr& f, const dyn::Value& equipment,
               const dyn::Value& reverse, const dyn::Value& thisturnonly, const CardPtr& replace) {
    const std::int32_t direction = dyn::Std::truth(reverse) ? -1 : 1;
    const dyn::Value fighter = dyn::Value::instance(f);
    const dyn::Value card = dyn::Value::instance(replace);
    if (replace && equipment.isArray()) {
        dyn::Array& list = equipment.asArray();
        // An empty list leaves the card to be replaced as it was.
        if (list.empty()) return;
        const dyn::Value first = dyn::Value(list.front().toString());
        // Erased in place, because the call below passes the same equipment value and must see
        // only the remaining names. For Sword and Shield, the card turns into Sword and Shield is
        // given as a new card.
        list.erase(list.begin());
        script.internaltransformequipment(fighter, card, first, dyn::Value(direction));
        // The null replace sends this call to the last branch, so it goes no deeper.
        givecards(script, f, equipment, reverse, thisturnonly, nullptr);
    } else if (replace) {
        script.internaltransformequipment(fighter, card, dyn::Value(equipment.toString()),
                                          dyn::Value(direction));
    } else {
        // Given cards last for this turn only unless the script passes a false value. The flag has
        // no part in the transformation of a replaced card.
        const bool once = thisturnonly.isNull() || dyn::Std::truth(thisturnonly);
        Game::giveequipment(f, names(equipment), direction, once);
        if (Script::state().duringturn) Game::animateequipmentintoplace(f);
    }
}

} // namespace

dyn::Value RollmireScript::giveenemyequipment(const dyn::Value& equipment,
                                              const dyn::Value& reverse,
                                              const dyn::Value& thisturnonly,
                                              const dyn::Value& replace) {
    givecards(*this, required(target, "giveenemyequipment"), equipment, reverse, thisturnonly,
              dyn::Convert<CardPtr>::from(replace));
    return {};
}

dyn::Value RollmireScript::giveequipment(const dyn::Value& equipment, const dyn::Value& reverse,
                                         const dyn::Value& thisturnonly,
                                         const dyn::Value& replace) {
    givecards(*this, required(self, "giveequipment"), equipment, reverse, thisturnonly,
              dyn::Convert<CardPtr>::from(replace));
    return {};
}

dyn::Value RollmireScript::boostcountdowns(const dyn::Value& amount) {
    FighterPtr me = required(self, "boostcountdowns");
    const std::int32_t n = dyn::Std::toInt(amount);
    // A boosted card may leave the board when its countdown runs out.
    const std::vector<CardPtr> cards = me->equipment;
    for (const CardPtr& c : cards)
        if (canboost(*c)) boost(*me, *c, n);
    // The stolen card is tested after the loop, so it is judged by its state once the other boosts
    // are done.
    if (me->hasstolencard && me->stolencard && canboost(*me->stolencard))
        boost(*me, *me->stolencard, n);
    return {};
}

dyn::Value RollmireScript::addjestercard(const dyn::Value& card) {
    FighterPtr me = required(self, "addjestercard");
    // Without a deck layout there is no discard pile to add to, so the call quietly does nothing.
    if (me->layout != EquipmentLayout::DECK) return {};
    Deck::addtodiscard(Deck::createcard(dyn::Std::string(card)));
    DeckPublic::advance(0);
    return {};
}

} // namespace elements
