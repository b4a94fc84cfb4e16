#include "kit/app/InputScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/app/EventPump.h"
#include "support/kit/SdlEvents.h"

using namespace kit::app;

namespace {

using InputScriptTest = testsupport::EventLog;

} // namespace

TEST_F(InputScriptTest, EventsArriveOnTheirFrameThroughThePump) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("# a check\n"
                                   "2 click 10 20 right\n"
                                   "1 key A\n"
                                   "\n"
                                   "3 keydown Left Ctrl\n"
                                   "3 key Z\n"
                                   "3 keyup Left Ctrl\n"
                                   "4 move 5 6\n"
                                   "4 wheel -2\n"
                                   "4 text \xc3\xa9t\xc3\xa9\n"
                                   "6 quit\n",
                                   "check.txt", script, error))
        << error;
    EXPECT_EQ(script.size(), 9u);
    script.play(1);
    pump.pump();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, EventType::KeyDown);
    EXPECT_EQ(seen[0].keyCode, 65u);
    EXPECT_EQ(seen[0].charCode, 97u);
    EXPECT_EQ(seen[1].text, "a");
    EXPECT_EQ(seen[2].type, EventType::KeyUp);

    seen.clear();
    script.play(3); // frames 2 and 3
    pump.pump();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].type, EventType::MouseDown);
    EXPECT_EQ(seen[0].button, MouseButton::Right);
    EXPECT_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[2].keyCode, 17u);
    EXPECT_EQ(seen[3].keyCode, 90u); // Z with Ctrl: no text, still its character
    EXPECT_EQ(seen[3].charCode, 122u);
    EXPECT_TRUE(seen[3].ctrl);
    EXPECT_EQ(seen[5].type, EventType::KeyUp);

    seen.clear();
    script.play(5);
    pump.pump();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].wheel, -2);
    EXPECT_EQ(seen[2].text, "\xc3\xa9t\xc3\xa9");
    EXPECT_FALSE(script.done());
    script.play(6);
    EXPECT_FALSE(pump.pump());
    EXPECT_TRUE(script.done());
}

TEST_F(InputScriptTest, BadLinesNameFileAndLine) {
    const std::pair<const char*, const char*> bad[] = {
        {"x key A", "in.txt:1: a line starts with its frame number, 1 or more"},
        {"0 quit", "in.txt:1: a line starts with its frame number, 1 or more"},
        {"\n5", "in.txt:2: command missing after the frame number"},
        {"1 key Nokey", "in.txt:1: unknown key \"Nokey\""},
        {"1 click 5", "in.txt:1: click needs a window position X Y"},
        {"1 click 5 5 thumb", "in.txt:1: the button is left, middle or right"},
        {"1 wheel up", "in.txt:1: wheel needs a whole number of steps"},
        {"1 text", "in.txt:1: text needs 1 to 31 bytes"},
        {"1 jump", "in.txt:1: unknown command \"jump\""},
    };
    for (const auto& [text, message] : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, "in.txt", script, error)) << text;
        EXPECT_EQ(error, message);
    }
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::load("/nonexistent/in.txt", script, error));
    EXPECT_EQ(error, "/nonexistent/in.txt: cannot be read");
}
