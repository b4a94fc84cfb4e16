/*
 * Gives dynamic code a handle on a simulated die by its position, not by pointer. Every property
 * read or write and toString go through die(), which looks the die up afresh in the owner's
 * fighter, so a kept view acts on whatever die holds that position now.
 */
#include "ai/AIDiceView.h"

#include "ai/AIFighter.h"
#include "ai/AIFighterView.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"

namespace ai {

AIDice& AIDiceView::die() const {
    AIFighter& f = owner_->fighter();
    // A negative card_ means the die is in the dicepool; otherwise index_ is a slot on that card,
    // so card_ 2 with index_ 0 is the third card's first slot.
    if (card_ < 0) {
        if (index_ >= f.ndice) throw dyn::Error("The simulated die is gone");
        return f.dicepool[static_cast<std::size_t>(index_)];
    }
    if (card_ >= f.ncards) throw dyn::Error("The simulated die is gone");
    return f.equipment[static_cast<std::size_t>(card_)]
        .assigneddice[static_cast<std::size_t>(index_)];
}

std::string AIDiceView::toString() const { return die().toString(); }

const dyn::Class& AIDiceView::reflection() {
    using V = AIDiceView;
    static const dyn::Class& cls =
        dyn::ClassBuilder<V>("ai.AIDice")
            .field(
                "burning", [](V& v) { return v.die().burning; },
                [](V& v, bool b) { v.die().burning = b; })
            .field(
                "alternateburn", [](V& v) { return v.die().alternateburn; },
                [](V& v, bool b) { v.die().alternateburn = b; })
            .field(
                "basevalue", [](V& v) { return v.die().basevalue; },
                [](V& v, std::int32_t n) { v.die().basevalue = n; })
            .field(
                "assigned", [](V& v) { return v.die().assigned; },
                [](V& v, bool b) { v.die().assigned = b; })
            .method("toString", [](V& v) { return v.toString(); })
            .build();
    return cls;
}

} // namespace ai
