/*
 * Gives scripts access to a simulated die by position instead of by pointer. die() looks the die
 * up through the owning fighter view on each access, and both toString and the reflected fields go
 * through it.
 */
#include "ai/AIDiceView.h"

#include "ai/AIFighter.h"
#include "ai/AIFighterView.h"
#include "ai/AIViewField.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"

namespace ai {

AIDice& AIDiceView::die() const {
    AIFighter& f = owner_->fighter();
    // A negative card index means the fighter's own dice pool.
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
    // Built on the first call and then shared, so the class is registered once.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<V> b("ai.AIDice");
        viewfield(b, "burning", &AIDice::burning, &V::die);
        viewfield(b, "alternateburn", &AIDice::alternateburn, &V::die);
        viewfield(b, "basevalue", &AIDice::basevalue, &V::die);
        viewfield(b, "assigned", &AIDice::assigned, &V::die);
        b.method("toString", [](V& v) { return v.toString(); });
        return b.build();
    }();
    return cls;
}

} // namespace ai
