// The floor screen by name: the scene list calls its operations, scripts read the dungeon.
#include "states/dungeon/Dungeon.h"

namespace states {

namespace {

// Most flags are bound by the address of the live state's fields, so a script sees their present
// values without a getter. This relies on the state object staying where it is for as long as the
// class is in use.
const dyn::Class& build() {
    Dungeon::State& s = Dungeon::state();
    dyn::ClassBuilder<Dungeon> b("states.Dungeon");
    // The shared scene operations go in first and the chain carries on from them. descend is
    // wrapped without parameters, so a call by name starts the floor and leaves the random seed
    // alone.
    Dungeon::lifecycle(b)
        .staticMethod("descend", [] { Dungeon::descend(); })
        .staticMethod("descend_startnextfloor", [] { Dungeon::descend_startnextfloor(); })
        .staticMethod("descend_dramaticbossfloor", [] { Dungeon::descend_dramaticbossfloor(); })
        .staticMethod("continueafterremix", [] { Dungeon::continueafterremix(); })
        .staticMethod("resetfornewplayer", [] { Dungeon::resetfornewplayer(); })
        .staticMethod("getatmosphereeventname",
                      [](std::int32_t style) { return Dungeon::getatmosphereeventname(style); })
        // Read only: the floors and the player's node are the run's, scripts look at them.
        .staticField("floor", [] { return Dungeon::state().floor; })
        .staticField("playerposition", [] { return Dungeon::state().playerposition; })
        .staticField("locationarrow", &s.locationarrow)
        .staticField("disableinput", &s.disableinput)
        .staticField("disablebutton", &s.disablebutton)
        .staticField("dontrestartmusic", &s.dontrestartmusic)
        .staticField("descendingfromcontinue", &s.descendingfromcontinue)
        .staticField("spritemode", &s.spritemode)
        .staticField("monstermode_playerspritename", &s.monstermode_playerspritename);
    // Yields level1enemies to level6enemies. level is captured by value because the getter runs
    // long after the loop has ended.
    for (std::int32_t level = 1; level <= 6; ++level)
        b.staticField("level" + std::to_string(level) + "enemies",
                      [level] { return dyn::Value::array(Dungeon::levelenemies(level)); });
    return b.build();
}

} // namespace

// Built on the first call and kept; the scene comparison in continueafterremix needs the same
// address each time.
const dyn::Class& Dungeon::reflection() {
    static const dyn::Class& cls = build();
    return cls;
}

} // namespace states
