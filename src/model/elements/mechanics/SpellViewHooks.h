#pragma once

#include <functional>

#include "elements/mechanics/Spell.h"

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

// A spell's row, which the model does not know: the screens install it once; unset, a spell
// makes, shows and frees nothing.
struct SpellViewHooks {
    // The row's display objects: made once, drawn each frame, taken off, freed.
    std::function<void(Spell&)> makerow;
    std::function<void(Spell&, const Spell::Row&)> drawrow;
    std::function<void(Spell&)> removerow, disposerow;
    // The row's fields of "elements.Spell", which scripts read by name.
    std::function<void(dyn::ClassBuilder<Spell>&)> reflectrow;

    static SpellViewHooks& current();
};

} // namespace elements
