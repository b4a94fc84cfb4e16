#include <gtest/gtest.h>

#include "dyn/Registry.h"
#include "game/data/ClassRegistrationHooks.h"
#include "game/data/Gamedata.h"

// Scripts reach the animation player's classes only through the data's registration, which
// asks the screens' installer for them: an installer that forgot would leave mods without them.
TEST(UtilitiesHooks, DataRegistrationNamesTheAnimationPlayersClasses) {
    ASSERT_TRUE(ClassRegistrationHooks::current().registerAnimationClasses);
    Gamedata::registerclasses();
    for (const char* name : {"utils.AEAnimationManager", "utils.AnimationLayer",
                             "utils.BezierEasing", "utils.WarpFilter", "utils.animation.Keyframes"})
        EXPECT_NE(dyn::Registry::global().find(name), nullptr) << name;
}
