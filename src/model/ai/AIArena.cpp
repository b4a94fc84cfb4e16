/*
 * Holds what one search registers and allocates, addressed by integer index instead of pointer.
 * Adding fighters, cards and dice returns the indices by which simulated objects find their real
 * counterparts. Status names get numbers as they are first met, boards are recycled through a free
 * list, and card scripts are loaded on demand and shared between cards with the same text.
 */
#include "ai/AIArena.h"

#include <array>

#include "ai/AIScript.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"
#include "rmscript/Error.h"

namespace ai {

namespace {

// The order must follow the Known enum, since the constructor numbers these names by position into
// empty tables.
constexpr std::array<std::string_view, AIArena::KNOWN> kKnown = {
    "shield", "pierce", "reduce",           "alternate_weaken",
    "fury",   "thorns", "alternate_thorns", "poison"};

// Collects one bit for each matching trait: "immunefire" and "weakfire" with kind "fire" give 1 |
// 4 = 5.
std::uint8_t traits(const std::vector<std::string>& innate, std::string_view kind) {
    std::uint8_t bits = 0;
    constexpr std::array<std::pair<std::string_view, std::uint8_t>, 4> prefixes = {
        {{"immune", AIArena::IMMUNE},
         {"absorb", AIArena::ABSORB},
         {"weak", AIArena::WEAK},
         {"strong", AIArena::STRONG}}};
    for (const std::string& t : innate)
        for (const auto& [prefix, bit] : prefixes)
            if (t.size() == prefix.size() + kind.size() && t.starts_with(prefix) &&
                t.ends_with(kind))
                bits |= bit;
    return bits;
}

} // namespace

AIArena::AIArena() {
    for (std::string_view k : kKnown) status(k);
}

AIArena::~AIArena() {
    // Scripts may still hold views of this arena's boards: they must not reach them.
    for (const auto& [text, sandbox] : sandboxes_)
        if (sandbox) sandbox->detach();
}

std::int16_t AIArena::addfighter(const elements::Fighter& f) {
    FighterInfo info;
    info.name = f.name;
    info.innate = f.innate;
    info.fire = traits(f.innate, "fire");
    info.shock = traits(f.innate, "shock");
    fighters_.push_back(std::move(info));
    return static_cast<std::int16_t>(fighters_.size() - 1);
}

std::int16_t AIArena::addcard(const std::shared_ptr<elements::Equipment>& card) {
    CardInfo info;
    info.card = card;
    // Name, script and slot count are copied now, so later changes to the real card do not show
    // here.
    info.name = card->name + card->namemodifier;
    info.script = card->script;
    info.maxslots = card->get_maxslots();
    cards_.push_back(std::move(info));
    return static_cast<std::int16_t>(cards_.size() - 1);
}

std::int16_t AIArena::adddice(const std::shared_ptr<elements::Dice>& die) {
    dice_.push_back(die);
    return static_cast<std::int16_t>(dice_.size() - 1);
}

std::shared_ptr<elements::Dice> AIArena::realdice(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < dice_.size() ? dice_[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

std::shared_ptr<elements::Equipment> AIArena::realcard(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < cards_.size()
               ? cards_[static_cast<std::size_t>(i)].card
               : nullptr;
}

std::size_t AIArena::bytes() const {
    // Freed boards count too, as they stay in boards_ for reuse.
    return boards_.size() * sizeof(AIBoard) + nodes.capacity() * sizeof(AINode) +
           moves.capacity() * sizeof(AIMove);
}

std::string AIArena::cardtext(const AIEquipment& e) const {
    return e.toString(e.info >= 0 ? card(e.info).name : std::string());
}

AIScript* AIArena::sandbox(int i) {
    CardInfo& info = cards_[static_cast<std::size_t>(i)];
    if (info.loaded) return info.sandbox.get();
    // Set before loading, because a null sandbox alone cannot tell a failed script from an untried
    // one.
    info.loaded = true;
    if (auto found = sandboxes_.find(info.script); found != sandboxes_.end()) {
        info.sandbox = found->second;
        return info.sandbox.get();
    }
    try {
        info.sandbox = Script::loadsimulation(info.script);
    } catch (const rmscript::Error& e) {
        // The same report as the card's real use gives, once per search.
        Script::reporterror(e, info.script);
        kit::log::Log::trace("Error executing action \"" + info.script + "\"");
    }
    // A null result is stored as well, so another card with the same text skips both the parse and
    // the report.
    sandboxes_.emplace(info.script, info.sandbox);
    return info.sandbox.get();
}

// An id is the position in both statusnames_ and stored_, so the two must grow together.
int AIArena::status(std::string_view name) const {
    if (auto found = statusids_.find(name); found != statusids_.end()) return found->second;
    const int id = static_cast<int>(statusnames_.size());
    statusnames_.emplace_back(name);
    statusids_.emplace(std::string(name), id);
    stored_.push_back(-1);
    return id;
}

int AIArena::stored(int id) const {
    int& s = stored_[static_cast<std::size_t>(id)];
    if (s >= 0) return s;
    // A copy, because status below may append to statusnames_ and move its strings.
    const std::string name = statusnames_[static_cast<std::size_t>(id)];
    const int to = Rules::hasalternate(name) ? status("alternate_" + name) : id;
    // Indexed afresh: status may have grown stored_, which would leave s dangling.
    stored_[static_cast<std::size_t>(id)] = to;
    return to;
}

// Appending to a deque leaves references to its elements valid, so from may itself be a board of
// this arena.
int AIArena::newboard(const AIBoard& from) {
    if (freeboards_.empty()) {
        boards_.push_back(from);
        return static_cast<int>(boards_.size() - 1);
    }
    const int i = freeboards_.back();
    freeboards_.pop_back();
    boards_[static_cast<std::size_t>(i)] = from;
    return i;
}

// A negative index is ignored. A board must be freed only once, or two later requests would get
// the same one.
void AIArena::freeboard(int i) {
    if (i >= 0) freeboards_.push_back(i);
}

} // namespace ai
