/*
 * Plays the crowd's sound for a character pick and exposes the three reactions by name, two of
 * which have empty bodies.
 */
#include "game/state/Audience.h"

#include "audio/AudioControl.h"
#include "dyn/ClassBuilder.h"

void Audience::selectcharacter(bool unlocked) {
    audio::AudioControl::play(unlocked ? "audience_cheer" : "audience_ohhhhh");
}

const dyn::Class& Audience::reflection() {
    // Built on the first call and kept, so later calls return the same class object.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Audience>("Audience")
            .staticMethod("selectcharacter", [](bool unlocked) { selectcharacter(unlocked); })
            .staticMethod("lowhealthhit", [] { lowhealthhit(); })
            .staticMethod("enemywins", [] { enemywins(); })
            .build();
    return cls;
}
