/*
 * Parses input scripts and plays them frame by frame, checking which events come out of the pump
 * and when. A script is filled by parse, or load for a file, and is given hooks if its steps ask
 * the game something, such as the screen shown or a button's place. Then play is called with
 * rising frame numbers, and pump.pump() after it delivers that frame's input to seen. Steps run
 * one after another, so a key's release, a wait or a fight holds up what follows. At the end
 * done() tells that all steps were played and failure() why one could not be.
 */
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

// One played frame's events, as "FRAME:type" with a key's code or a pointer's point.
std::vector<std::string> inputScriptTimeline(InputScript& script, kit::app::EventPump& pump,
                                             std::vector<Event>& seen, int last) {
    auto at = [](const Event& e) {
        return std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y));
    };
    std::vector<std::string> out;
    for (int frame = 1; frame <= last; ++frame) {
        // Emptied before a frame is played, so that what is found afterwards belongs to this frame
        // number.
        seen.clear();
        script.play(frame);
        pump.pump();
        for (const Event& e : seen) {
            std::string what = std::to_string(frame) + ":";
            // For letters the key code equals the capital's ASCII code, so 65 prints as "A". Key
            // releases, typed text and other events are left out of the list.
            if (e.type == EventType::KeyDown)
                what += "key " + std::string(1, static_cast<char>(e.keyCode));
            else if (e.type == EventType::MouseMove)
                what += "move " + at(e);
            else if (e.type == EventType::MouseDown)
                what += "down " + at(e);
            else if (e.type == EventType::MouseUp)
                what += "up";
            else
                continue;
            out.push_back(what);
        }
    }
    return out;
}

} // namespace

TEST_F(InputScriptTest, EventsArriveOnTheirFrameThroughThePump) {
    InputScript script;
    std::string error;
    // The click of frame 2 stands above the key of frame 1, and they still play in frame order.
    // The comment and the empty line are not steps, which leaves 9 of the 11 lines.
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
    // A key and a click are released a frame after their press, as a screen that polls
    // once a frame sees them held; the steps after them wait for the release.
    script.play(1);
    pump.pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, EventType::KeyDown);
    EXPECT_EQ(seen[0].keyCode, 65u);
    EXPECT_EQ(seen[0].charCode, 97u);
    EXPECT_EQ(seen[1].text, "a");

    seen.clear();
    script.play(2);
    pump.pump();
    // The release of A comes first, then the click's press; the button goes up on frame 3.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, EventType::KeyUp);
    EXPECT_EQ(seen[1].type, EventType::MouseDown);
    EXPECT_EQ(seen[1].button, MouseButton::Right);
    EXPECT_EQ(seen[1].y, 20);

    seen.clear();
    script.play(3);
    pump.pump();
    // Four things are due on frame 3, counting the button's release, but three arrive. Z is
    // released a frame after its press, and "keyup Left Ctrl" stands after Z, so it waits until
    // frame 4 and Ctrl is still down while Z is pressed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, EventType::MouseUp);
    EXPECT_EQ(seen[1].keyCode, 17u);
    EXPECT_EQ(seen[2].keyCode, 90u); // Z with Ctrl: no text, still its character
    EXPECT_EQ(seen[2].charCode, 122u);
    EXPECT_TRUE(seen[2].ctrl);

    seen.clear();
    script.play(4);
    pump.pump();
    // The two releases held over from frame 3 come before the frame's own move, wheel and text.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].type, EventType::KeyUp);
    EXPECT_EQ(seen[0].keyCode, 90u);
    EXPECT_EQ(seen[1].type, EventType::KeyUp);
    EXPECT_EQ(seen[1].keyCode, 17u);
    EXPECT_EQ(seen[3].wheel, -2);
    EXPECT_EQ(seen[4].text, "\xc3\xa9t\xc3\xa9");
    seen.clear();
    script.play(5);
    pump.pump();
    EXPECT_TRUE(seen.empty());
    // An empty frame is not the end: the quit of frame 6 is still to come.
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
    // The file name is the rest of the line, so its space is kept, and two shots may share a
    // frame.
    EXPECT_EQ(script.shots(), (std::vector<std::string>{"a b.png", "c.png"}));
    script.play(3);
    EXPECT_TRUE(script.shots().empty());
}

TEST_F(InputScriptTest, BadLinesNameFileAndLineAndQuoteIt) {
    // Used for a command that is too long to quote whole. A quote is cut after 60 characters and
    // gets three dots; in the quote of the line, "1 " takes two of them, which leaves 58 letters.
    const std::string longName(200, 'k');
    const std::string frameRule =
        "a line starts with its frame number, 1 or more, or +N frames after the last step";
    const std::string waitRule =
        "wait-screen needs a screen name and at most a frame limit of 1 or more";
    const std::string fightRule = "play-fight takes at most a player, search or firstfit, and a "
                                  "frame limit of 1 or more";
    const std::pair<std::string, std::string> bad[] = {
        {"x key A", "in.txt:1: " + frameRule + ": \"x key A\""},
        {"0 quit", "in.txt:1: " + frameRule + ": \"0 quit\""},
        {"+ quit", "in.txt:1: " + frameRule + ": \"+ quit\""},
        {"+-1 quit", "in.txt:1: " + frameRule + ": \"+-1 quit\""},
        {"5x quit", "in.txt:1: " + frameRule + ": \"5x quit\""},
        {"1 click-button", "in.txt:1: click-button needs the button's label: \"1 click-button\""},
        {"1 wait-screen", "in.txt:1: " + waitRule + ": \"1 wait-screen\""},
        {"1 wait-screen Title 0", "in.txt:1: " + waitRule + ": \"1 wait-screen Title 0\""},
        {"1 wait-screen Title soon", "in.txt:1: " + waitRule + ": \"1 wait-screen Title soon\""},
        {"1 wait-screen Title 5 6",
         "in.txt:1: extra words after the step: \"1 wait-screen Title 5 6\""},
        {"1 play-fight 0", "in.txt:1: " + fightRule + ": \"1 play-fight 0\""},
        {"1 play-fight soon", "in.txt:1: " + fightRule + ": \"1 play-fight soon\""},
        {"1 play-fight search 0", "in.txt:1: " + fightRule + ": \"1 play-fight search 0\""},
        {"1 play-fight firstfit 5 6",
         "in.txt:1: extra words after the step: \"1 play-fight firstfit 5 6\""},
        {"1 seed 0", "in.txt:1: seed needs a whole number above 0: \"1 seed 0\""},
        {"1 seed many", "in.txt:1: seed needs a whole number above 0: \"1 seed many\""},
        {"\n  5\r", "in.txt:2: command missing after the frame number: \"5\""},
        {"1 key Nokey", "in.txt:1: unknown key \"Nokey\": \"1 key Nokey\""},
        {"1 click 5", "in.txt:1: click needs a window position X Y: \"1 click 5\""},
        {"1 click 5 5 thumb",
         "in.txt:1: the button is left, middle or right: \"1 click 5 5 thumb\""},
        {"1 wheel up", "in.txt:1: wheel needs a whole number of steps: \"1 wheel up\""},
        {"1 text", "in.txt:1: text needs 1 to 31 bytes: \"1 text\""},
        {std::string("1 text a\0b", 10),
         "in.txt:1: text may not hold a NUL byte: \"1 text a\\0b\""},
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
        // The text is made of valid steps, so its size is the one thing to refuse. Lines of 11
        // bytes are added until the limit of 16777216 is passed, which happens at 16777222.
        std::string line = "1 move 1 1\n";
        std::string text;
        while (text.size() <= InputScript::kMaxBytes) text += line;
        std::FILE* f = std::fopen(huge.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    // /dev/zero has to be refused for what it is, since reading it would never come to an end.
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

// "+N" counts from the frame the step before it ended on, a wait holding everything after
// it; numbered lines between two "+" lines still play in frame order.
TEST_F(InputScriptTest, RelativeStepsCountFromTheEndOfTheStepBefore) {
    InputScript script;
    std::string error;
    // A "+" line is a fixed point: numbered lines are sorted between such lines, not across them.
    // So A plays before B, but the wait stays behind C although its number is 1. B goes down on
    // frame 3 and up on 4, and +2 puts C on 6.
    ASSERT_TRUE(InputScript::parse("3 key B\n1 key A\n+2 key C\n"
                                   "1 wait-screen states.Title 20\n+1 key D\n2 key E\n+0 key F\n",
                                   "r.txt", script, error))
        << error;
    // Counts the questions, one a frame. C is released on frame 7, so the wait asks on 7, 8, 9 and
    // 10 and is met on the fourth. D then plays on 11 and is released on 12, where E, long
    // overdue, follows at once; F with +0 plays on 13, the frame of E's release.
    int asked = 0;
    InputScript::Hooks hooks;
    hooks.screen = [&] {
        ++asked;
        return std::string(asked >= 4 ? "states.Title" : "states.LoadStuff");
    };
    script.setHooks(hooks);
    // A key's step ends with its release, a frame after its press.
    EXPECT_EQ(inputScriptTimeline(script, pump, seen, 16),
              (std::vector<std::string>{"1:key A", "3:key B", "6:key C", "11:key D", "12:key E",
                                        "13:key F"}));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.failure().empty());
}

// A button is looked for until it is shown, then pointed at, pressed and released two
// frames apart; the next "+N" counts from the release.
TEST_F(InputScriptTest, AButtonIsPressedWhereTheGameShowsIt) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("2 click-button Start game\n+1 key Q\n", "b.txt", script, error))
        << error;
    std::vector<std::string> asked;
    InputScript::Hooks hooks;
    // Returns true with the button's middle of action in x and y, or false with the labels shown
    // in seen, a parameter that hides the fixture's list of the same name.
    hooks.button = [&](const std::string& label, int& x, int& y, std::string& seen) {
        asked.push_back(label);
        // Misses on frames 2 and 3 and finds the button on 4. The pointer moves there at once, the
        // press follows on 6 and the release on 8, so +1 puts Q on 9.
        if (asked.size() < 3) {
            seen = "\"Back\"";
            return false;
        }
        x = 640;
        y = 360;
        return true;
    };
    script.setHooks(hooks);
    EXPECT_EQ(inputScriptTimeline(script, pump, seen, 12),
              (std::vector<std::string>{"4:move 640,360", "6:down 640,360", "8:up", "9:key Q"}));
    // Three questions in all: once the button is found, its place is not asked for again.
    EXPECT_EQ(asked, (std::vector<std::string>(3, "Start game")));
    EXPECT_TRUE(script.done());
}

// A step that cannot be played says which line, what it looked for and what it found, and
// nothing after it plays.
TEST_F(InputScriptTest, AButtonNeverShownOrAScreenNeverReachedFailsNamingWhatWasSeen) {
    const struct {
        std::string text;
        // How many frames to play, enough to pass the step's limit: a limit of 10 counted from
        // frame 1 is over by frame 12.
        int frames;
        std::string failure;
        // What the fight hook answers throughout. False on the first question means there is no
        // fight to play; true for good makes the fight outlast its limit.
        bool fighting = false;
    } cases[] = {
        {"# wait\n1 wait-screen Combat 10\n2 key A\n", 12,
         "f.txt:2: screen \"Combat\" not shown in 10 frames; shown: \"states.Title\""},
        {"1 click-button Next\n2 key A\n", InputScript::kButtonFrames + 2,
         "f.txt:1: no button \"Next\" in 600 frames; shown: \"Back\", \"Start\" (not clickable)"},
        {"1 play-fight\n2 key A\n", 3, "f.txt:1: play-fight with no fight shown"},
        {"1 play-fight 10\n2 key A\n", 12, "f.txt:1: the fight went on past 10 frames", true},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(InputScript::parse(c.text, "f.txt", script, error)) << error;
        InputScript::Hooks hooks;
        hooks.screen = [] { return std::string("states.Title"); };
        hooks.button = [](const std::string&, int&, int&, std::string& seen) {
            seen = "\"Back\", \"Start\" (not clickable)";
            return false;
        };
        hooks.fight = [&c](const std::string&, bool) { return c.fighting; };
        script.setHooks(hooks);
        // Key A is due on frame 2 and would be listed if a failed step let the script go on.
        EXPECT_TRUE(inputScriptTimeline(script, pump, seen, c.frames).empty()) << c.text;
        EXPECT_EQ(script.failure(), c.failure);
        // A script that failed never counts as done, so a caller that waits for done() alone would
        // wait forever.
        EXPECT_FALSE(script.done());
    }
}

// A wait is met by the full class name or by the name without its package, never by
// another class ending the same way.
TEST_F(InputScriptTest, AScreenIsNamedWithOrWithoutItsPackage) {
    const std::pair<std::string, bool> names[] = {
        {"states.Title", true}, {"Title", true}, {"itle", false}, {"states", false}};
    for (const auto& [name, met] : names) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(InputScript::parse("1 wait-screen " + name + " 3\n", "w.txt", script, error));
        InputScript::Hooks hooks;
        hooks.screen = [] { return std::string("states.Title"); };
        script.setHooks(hooks);
        // The limit is 3 frames from frame 1, so 5 frames are enough for a name that does not
        // match to fail.
        inputScriptTimeline(script, pump, seen, 5);
        EXPECT_EQ(script.done(), met) << name;
        EXPECT_EQ(script.failure().empty(), met) << name;
    }
}

// The fight is played frame by frame from the step's first frame by the player named, told
// once that it is the first; the steps after it are timed from the frame its screen was left.
TEST_F(InputScriptTest, APlayedFightHoldsTheStepsAfterItUntilItsScreenIsLeft) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("3 play-fight firstfit 20\n+2 key A\n", "p.txt", script, error))
        << error;
    std::vector<std::pair<int, bool>> played;
    std::vector<std::string> players;
    // Shared with the hook, which reads the frame being played; the loop below must therefore use
    // this variable and not declare its own.
    int frame = 0;
    InputScript::Hooks hooks;
    hooks.fight = [&](const std::string& player, bool first) {
        // The fight is over on frame 7. This answer is what ends the step, and the key with +2
        // counts from here and goes down on 9.
        if (frame >= 7) return false;
        played.push_back({frame, first});
        players.push_back(player);
        return true;
    };
    script.setHooks(hooks);
    std::vector<std::string> keys;
    for (frame = 1; frame <= 12; ++frame) {
        seen.clear();
        script.play(frame);
        pump.pump();
        for (const Event& e : seen)
            if (e.type == EventType::KeyDown) keys.push_back(std::to_string(frame));
    }
    // The hook is also asked on frame 7, but it returns before noting anything, so four frames are
    // listed.
    EXPECT_EQ(played,
              (std::vector<std::pair<int, bool>>{{3, true}, {4, false}, {5, false}, {6, false}}));
    EXPECT_EQ(keys, (std::vector<std::string>{"9"}));
    EXPECT_EQ(players, std::vector<std::string>(4, "firstfit"));
    EXPECT_TRUE(script.failure().empty()) << script.failure();
    EXPECT_TRUE(script.done());
}

TEST_F(InputScriptTest, ASeedStepReseedsOnItsFrame) {
    InputScript script;
    std::string error;
    // A keydown has no release to wait for and ends on its own frame, so +3 means frame 1 + 3 = 4.
    // After "key A" it would be frame 5.
    ASSERT_TRUE(InputScript::parse("1 keydown A\n+3 seed 42\n", "s.txt", script, error)) << error;
    // Known from parsing alone, before a frame is played, so a caller can choose its clock in
    // time.
    EXPECT_TRUE(script.seeds());
    std::vector<std::pair<int, int>> seeded;
    int frame = 0;
    InputScript::Hooks hooks;
    hooks.seed = [&](int seed) { seeded.emplace_back(frame, seed); };
    script.setHooks(hooks);
    // No pump is needed here, as play calls the seed hook directly.
    for (frame = 1; frame <= 6; ++frame) script.play(frame);
    EXPECT_EQ(seeded, (std::vector<std::pair<int, int>>{{4, 42}}));
    InputScript plain;
    ASSERT_TRUE(InputScript::parse("1 key A\n", "p.txt", plain, error));
    EXPECT_FALSE(plain.seeds());
}
