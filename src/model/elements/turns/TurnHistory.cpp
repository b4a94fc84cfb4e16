/*
 * Takes a snapshot of a fighter's hit points and statuses and writes it back on request. The
 * constructor and restore both clone the status list, so snapshot and fighter do not share status
 * objects. Scripts reach the same operations through reflection, where a missing fighter raises an
 * error first.
 */
#include "elements/turns/TurnHistory.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"

namespace elements {

namespace {

std::vector<std::shared_ptr<StatusEffect>>
copies(const std::vector<std::shared_ptr<StatusEffect>>& list) {
    std::vector<std::shared_ptr<StatusEffect>> out;
    for (const auto& s : list) out.push_back(s->clone());
    return out;
}

// Turns a null pointer into a dyn::Error before it is dereferenced; the script entry points below
// rely on it.
Fighter& required(const std::shared_ptr<Fighter>& f) {
    if (!f) throw dyn::Error("TurnHistory: no fighter");
    return *f;
}

} // namespace

TurnHistory::TurnHistory(const Fighter& fighter, std::string when)
    : hp(fighter.hp), status(copies(fighter.status)), when(std::move(when)) {}

void TurnHistory::restore(Fighter& fighter) const {
    fighter.hp = hp;
    fighter.status = copies(status);
}

const dyn::Class& TurnHistory::reflection() {
    using T = TurnHistory;
    using F = std::shared_ptr<Fighter>;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("TurnHistory")
            .factory([](std::span<const dyn::Value> args) {
                // A call without arguments gives a null fighter, which required rejects; only the
                // second argument may be left out, and the label is then empty.
                const F f = args.empty() ? nullptr : dyn::Convert<F>::from(args[0]);
                const std::string when = args.size() > 1 ? args[1].toString() : "";
                return std::make_shared<T>(required(f), when);
            })
            .field("hp", &T::hp)
            .field("status", &T::status)
            .field("when", &T::when)
            .method("restore", [](T& h, const F& f) { h.restore(required(f)); })
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

} // namespace elements
