#include "lumenkit/Modules.h"

#include "dyn/Registry.h"

#include <gtest/gtest.h>

namespace {

// Scripts and the scene list find the framework's classes by name without anyone having
// touched them first.
TEST(ModulesTest, EveryFrameworkClassIsFoundByName) {
    lumenkit::Modules::registerclasses();
    lumenkit::Modules::registerclasses();
    for (const char* name :
         {"lumenkit.Scene", "lumenkit.Debug", "lumenkit.Gfx", "lumenkit.Data", "lumenkit.Random",
          "lumenkit.S", "lumenkit.Save", "lumenkit.Geom", "lumenkit.Col", "lumenkit.Convert"}) {
        EXPECT_NE(dyn::Registry::global().find(name), nullptr) << name;
    }
}

} // namespace
