#include "kit/app/InputScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

TEST_F(InputScriptTest, AShotIsAskedForOnItsFrameOnly) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("2 shot a b.png\n2 shot c.png\n", "s.txt", script, error))
        << error;
    script.play(1);
    EXPECT_TRUE(script.shots().empty());
    script.play(2);
    EXPECT_EQ(script.shots(), (std::vector<std::string>{"a b.png", "c.png"}));
    script.play(3);
    EXPECT_TRUE(script.shots().empty());
}

TEST_F(InputScriptTest, BadLinesNameFileAndLineAndQuoteIt) {
    const std::string longName(200, 'k');
    const std::pair<std::string, std::string> bad[] = {
        {"x key A", "in.txt:1: a line starts with its frame number, 1 or more: \"x key A\""},
        {"0 quit", "in.txt:1: a line starts with its frame number, 1 or more: \"0 quit\""},
        {"\n  5\r", "in.txt:2: command missing after the frame number: \"5\""},
        {"1 key Nokey", "in.txt:1: unknown key \"Nokey\": \"1 key Nokey\""},
        {"1 click 5", "in.txt:1: click needs a window position X Y: \"1 click 5\""},
        {"1 click 5 5 thumb",
         "in.txt:1: the button is left, middle or right: \"1 click 5 5 thumb\""},
        {"1 wheel up", "in.txt:1: wheel needs a whole number of steps: \"1 wheel up\""},
        {"1 text", "in.txt:1: text needs 1 to 31 bytes: \"1 text\""},
        {"1 shot", "in.txt:1: shot needs a file name: \"1 shot\""},
        {"1 jump", "in.txt:1: unknown command \"jump\": \"1 jump\""},
        // Extra words after a step.
        {"1 quit now", "in.txt:1: extra words after the step: \"1 quit now\""},
        {"1 click 5 5 left twice",
         "in.txt:1: extra words after the step: \"1 click 5 5 left twice\""},
        {"1 wheel 2 3", "in.txt:1: extra words after the step: \"1 wheel 2 3\""},
        {"1 move 1 2 3", "in.txt:1: extra words after the step: \"1 move 1 2 3\""},
        // Long pieces are cut short.
        {"1 " + longName, "in.txt:1: unknown command \"" + std::string(60, 'k') + "...\": \"1 " +
                              std::string(58, 'k') + "...\""},
    };
    for (const auto& [text, message] : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, "in.txt", script, error)) << text;
        EXPECT_EQ(error, message);
    }
}

// Files that are not a script of sane size are refused at once with a clear message.
TEST_F(InputScriptTest, RefusesFoldersDevicesAndHugeFiles) {
    const std::string folder = ::testing::TempDir() + "input-script-test";
    std::filesystem::create_directories(folder);
    const std::string huge = folder + "/huge.txt";
    {
        std::string line = "1 move 1 1\n";
        std::string text;
        while (text.size() <= InputScript::kMaxBytes) text += line;
        std::FILE* f = std::fopen(huge.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    const std::pair<std::string, std::string> bad[] = {
        {"/nonexistent/in.txt", "/nonexistent/in.txt: no such file"},
        {folder, folder + " is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {huge, huge + " is larger than 16777216 bytes"},
    };
    for (const auto& [path, message] : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::load(path, script, error)) << path;
        EXPECT_EQ(error, message);
    }
    std::filesystem::remove_all(folder);
}
