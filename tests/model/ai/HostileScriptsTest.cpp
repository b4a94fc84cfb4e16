#include "AIFixture.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "rmscript/Reflection.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;

// Card scripts a mod author or a careless table edit could write, each with what it must
// end in: a script error (naming the card when it ran out), never a hang or a crash.
const struct Hostile {
    const char* script;
    const char* error; // a part of the error the host keeps
} kHostile[] = {
    {"while (true) {}", "ran too long (card Hostile)"},
    {"for (i in 0...2147483647) {}", "ran too long (card Hostile)"},
    {"function f() { while (true) {} } f();", "ran too long (card Hostile)"},
    {"function f() return f(); f();", "nested too deeply (card Hostile)"},
    {"var s = 'xxxxxxxx'; while (true) s = [s, s].join('');", "String too long"},
    {"var a = [1]; while (true) a = a.concat(a);", "Too many elements"},
    {"var i = new rmscript.Interp();", "EInvalidAccess(new rmscript.Interp)"},
    {"var p = new rmscript.Parser();", "EInvalidAccess(new rmscript.Parser)"},
};

class HostileScripts : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        elements::Fighter::registerclass();
        elements::Equipment::reflection();
        rmscript::Reflection::registerClasses();
    }
    bool logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }
};

TEST_F(HostileScripts, ACardsUseEndsInAScriptErrorNamingTheCard) {
    for (const Hostile& h : kHostile) {
        Script::state().reset();
        lines.clear();
        auto self = fighter("Frog", 10, {3}), target = fighter("Hero", 10, {});
        auto c = card("Hostile", h.script);
        EXPECT_TRUE(Script::actionexecute(h.script, self, target, 3, {}, c).isNull()) << h.script;
        ASSERT_TRUE(Script::state().error.has_value()) << h.script;
        EXPECT_NE(Script::state().error->find(h.error), std::string::npos)
            << h.script << ": " << *Script::state().error;
        EXPECT_TRUE(
            logged("Error executing action \"" + std::string(h.script) + "\" of card Hostile"))
            << h.script;
    }
}

// A memory cap is a known error: its message and the line it stopped on, not an unknown one.
TEST_F(HostileScripts, AMemoryCapIsReportedAsItselfAtItsLine) {
    const std::pair<const char*, const char*> caps[] = {
        {"var s = 'xxxxxxxx';\nwhile (true) s = [s, s].join('');", "String too long"},
        {"var a = [1];\nwhile (true) a = a.concat(a);", "Too many elements"},
    };
    for (const auto& [script, cap] : caps) {
        Script::state().reset();
        lines.clear();
        auto self = fighter("Frog", 10, {3}), target = fighter("Hero", 10, {});
        Script::actionexecute(script, self, target, 3, {}, card("Hostile", script));
        const std::string line = std::string(script).substr(std::string(script).find('\n') + 1);
        EXPECT_EQ(Script::state().errordescription,
                  (std::vector<std::string>{cap, "\"" + line + "\""}));
        EXPECT_FALSE(logged("Unknown Error")) << script;
    }
}

// The look-ahead runs the card in every line it tries: the search still ends, and the
// error is reported once.
TEST_F(HostileScripts, TheEnemysSearchEndsAndReportsTheErrorOnce) {
    for (const Hostile& h : kHostile) {
        lines.clear();
        auto self =
            fighter("Frog", 10, {3, 4}, {card("Hostile", h.script), card("Bite", "attack(d);")});
        AI::init();
        AI::restart(*self, *fighter("Hero", 30, {}));
        int slices = 0;
        while (!AI::think()) ASSERT_LT(++slices, 1000) << h.script;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) {
                                    return l == "Error executing action \"" +
                                                    std::string(h.script) + "\" of card Hostile";
                                }),
                  1)
            << h.script;
    }
}

} // namespace
