/*
 * Runs whole cutscene scripts through the host, from the text in a file to the frame where they
 * wait, end or fail. A script shows how far it has come by writing into the "variables" record
 * handed to Cutscene::run, which the tests read between frames; a null entry means its line has
 * not run. step() moves the fake clock and the host together, so waits, boxes that hold the script
 * and the step budget are checked in exact frames. Failures are read from the error screen's count
 * of reports and its lines.
 */
#include "CutsceneFixture.h"

#include <algorithm>

#include "displayobjects/widgets/Textbox.h"
#include "rmscript/ScriptRunner.h"
#include "game/state/StageSize.h"

namespace {

class CutsceneHost : public CutsceneFixture {
protected:
    // Runs a cutscene of that text with a fresh record as its variables.
    dyn::Value play(const std::string& text, const std::string& name = "scene") {
        // The file has to exist before run(), which loads it by name from the cutscenes folder.
        cutscenefile(name + ".txt", text);
        // The copy handed to run() and the one returned share one record, so the caller sees what
        // the script writes in later frames.
        dyn::Value vars = record();
        Cutscene::run(name, vars);
        return vars;
    }
};

TEST_F(CutsceneHost, AWaitHoldsTheScriptForItsSecondsAndCountsOnWhilePaused) {
    const auto v = play("variables.n = 1;\nwait(1.5);\nvariables.n = 2;\n");
    steps(3);
    ASSERT_EQ(get(v, "n").asNumber(), 1);
    Cutscene::pause();
    // 90 frames are 1.5 s, the whole wait, so nothing of it is left when the pause ends.
    steps(90);
    EXPECT_EQ(get(v, "n").asNumber(), 1) << "paused";
    // Compared with a tiny margin, since the countdown is a sum of steps of 1/60 that need not
    // reach zero exactly.
    EXPECT_LT(Cutscene::state().scriptsleeptime, 1e-9) << "the wait ran out while paused";
    Cutscene::resume();
    // Two frames are enough because the wait is over. Had the pause stopped the countdown, well
    // over 80 more would be needed.
    steps(2);
    EXPECT_EQ(get(v, "n").asNumber(), 2);
    stepsuntil([] { return !Cutscene::state().loadedscript; });
    EXPECT_FALSE(Cutscene::state().loadedscript) << "the script ended";
}

TEST_F(CutsceneHost, ASpeechBoxHoldsTheScriptUntilItCloses) {
    const auto v = play("speak(\"Nobody\", \"Hello there\");\nvariables.n = 1;\n");
    steps(60);
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    EXPECT_TRUE(get(v, "n").isNull()) << "the box holds the script";
    Cutscene::state().textboxes[0]->dismiss();
    // A dismissed box may take some frames to go, so wait for the script's next line instead of
    // counting them.
    stepsuntil([&] { return !get(v, "n").isNull(); });
    EXPECT_EQ(get(v, "n").asNumber(), 1);
}

TEST_F(CutsceneHost, AnIndicatorInTheListHoldsTheScriptForAsLongAsItStays) {
    const auto v = play("variables.n = 1;\nwait(0.01);\nvariables.n = 2;\n");
    // One frame brings the script into its wait before the indicator is added.
    step();
    auto arrow = std::make_shared<TextboxCommand>();
    arrow->setvoice(nullptr);
    arrow->type = TextboxCommand::INDICATOR;
    arrow->contents = {"down"};
    Cutscene::state().textboxes.push_back(arrow);
    // The wait of 0.01 s is shorter than a single frame, so through these two seconds the
    // indicator alone holds the script.
    steps(120);
    EXPECT_EQ(get(v, "n").asNumber(), 1);
    Cutscene::state().textboxes.clear();
    steps(3);
    EXPECT_EQ(get(v, "n").asNumber(), 2);
    // The list was cleared by hand, and TearDown disposes just the boxes still in it, so the test
    // disposes its own.
    arrow->dispose();
}

TEST_F(CutsceneHost, ASecondRunWarnsOnceAndDropsTheFirstScriptsBoxes) {
    const auto first = play("speak(\"A\", \"one\");\nvariables.n = 1;\n", "first");
    steps(5);
    // Keeps the box alive after the list lets go of it, so its disposal can be checked.
    const auto box = Cutscene::state().textboxes.at(0);
    const auto second = play("variables.m = 1;\n", "second");
    // True as soon as run() returns, before any frame.
    EXPECT_TRUE(Cutscene::state().textboxes.empty());
    EXPECT_FALSE(box->actualtextbox->created) << "disposed";
    steps(5);
    EXPECT_TRUE(get(first, "n").isNull()) << "the first script stopped";
    EXPECT_EQ(get(second, "m").asNumber(), 1);
    const std::string log = captured.text();
    const std::string warning = "Warning: Script is already running. Stopping it first.";
    EXPECT_NE(log.find(warning), std::string::npos);
    // The first and last places found are the same, so the warning stands in the log once.
    EXPECT_EQ(log.find(warning), log.rfind(warning)) << "once";
}

TEST_F(CutsceneHost, AFailingScriptShowsOneErrorScreenWithoutItsBoxes) {
    // The box closes by itself after 0.01 s, so the script gets past it without a click and fails
    // at the unknown function while running.
    play("speak(\"A\", \"one\", \"none\", 0.01);\nnosuchfunction(3);\nvariables.n = 1;\n", "bad");
    stepsuntil([&] { return reports() > 0; });
    ASSERT_EQ(reports(), 1);
    const auto& lines = errorlines();
    // Index 6 is read below, so a shorter list must stop the test here.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Error! There's a problem with the script in this cutscene file:");
    EXPECT_EQ(lines[1], "\"[yellow]data/text/cutscenes/bad.txt[]\"");
    EXPECT_EQ(lines[3], "The game can't continue, so we're returning to the title screen.");
    EXPECT_EQ(lines[6], "[gray]Error details:[]");
    EXPECT_FALSE(Cutscene::state().loadedscript);
    EXPECT_TRUE(Cutscene::state().textboxes.empty()) << "no box over the error screen";
    steps(30);
    EXPECT_EQ(reports(), 1) << "not stepped again";
}

// The details under the error screen's "Error details:" line.
std::vector<std::string> details() {
    const auto& lines = states::Errorstate::state().errortext;
    const auto at = std::find(lines.begin(), lines.end(), "[gray]Error details:[]");
    // Without the heading the result is empty, so a comparison fails instead of reading past the
    // end.
    return at == lines.end() ? std::vector<std::string>()
                             : std::vector<std::string>(at + 1, lines.end());
}

// The screen shows a line's brackets as parentheses: they would read as colour markup.
TEST_F(CutsceneHost, AScriptThatNeverEndsOrBlowsUpATextIsAnErrorNamingTheLine) {
    // Each script fails by a different limit. In joinbomb a round joins two copies with a third,
    // so the length triples: 2, 6, 18 and so on, which after 40 rounds would be about 2.4e19
    // characters. In sprites, s0 to s199 fill the 200 places and s200 is the first refused. The
    // details are the message followed by the script line at fault.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> details;
    } cases[] = {
        {"endless",
         "variables.n = 1;\nwhile (true) {}\n",
         {"script ran too long", "\"while (true) {}\""}},
        {"joinbomb",
         "var s = \"ab\";\nfor (i in 0...40) s = [s, s].join(s);\n",
         {"String too long", "\"for (i in 0...40) s = (s, s).join(s);\""}},
        {"sprites",
         "for (i in 0...100000) addsprite(\"s\" + i, i % 10, null);\n",
         {"Cutscene \"sprites\" holds 200 sprites, the most it may: \"s200\" is one too many",
          "\"for (i in 0...100000) addsprite(\"s\" + i, i % 10, null);\""}},
    };
    for (const auto& c : cases) {
        // Sets the count of reports back, so every case starts from zero.
        states::Errorstate::state().reset();
        play(c.text, c.name);
        // One frame, not merely within five: even the endless loop is cut off inside the frame
        // that started it.
        EXPECT_EQ(stepsuntil([&] { return reports() > 0; }, 5), 1) << c.name;
        EXPECT_EQ(reports(), 1) << c.name;
        EXPECT_EQ(details(), c.details) << c.name;
        EXPECT_FALSE(Cutscene::state().loadedscript) << c.name;
    }
}

TEST_F(CutsceneHost, TheStepBudgetIsEachFramesNotTheWholeScenes) {
    // Each loop makes two thirds as many rounds as the budget has steps. Together they come to
    // four thirds, too many for a budget that counted the whole scene, and the short wait puts the
    // second loop in a later frame.
    const long half = Script::kStepBudget * 2 / 3;
    const auto v = play("var n = 0;\nfor (i in 0..." + std::to_string(half) +
                        ") n++;\nwait(0.01);\nfor (i in 0..." + std::to_string(half) +
                        ") n++;\nvariables.n = n;\n");
    stepsuntil([] { return !Cutscene::state().loadedscript; }, 10);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(get(v, "n").asNumber(), 2 * half);
}

TEST_F(CutsceneHost, IncludesComeFromTheCutscenesFolder) {
    cutscenefile("part.inc", "variables.a = 1;");
    cutscenefile("sub/inner.inc", "variables.b = 2;");
    // One byte over the limit, 1048577, to pin down where it lies.
    cutscenefile("huge.inc", std::string(Cutscene::MAXSCRIPTBYTES + 1, ' '));
    // 524289 bytes pass alone, but two of them make at least 1048578, so the limit has to hold for
    // the expanded script as well.
    cutscenefile("half.inc", std::string(Cutscene::MAXSCRIPTBYTES / 2 + 1, ' '));
    cutscenefile("self.txt", "x;\n#include self.txt\n");
    cutscenefile("nested.inc", "y;\n  #include part.inc\n");
    struct Case {
        const char* name;
        const char* text;
        const char* expanded; // null: refused with this error in `error`
        const char* error;
    };
    // An include counts only at the start of a line, after blanks at most, and blanks or a
    // carriage return at its end are dropped. Names are looked up from the folder of the including
    // file, so sub/outer finds sub/inner.inc. With two bad lines the first is reported. The parent
    // case is refused although its path leads back to a file that exists.
    const Case cases[] = {
        {"plain", "#include part.inc\nx;", "variables.a = 1;\nx;", nullptr},
        {"indented", " \t#include  part.inc \r\nx;", "variables.a = 1;\nx;", nullptr},
        {"sub/outer", "#include inner.inc", "variables.b = 2;", nullptr},
        {"statement", "x; #include part.inc", "x; #include part.inc", nullptr},
        {"noextension", "#include part\nx;", nullptr,
         "Line <#include part>: It needs to be a file."},
        {"missing", "#include gone.inc\n#include part\n", nullptr,
         "Line <#include gone.inc>: File not found"},
        {"parent", "#include ../cutscenes/part.inc", nullptr,
         "Line <#include ../cutscenes/part.inc>: File not found"},
        {"rooted", "#include /etc/passwd.inc", nullptr,
         "Line <#include /etc/passwd.inc>: File not found"},
        {"drive", "#include c:part.inc", nullptr, "Line <#include c:part.inc>: File not found"},
        // Too large a file is named by its size, not read.
        {"huge", "x;\n#include huge.inc", nullptr,
         "Line <#include huge.inc>: data/text/cutscenes/huge.inc holds 1048577 bytes, more "
         "than 1048576 bytes"},
        {"halves", "#include half.inc\n#include half.inc", nullptr,
         "Line <#include half.inc>: the cutscene with this file is larger than 1048576 bytes"},
        // Includes do not nest; a file that includes itself is told so.
        {"self", "x;\n#include self.txt\n", nullptr,
         "Line <#include self.txt>: the file includes itself"},
        {"outer", "#include nested.inc", nullptr,
         "Line <#include nested.inc>: data/text/cutscenes/nested.inc includes files itself; an "
         "included file may not"},
    };
    for (const Case& c : cases) {
        // Says which file the text belongs to, which decides where includes are looked up and
        // whether a file includes itself.
        const std::string path = std::string(Cutscene::FOLDER) + c.name + ".txt";
        if (c.expanded) {
            EXPECT_EQ(Cutscene::process_script(c.text, path), c.expanded) << c.name;
            continue;
        }
        try {
            Cutscene::process_script(c.text, path);
            ADD_FAILURE() << c.name << " was not refused";
        } catch (const Cutscene::IncludeError& e) {
            // Only an IncludeError is caught; any other exception fails the test.
            EXPECT_EQ(std::string(e.what()), c.error) << c.name;
        }
    }
}

TEST_F(CutsceneHost, AnIncludeErrorOrAMissingFileIsReportedAndLeavesTheHostIdle) {
    cutscenefile("broken.txt", "#include gone.inc\n");
    cutscenefile("oversized.txt", std::string(Cutscene::MAXSCRIPTBYTES + 1, ' '));
    const struct {
        std::string name, detail;
    } cases[] = {
        {"broken", "Line <#include gone.inc>: File not found"},
        {"absent", "File not found: data/text/cutscenes/absent.txt"},
        {"../escape", "File not found: data/text/cutscenes/../escape.txt"},
        {"oversized", "data/text/cutscenes/oversized.txt holds 1048577 bytes, more than "
                      "1048576 bytes"},
    };
    for (const auto& [name, detail] : cases) {
        states::Errorstate::state().reset();
        // Runs with a null value for the variables, as these scripts fail before they could write
        // any.
        Cutscene::run(name, dyn::Value());
        // Stops the test if there is no report, since the next line reads the second error line.
        ASSERT_EQ(reports(), 1) << name;
        EXPECT_EQ(errorlines()[1], "\"[yellow]data/text/cutscenes/" + name + ".txt[]\"");
        EXPECT_EQ(details(), std::vector<std::string>{detail}) << name;
        EXPECT_FALSE(Cutscene::state().loadedscript) << name;
        // The host must also get through a frame with no script loaded.
        step();
    }
}

TEST_F(CutsceneHost, RunstringPassesIncludeLinesToTheRunner) {
    // No part.inc is written in this test, and none is needed: runstring() keeps the text as it
    // is, while run() would replace the line with the file.
    Cutscene::runstring("var x = 1;\n#include part.inc\n");
    EXPECT_EQ(Cutscene::state().activescript, "var x = 1;\n#include part.inc\n");
    EXPECT_EQ(Cutscene::state().currentscriptname, "internal");
}

TEST_F(CutsceneHost, ASoftDelayWaitsForWhatIsLeftOfItsMoment) {
    // Takes milliseconds and marks a moment two seconds ahead; the time left is later given in
    // seconds.
    Cutscene::softdelay(2000);
    clock.advanceMs(1000);
    Cutscene::waitforsoftdelay();
    EXPECT_NEAR(Cutscene::state().scriptsleeptime, 1.0, 0.001);
    clock.advanceMs(1500);
    // 2500 ms have passed, 500 more than asked, and the wait is zero rather than negative.
    Cutscene::waitforsoftdelay();
    EXPECT_EQ(Cutscene::state().scriptsleeptime, 0);
}

TEST_F(CutsceneHost, ScreenNumbersAreThoseOfTheStart) {
    StageSize::current().width = 3840;
    const auto v = play("variables.w = screenwidth;\nvariables.c = CENTER;\n");
    // Changed after run() but before the first frame, yet the script still sees 3840.
    StageSize::current().width = 1000;
    steps(4);
    EXPECT_EQ(get(v, "w").asNumber(), 3840);
    // CENTER is the same -200000 that the tests of the script functions pass as a place.
    EXPECT_EQ(get(v, "c").asNumber(), -200000);
}

} // namespace
