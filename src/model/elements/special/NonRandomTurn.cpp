/*
 * Holds one step of an enemy's scripted sequence and picks the step after it. Turns name their
 * successors by state string rather than by pointer, so walk() draws a name and then looks it up
 * in the owner's list. The caller keeps the current turn in last and passes it to each call;
 * setting it to null starts the list over.
 */
#include "elements/special/NonRandomTurn.h"

#include <optional>

#include "dyn/ClassBuilder.h"
#include "lumenkit/Random.h"

namespace elements {

// In these initialisers a name such as equipment means the parameter, not the member. Members are
// set in the order the header declares them, so each flag must stay declared before its list: the
// emptiness test has to run before the move.
NonRandomTurn::NonRandomTurn(std::string state, std::vector<std::string> equipment,
                             std::vector<std::int32_t> dice, std::vector<std::string> nextturn,
                             std::vector<std::int32_t> nextturnodds)
    : changeequipment(!equipment.empty()), equipment(std::move(equipment)),
      changedice(!dice.empty()), dice(std::move(dice)), nextturn(std::move(nextturn)),
      nextturnodds(std::move(nextturnodds)), state(std::move(state)) {
    reflection();
}

NonRandomTurn::Ptr NonRandomTurn::make(std::string state, std::vector<std::string> equipment,
                                       std::vector<std::int32_t> dice,
                                       std::vector<std::string> nextturn,
                                       std::vector<std::int32_t> nextturnodds) {
    return std::make_shared<NonRandomTurn>(std::move(state), std::move(equipment), std::move(dice),
                                           std::move(nextturn), std::move(nextturnodds));
}

NonRandomTurn::Ptr NonRandomTurn::walk(const std::vector<Ptr>& turnlist, Ptr& last) {
    // Nothing is drawn on this path, and an empty list leaves last null, so the next call comes
    // here again.
    if (!last) {
        last = turnlist.empty() ? nullptr : turnlist.front();
        return last;
    }
    const std::optional<std::string> next =
        last->nextturnodds.empty() ? lumenkit::Random::pick(last->nextturn)
                                   : lumenkit::Random::weighted(last->nextturn, last->nextturnodds);
    // When the draw yields no name, the current turn repeats.
    if (!next) return last;
    Ptr found = last;
    for (const Ptr& t : turnlist)
        if (t && t->state == *next) found = t;
    last = found;
    return last;
}

std::string NonRandomTurn::toString() const { return "NonRandomTurn " + state; }

const dyn::Class& NonRandomTurn::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<NonRandomTurn>("elements.NonRandomTurn")
            .factory([](std::span<const dyn::Value> a) {
                // Missing trailing arguments become an empty Value before conversion, so no index
                // runs past the span.
                auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : dyn::Value(); };
                return make(dyn::Convert<std::string>::from(arg(0)),
                            dyn::Convert<std::vector<std::string>>::from(arg(1)),
                            dyn::Convert<std::vector<std::int32_t>>::from(arg(2)),
                            dyn::Convert<std::vector<std::string>>::from(arg(3)),
                            dyn::Convert<std::vector<std::int32_t>>::from(arg(4)));
            })
            .field("changeequipment", &NonRandomTurn::changeequipment)
            .field("equipment", &NonRandomTurn::equipment)
            .field("changedice", &NonRandomTurn::changedice)
            .field("dice", &NonRandomTurn::dice)
            .field("nextturn", &NonRandomTurn::nextturn)
            .field("nextturnodds", &NonRandomTurn::nextturnodds)
            .field("state", &NonRandomTurn::state)
            .build();
    return cls;
}

} // namespace elements
