/*
 * Registers TurnHistory's three fields with the reflection layer, so they can be reached by name.
 * The description is built on the first call and reused after that.
 */
#include "elements/turns/TurnHistory.h"

#include "dyn/ClassBuilder.h"
#include "elements/statuses/StatusEffect.h"

namespace elements {

const dyn::Class& TurnHistory::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<TurnHistory>("elements.TurnHistory")
                                       .field("tag", &TurnHistory::tag)
                                       .field("hp", &TurnHistory::hp)
                                       .field("status", &TurnHistory::status)
                                       .build();
    return cls;
}

} // namespace elements
