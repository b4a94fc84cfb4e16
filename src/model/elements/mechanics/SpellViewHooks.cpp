#include "elements/mechanics/SpellViewHooks.h"

namespace elements {

SpellViewHooks& SpellViewHooks::current() {
    static SpellViewHooks hooks;
    return hooks;
}

} // namespace elements
