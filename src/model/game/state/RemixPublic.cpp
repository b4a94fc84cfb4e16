/*
 * Decides which rule changes may be offered on a floor. Scripts fill the offers and the clash
 * groups; getoffer then picks one list, a conditional one before the unconditional, and passes it
 * through checkforclashes. What counts as taken is read afresh from RunRemixes on each call, so
 * the answer follows the slots.
 */
#include "game/state/RemixPublic.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "elements/templates/RemixTemplate.h"
#include "game/state/RunRemixes.h"
#include "kit/log/Log.h"

namespace {

std::string textform(const RemixPublic::Names& list) {
    std::string out = "[";
    // Size 1 means only the bracket is there, so the first name gets no comma: a and b give [a,
    // b].
    for (const std::string& n : list) out += (out.size() > 1 ? ", " : "") + n;
    return out + "]";
}

RemixPublic::Names takennames() {
    RemixPublic::Names out;
    // Empty slots are null and are passed over.
    for (const auto& r : RunRemixes::state().remixes)
        if (r) out.push_back(r->name);
    return out;
}

bool contains(const RemixPublic::Names& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

void RemixPublic::reset() { state().reset(); }

void RemixPublic::offer(std::int32_t floor, const std::string& condition, const Names& list) {
    // Floor 2 with condition X gives the key 2_X, and an empty condition gives 2_, the
    // unconditional one. A second offer under the same key replaces the first.
    const std::string key = std::to_string(floor) + "_" + condition;
    state().offeronfloor[key] = list;
    kit::log::Log::trace("set " + key + " to " + textform(list));
}

void RemixPublic::preventclash(const Names& list) { state().clashlist.push_back(list); }

RemixPublic::Names RemixPublic::getoffer(std::int32_t floor) {
    const auto& offers = state().offeronfloor;
    const std::string prefix = std::to_string(floor) + "_";
    // Names come in slot order, so with conditional offers for two taken rule changes the one in
    // the lower slot wins.
    for (const std::string& name : takennames())
        if (auto it = offers.find(prefix + name); it != offers.end()) {
            kit::log::Log::trace("found conditional offer " + it->first + ": " +
                                 textform(it->second));
            return checkforclashes(it->second);
        }
    if (auto it = offers.find(prefix); it != offers.end()) {
        kit::log::Log::trace("found unconditional offer " + it->first + ": " +
                             textform(it->second));
        return checkforclashes(it->second);
    }
    kit::log::Log::trace("couldn't find any offers, just returning everything, yikes");
    return {};
}

RemixPublic::Names RemixPublic::checkforclashes(const Names& list) {
    const Names taken = takennames();
    // A taken name also counts against itself. With the group A, B, C and B taken, all three are
    // dropped, while a D in no group stays.
    auto clashes = [&](const std::string& name) {
        return std::any_of(state().clashlist.begin(), state().clashlist.end(), [&](const Names& g) {
            return contains(g, name) &&
                   std::any_of(taken.begin(), taken.end(),
                               [&](const std::string& t) { return contains(g, t); });
        });
    };
    Names out;
    for (const std::string& name : list)
        if (!clashes(name)) out.push_back(name);
    return out;
}

const dyn::Class& RemixPublic::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<RemixPublic>("states.RemixPublic")
                                       .staticMethod("reset", &reset)
                                       .staticMethod("offer", &offer)
                                       .staticMethod("preventclash", &preventclash)
                                       .staticMethod("getoffer", &getoffer)
                                       .staticMethod("checkforclashes", &checkforclashes)
                                       .build();
    return cls;
}
