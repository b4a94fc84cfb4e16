#include "kit/sys/FolderPicker.h"
#include "kit/sys/MessageBox.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

using kit::sys::FolderPicker;
using kit::sys::MessageBox;

namespace {

class FolderPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FolderPicker::reset();
        MessageBox::setCallback(
            [this](const std::string& title, const std::string&) { alerts.push_back(title); });
    }
    void TearDown() override {
        FolderPicker::reset();
        MessageBox::reset();
    }
    // Frames pass until the dialog has closed.
    std::optional<std::string> pickerWaitForChoice() {
        for (int i = 0; i < 500 && FolderPicker::busy(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return FolderPicker::take();
    }
    std::vector<std::string> alerts;
};

TEST_F(FolderPickerTest, TheChoiceArrivesOnceAfterTheDialogCloses) {
    std::atomic<bool> release = false;
    FolderPicker::setDialog([&](const std::string& title, bool&) -> std::optional<std::string> {
        while (!release) std::this_thread::yield();
        return "/home/me/mods " + title;
    });
    FolderPicker::open("Pick");
    EXPECT_TRUE(FolderPicker::busy());
    EXPECT_EQ(FolderPicker::take(), std::nullopt); // still open: frames go on
    release = true;
    EXPECT_EQ(pickerWaitForChoice(), "/home/me/mods Pick");
    EXPECT_EQ(FolderPicker::take(), std::nullopt);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(FolderPickerTest, ASecondOpenWhileOneIsShownDoesNothing) {
    std::atomic<bool> release = false;
    std::atomic<int> opened = 0;
    FolderPicker::setDialog([&](const std::string&, bool&) -> std::optional<std::string> {
        ++opened;
        while (!release) std::this_thread::yield();
        return "/x";
    });
    FolderPicker::open("a");
    FolderPicker::open("b");
    release = true;
    EXPECT_EQ(pickerWaitForChoice(), "/x");
    EXPECT_EQ(opened, 1);
}

TEST_F(FolderPickerTest, CancelGivesNothingAndAMissingDialogAnAlert) {
    struct Case {
        bool unavailable;
        std::size_t alerts;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        alerts.clear();
        FolderPicker::setDialog([c](const std::string&, bool& unavailable) {
            unavailable = c.unavailable;
            return std::optional<std::string>();
        });
        FolderPicker::open("t");
        EXPECT_EQ(pickerWaitForChoice(), std::nullopt);
        EXPECT_EQ(alerts.size(), c.alerts) << c.unavailable;
        // The screen keeps saying so after the alert, so the player types the folder instead.
        EXPECT_EQ(FolderPicker::missing(), c.unavailable);
    }
}

// A forked child's exit is a test's step, not a program's end: the leak check at exit would
// count what the parent's other threads held at the fork.
bool forkedchild = false;

} // namespace

extern "C" int __lsan_is_turned_off() { return forkedchild ? 1 : 0; }

namespace {

// The program ends after a dialog was used, its worker still held by the static: with the
// dialog closed and its choice never taken, and with the dialog still open. Either way the
// process ends with its own exit code, not a crash of a joinable thread destroyed.
TEST(FolderPickerExit, TheProgramEndsCleanlyAfterADialog) {
    for (const bool stillopen : {false, true}) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            forkedchild = true;
            FolderPicker::setDialog([stillopen](const std::string&, bool&) {
                while (stillopen) std::this_thread::sleep_for(std::chrono::hours(1));
                return std::optional<std::string>("/picked");
            });
            FolderPicker::open("t");
            for (int i = 0; i < 5000 && !stillopen && FolderPicker::busy(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::exit(7);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7)
            << "still open " << stillopen << ": status " << status;
    }
}

} // namespace
