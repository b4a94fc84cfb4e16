/*
 * Checks how script failures become the lines shown to the player and the position, line number
 * and quoted line kept in Script::state(). Most tests hand a made-up error and a script text to
 * Script::reporterror; the last goes through Script::rungamescript, where parsing and running
 * raise the errors themselves. The log callback collects what is logged, since some errors are
 * only reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/script/Script.h"
#include "kit/log/Log.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"

namespace {

class ScriptErrors : public ::testing::Test {
protected:
    std::vector<std::string> logged;
    void SetUp() override {
        Script::state().reset();
        // The callback captures this fixture, so TearDown has to reset the log before the fixture
        // is destroyed.
        kit::log::Log::setCallback([this](std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        kit::log::Log::reset();
        Script::state().reset();
    }
    static rmscript::Error error(rmscript::ErrorKind kind, const std::string& text, int pmin) {
        return rmscript::Error(rmscript::ErrorDef::of(kind, text), pmin, pmin);
    }
    using Lines = std::vector<std::string>;
};

TEST_F(ScriptErrors, UnexpectedTokenQuotesItsLineAndIsNotLogged) {
    const Lines d = Script::reporterror(error(rmscript::ErrorKind::Unexpected, ";", 4), "a = ;");
    EXPECT_EQ(d, (Lines{"Unexpected \";\"", "\"a = ;\""}));
    EXPECT_EQ(Script::state().errorstart, 4);
    EXPECT_EQ(Script::state().errorline, 1);
    EXPECT_TRUE(Script::state().error.has_value());
    EXPECT_TRUE(logged.empty());
}

TEST_F(ScriptErrors, LinesAreFoundInMultiByteText) {
    // "é" and "€" take two and three bytes: byte positions run ahead of characters.
    const std::string script = "x = \"é€\";\nfoo();\r\n   bar(\"ü\");";
    const int bytes = static_cast<int>(script.find("bar"));
    const Lines d =
        Script::reporterror(error(rmscript::ErrorKind::UnknownVariable, "bar", bytes), script);
    // errorstart counts characters: before "bar" the "é" takes one byte extra and the "€" two,
    // hence 3 less than the byte position.
    EXPECT_EQ(Script::state().errorstart, bytes - 3);
    EXPECT_EQ(Script::state().errorline, 3);
    // The quoted line loses its leading spaces, while the quotes inside it stay as they are.
    EXPECT_EQ(d, (Lines{"Unknown variable \"bar\"", "\"bar(\"ü\");\""}));
    EXPECT_EQ(logged, d);

    const int foo = static_cast<int>(script.find("foo"));
    Script::reporterror(error(rmscript::ErrorKind::UnknownVariable, "foo", foo), script);
    EXPECT_EQ(Script::state().errorline, 2);
    // Lines end at the newline only, so the carriage return before it remains part of the quoted
    // line.
    EXPECT_EQ(Script::state().errorstr, "\"foo();\r\"");
}

TEST_F(ScriptErrors, CharacterPositions) {
    EXPECT_EQ(Script::getCharPosition("éa", 2), 1);
    EXPECT_EQ(Script::getCharPosition("éa", 0), 0);
    // A position past the end is held to the last character, index 2 of "abc".
    EXPECT_EQ(Script::getCharPosition("abc", 99), 2);
    EXPECT_EQ(Script::getCharPosition("éa", 1), 1); // inside a character
    Script::state().errorstart = 99;
    Script::geterrorline("abc");
    // An error start beyond the text belongs to no line: the number becomes -1 and no line is
    // quoted.
    EXPECT_EQ(Script::state().errorline, -1);
    EXPECT_FALSE(Script::state().errorstr.has_value());
}

TEST_F(ScriptErrors, AbortAndUnknownErrors) {
    const Lines d = Script::reporterror(rmscript::Abort(0, 3, "stopped here"), "boom()");
    EXPECT_EQ(d, (Lines{"stopped here", "\"boom()\""}));
    logged.clear();
    const Lines u = Script::reportunknown("null access", nullptr);
    EXPECT_EQ(u, (Lines{"??? Unknown error: \"null\""}));
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[1], "error: null access");
}

TEST_F(ScriptErrors, GameScriptsReportAndCacheTheirPrograms) {
    EXPECT_TRUE(Script::rungamescript("   ", "startgame"));
    EXPECT_FALSE(Script::state().error.has_value());
    EXPECT_FALSE(Script::rungamescript("x = ;", "startgame"));
    EXPECT_EQ(Script::state().errorline, 1);
    EXPECT_FALSE(Script::rungamescript("nosuchname();", "startgame"));
    EXPECT_EQ(Script::state().errordescription.front(), "Unknown variable \"nosuchname\"");
    // The kind "snap_3" makes the name snap known to the script, and the last argument supplies d.
    EXPECT_TRUE(Script::rungamescript("var a = d + snap;", "snap_3", nullptr, nullptr, 2));
    // Equal texts must give the same program, so a repeated script is not parsed again.
    EXPECT_EQ(Script::program("var a = d + snap;"), Script::program("var a = d + snap;"));
}

} // namespace
