/*
 * Checks the plug-in registry and the frame hooks kept in the core's shared state. Plug-ins are
 * registered by name and version, requirements are then tested against that record, and failures
 * arrive as TextError messages compared word for word. The hook tests add functions to the start
 * and end lists and run a pass directly, reading the order of calls from a string. The fixture
 * resets the core around each test, so names and hooks do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "lumenkit/Core.h"
#include "lumenkit/TextError.h"

using lumenkit::Core;

namespace {

class CorePluginTest : public ::testing::Test {
protected:
    void SetUp() override { Core::state().reset(); }
    void TearDown() override { Core::state().reset(); }

    // Turns a requirement check into text: the error's message when it throws a TextError, or an
    // empty string when the requirement is met. Other exception types are not caught and fail the
    // test.
    static std::string failure(const std::string& plugin, const std::string& name,
                               const std::string& version) {
        try {
            Core::checkrequirement(plugin, name, version);
        } catch (const lumenkit::TextError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(CorePluginTest, DuplicateRegistrationKeepsTheFirstVersion) {
    Core::registerplugin("gui", "0.1.0");
    try {
        Core::registerplugin("gui", "0.2.0");
        // Reached only when the second registration did not throw.
        FAIL() << "no error";
    } catch (const lumenkit::TextError& e) {
        EXPECT_STREQ(e.what(),
                     "Error: Trying to register plugin \"gui\", but there is already a registered "
                     "plugin with that name.");
    }
    EXPECT_EQ(Core::state().installedplugins->at("gui"), "0.1.0");
}

TEST_F(CorePluginTest, Requirements) {
    const std::string lumenkitold =
        "Error: \"gui\" plugin requires at least version %v of Lumenkit, but this is version "
        "0.12.0. Please update your current version of lumenkit to use this plugin!";
    // Fills the required version into a copy of the message, so the pattern can serve several
    // checks.
    auto withversion = [&](const std::string& v) {
        std::string s = lumenkitold;
        return s.replace(s.find("%v"), 2, v);
    };
    const std::string missing =
        "Error: \"x\" plugin requires the plugin \"particles\" to work correctly. If this plugin "
        "is installed, try to .enable() it first!";
    EXPECT_EQ(failure("gui", "lumenkit", "0.12.0"), "");
    EXPECT_EQ(failure("GUI", "LumenKit", "0.12.0"), "");
    EXPECT_EQ(failure("gui", "lumenkit", "0.12.1"), withversion("0.12.1"));
    EXPECT_EQ(failure("gui", "lumenkit", "0.11.5"), withversion("0.11.5"));
    EXPECT_EQ(failure("x", "particles", "0.1.0"), missing);

    Core::registerplugin("gui", "0.1.0");
    // The required name is put into lower case before the lookup, so "Gui" finds the plug-in
    // registered as "gui".
    EXPECT_EQ(failure("x", "Gui", "0.1.0"), "");
    Core::registerplugin("big", "1.1.1");
    Core::registerplugin("small", "1.0.5");
    EXPECT_EQ(failure("x", "big", "1"), "");
    EXPECT_EQ(failure("x", "small", "1"),
              "Error: \"x\" plugin requires at least version 1 of \"small\", but this is version "
              "1.0.5. Please update your current version of \"small\" to use this plugin!");
}

TEST_F(CorePluginTest, CapitalisedRegistrationIsNeverFound) {
    Core::registerplugin("Gui", "0.1.0");
    // Registration keeps the capital while the lookup uses "gui", so the two never meet. Plug-ins
    // therefore have to register under lower-case names.
    EXPECT_NE(failure("x", "Gui", "0.1.0").find("requires the plugin \"gui\""), std::string::npos);
}

TEST_F(CorePluginTest, HookAddedDuringAPassRunsInIt) {
    std::string order;
    Core::execute_extendedstartframe(); // nothing registered: nothing happens
    Core::extend_startframe([&] {
        order += "a";
        // The size test lets the inner hook be added only on the first call. The pass has to look
        // at the list's length as it goes; a length fixed at the start would give "a" instead of
        // "ab".
        if (order.size() == 1) Core::extend_startframe([&] { order += "b"; });
    });
    Core::execute_extendedstartframe();
    EXPECT_EQ(order, "ab");
    Core::extend_endframe([&] { order += "e"; });
    Core::extend_endframe([&] { order += "e"; });
    Core::execute_extendedendframe();
    EXPECT_EQ(order, "abee");
}

// A plug-in's reset withdraws it: it registers again, and only its own hooks leave the
// frame; another's hook and another plug-in stay.
TEST_F(CorePluginTest, AWithdrawnPluginRegistersAgainAndTakesOnlyItsOwnHooks) {
    // Static, so the lambdas can use it without capturing and can turn into plain function
    // pointers. It outlives the test body, hence the clear.
    static std::string order;
    order.clear();
    Core::registerplugin("gui", "0.1.0");
    Core::registerplugin("other", "1.0.0");
    // The plus sign stores a plain function pointer, which can be found again and compared. The
    // next hook is stored as a closure, so a lookup by pointer type does not match it.
    Core::extend_startframe(+[] { order += "g"; });
    Core::extend_startframe([] { order += "o"; });
    Core::extend_endframe(+[] { order += "f"; });
    Core::withdrawplugin("gui", {+[] {}});
    Core::execute_extendedstartframe();
    EXPECT_EQ(order, "go") << "a function that was never added withdraws no hook";
    // target gives a pointer to the function pointer held inside the hook, or null when the hook
    // holds another type. Index 0 is the "g" hook, as it was added first.
    const auto mine = Core::state().extended_startframe[0].target<void (*)()>();
    const auto end = Core::state().extended_endframe[0].target<void (*)()>();
    ASSERT_TRUE(mine && end);
    // The two function pointers are copied into the list before the call changes the hook lists
    // that mine and end point into. Naming the same plug-in a second time is accepted.
    Core::withdrawplugin("gui", {*mine, *end});
    order.clear();
    Core::execute_extendedstartframe();
    Core::execute_extendedendframe();
    EXPECT_EQ(order, "o");
    EXPECT_EQ(Core::state().installedplugins->count("gui"), 0u);
    EXPECT_EQ(Core::state().installedplugins->count("other"), 1u);
    EXPECT_NO_THROW(Core::registerplugin("gui", "0.1.0"));
}

} // namespace
