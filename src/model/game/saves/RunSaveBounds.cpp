#include "game/saves/RunSaveBounds.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "dyn/Std.h"
#include "game/data/TableBounds.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/RecordFields.h"

namespace utils {

namespace {

using B = TableBounds;

struct Bound {
    const char* field;
    int low, high;
};

// The player's stats, as the fighter table and the level-up rules give them.
constexpr Bound kStats[] = {
    {"hp", 0, B::kMaxHealth},
    {"maxhp", 0, B::kMaxHealth},
    {"dice", 0, B::kMaxDice},
    {"extradice", -B::kMaxDice, B::kMaxDice},
    {"bonusdice", -B::kMaxDice, B::kMaxDice},
    {"limitvalue", 0, B::kMaxHealth},
    {"limitmax", 0, B::kMaxHealth},
    {"level", 0, B::kMaxNumber},
    {"lastlevelexp", 0, B::kMaxNumber},
    {"nextlevelexp", 0, B::kMaxNumber},
    {"rolltarget", 0, B::kMaxNumber},
    {"gold", 0, RunSaveBounds::kMaxGold},
};

// A saved card's own numbers: its size in pixels (the widest card is 1584) and its uses.
constexpr Bound kCard[] = {
    {"width", 0, B::kMaxNumber},
    {"height", 0, B::kMaxNumber},
    {"rustvalue", -B::kMaxNumber, B::kMaxNumber},
};

// A number outside its bound, described; empty when it fits or is no number (a field that
// is not a number restores as 0).
std::string outside(const dyn::Value& record, const Bound& b, const std::string& where) {
    const dyn::Value v = RecordFields::field(record, b.field);
    if (!v.isInt() && !v.isFloat()) return "";
    const double n = v.isInt() ? v.asInt() : v.asFloat();
    if (n >= b.low && n <= b.high) return "";
    return "the run save's " + where + b.field + " is " + dyn::Std::string(v) + ", outside " +
           std::to_string(b.low) + " to " + std::to_string(b.high);
}

// The first number outside its bound in any record of a list.
std::string outsideany(const dyn::Array& records, const std::vector<Bound>& bounds,
                       const std::string& where) {
    for (const dyn::Value& record : records)
        for (const Bound& b : bounds)
            if (std::string p = outside(record, b, where); !p.empty()) return p;
    return "";
}

std::string cardsproblem(const dyn::Array& cards, const std::string& where) {
    return outsideany(cards, std::vector<Bound>(std::begin(kCard), std::end(kCard)), where);
}

// A node's place on the floor's lattice, as its "id" record holds it.
constexpr Bound kPlace[] = {{"x", -B::kMaxNumber, B::kMaxNumber},
                            {"y", -B::kMaxNumber, B::kMaxNumber}};

std::string placesproblem(const dyn::Array& records, const std::string& where) {
    dyn::Array ids;
    for (const dyn::Value& r : records) ids.push_back(RecordFields::field(r, "id"));
    return outsideany(ids, std::vector<Bound>(std::begin(kPlace), std::end(kPlace)),
                      where + " place's ");
}

// The Jester's deck: its counts and the cards of its three piles.
std::string deckproblem(const dyn::Value& deck) {
    if (deck.isNull()) return "";
    if (std::string p = outsideany(
            dyn::Array{deck}, {{"handsize", 0, B::kMaxNumber}, {"lookahead", 0, B::kMaxNumber}},
            "deck's ");
        !p.empty())
        return p;
    for (const char* pile : {"drawpile", "inplaypile", "discardpile"})
        if (std::string p = cardsproblem(RecordFields::list(deck, pile), "deck card's ");
            !p.empty())
            return p;
    return "";
}

// The Witch's precast dice: a face each, or none.
std::string spellbookproblem(const dyn::Value& book) {
    if (book.isNull()) return "";
    dyn::Array faces;
    for (const dyn::Value& v : RecordFields::list(book, "precast"))
        faces.push_back(RecordFields::make({{"precast", v}}));
    return outsideany(faces, {{"precast", -B::kMaxNumber, B::kMaxNumber}}, "spellbook's ");
}

std::string floorproblem(const dyn::Value& floor) {
    if (std::string p = outside(floor, {"floor", 0, B::kMaxNumber}, ""); !p.empty()) return p;
    for (const char* kind : {"nodes", "shops", "trades"})
        if (std::string p = placesproblem(RecordFields::list(floor, kind), kind); !p.empty())
            return p;
    for (const dyn::Value& shop : RecordFields::list(floor, "shops"))
        if (std::string p = outsideany(RecordFields::list(shop, "contents"),
                                       {{"level", 0, B::kMaxNumber}}, "shop good's ");
            !p.empty())
            return p;
    return outsideany(RecordFields::list(floor, "trades"),
                      {{"price", 0, RunSaveBounds::kMaxGold}, {"rejected", 0, B::kMaxNumber}},
                      "trade's ");
}

} // namespace

std::string RunSaveBounds::problem(const ContinueSave& save) {
    const dyn::Value stats = RecordFields::field(save.playerstate, "stats");
    for (const Bound& b : kStats)
        if (std::string p = outside(stats, b, ""); !p.empty()) return p;
    for (const char* grid : {"equipped", "backpack"})
        if (std::string p = cardsproblem(RecordFields::list(save.playerstate, grid),
                                         std::string(grid) + " card's ");
            !p.empty())
            return p;
    if (std::string p = outsideany(RecordFields::list(save.playerstate, "statuseffects"),
                                   {{"value", -B::kMaxNumber, B::kMaxNumber}}, "status ");
        !p.empty())
        return p;
    if (std::string p = deckproblem(RecordFields::field(save.playerstate, "deck")); !p.empty())
        return p;
    if (std::string p = spellbookproblem(RecordFields::field(save.playerstate, "spellbook"));
        !p.empty())
        return p;
    return floorproblem(save.floorstate);
}

} // namespace utils
