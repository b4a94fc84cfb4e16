#include "elements/mechanics/SpellbookViewHooks.h"

namespace elements {

SpellbookViewHooks& SpellbookViewHooks::current() {
    static SpellbookViewHooks hooks;
    return hooks;
}

} // namespace elements
