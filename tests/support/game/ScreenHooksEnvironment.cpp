// The screens' hooks are installed once for every test of the game, as the start-up chain
// installs them before any screen runs.
#include <gtest/gtest.h>

#include "game/app/ScreenClasses.h"
#include "game/app/ScreenHooks.h"

namespace {

class ScreenHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        screenhooks::installAll();
        // Tests find screens by name as the program does.
        ScreenClasses::registerall();
    }
};

const auto* const hooksenvironment = ::testing::AddGlobalTestEnvironment(new ScreenHooksEnvironment);

} // namespace
