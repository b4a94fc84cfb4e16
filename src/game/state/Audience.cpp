/*
 * Answers game events with crowd sounds and offers them to scripts by name. Picking an unlocked
 * character gets a cheer, a locked one an "ohhhhh".
 */
#include "game/state/Audience.h"

#include "dyn/ClassBuilder.h"
#include "standins/Standins.h"

void Audience::selectcharacter(bool unlocked) {
    Standins::playsound(unlocked ? "audience_cheer" : "audience_ohhhhh", "");
}

// Built once; later calls return the same description.
const dyn::Class& Audience::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<Audience>("Audience")
            .staticMethod("selectcharacter", [](bool unlocked) { selectcharacter(unlocked); })
            .staticMethod("lowhealthhit", [] { lowhealthhit(); })
            .staticMethod("enemywins", [] { enemywins(); })
            .build();
    return cls;
}
