#include "game/saves/RunSaveBounds.h"

#include <cmath>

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

} // namespace

std::string RunSaveBounds::problem(const ContinueSave& save) {
    const dyn::Value stats = RecordFields::field(save.playerstate, "stats");
    for (const Bound& b : kStats)
        if (std::string p = outside(stats, b, ""); !p.empty()) return p;
    for (const char* grid : {"equipped", "backpack"})
        for (const dyn::Value& card : RecordFields::list(save.playerstate, grid))
            for (const Bound& b : kCard)
                if (std::string p = outside(card, b, std::string(grid) + " card's "); !p.empty())
                    return p;
    for (const dyn::Value& s : RecordFields::list(save.playerstate, "statuseffects"))
        if (std::string p = outside(s, {"value", -B::kMaxNumber, B::kMaxNumber}, "status ");
            !p.empty())
            return p;
    return outside(save.floorstate, {"floor", 0, B::kMaxNumber}, "");
}

} // namespace utils
