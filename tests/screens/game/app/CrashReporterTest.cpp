#include "game/app/CrashReporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/app/ApplicationMain.h"
#include "game/app/Main.h"
#include "kit/app/Window.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/CrashLog.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Core.h"

namespace {

namespace fs = std::filesystem;

class CrashReporterTest : public ::testing::Test {
protected:
    static constexpr const char* kRunVariable = "ROLLMIRE_CRASH_TEST_RUN";

    void SetUp() override {
        // In this style the child starts the test program afresh and goes through SetUp again, so
        // it has to arrive at the same folder name by itself.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Named by the test and the first process of the run: the crashing child runs in a
        // process of its own and inherits the name, and two runs side by side keep apart.
        if (!std::getenv(kRunVariable)) setenv(kRunVariable, std::to_string(getpid()).c_str(), 1);
        storage = fs::temp_directory_path() /
                  (std::string("crash_storage_") + std::getenv(kRunVariable) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The child clears the folder too, but before it crashes, so what the crash leaves
        // survives. Files the parent put here ahead of EXPECT_EXIT would be lost.
        fs::remove_all(storage);
        kit::sys::Storage::setFolder(storage.string());
    }
    // The handlers, folder and states belong to the process, so they are undone for the next test.
    // The folder goes last, after the checks have read it.
    void TearDown() override {
        kit::sys::CrashLog::uninstall();
        kit::sys::Storage::reset();
        lumenkit::Core::state().reset();
        ApplicationMain::state().reset();
        fs::remove_all(storage);
    }

    // What the child does before it crashes: the reporter set up as the game does, and a
    // save on the way out as the game's quit does.
    void prepare() {
        // The child's memory is gone once it ends, so the alert is written to a file for the
        // parent to read.
        kit::sys::MessageBox::setCallback([](const std::string& title, const std::string& text) {
            kit::sys::AtomicFile::write(kit::sys::Storage::path("alert.txt"), title + "\n" + text);
        });
        CrashReporter::install();
        // In place of this program run again for the alert: a shell that notes the log.
        kit::sys::CrashLog::setalertcommand(
            {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", (storage / "started.txt").string()});
        ApplicationMain::onexit([](int) {
            kit::sys::AtomicFile::write(kit::sys::Storage::path("progress.txt"), "saved");
        });
        ApplicationMain::onexit(Main::quithook);
        // Makes a plain std::exit run the exit hooks as well. If progress.txt is missing after a
        // crash, the crash went past them.
        std::atexit([] { ApplicationMain::exit(0); });
    }

    // The one crash log the child left.
    std::string crashlog() const {
        // No folder and an empty folder both give an empty string. The first entry is returned,
        // and directory order is unspecified, so this relies on a single log.
        const fs::path folder = storage / CrashReporter::FOLDER;
        if (!fs::is_directory(folder)) return "";
        for (const auto& e : fs::directory_iterator(folder)) {
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(e.path().filename().string().rfind(CrashReporter::PREFIX, 0), 0u);
            return text.str();
        }
        return "";
    }

    void expectcrashleftalog(const std::string& error) {
        const std::string log = crashlog();
        EXPECT_NE(log.find("Session: rollmire_"), std::string::npos) << log;
        EXPECT_NE(log.find("Version: v1.2 / 0.11.0 (mod API)"), std::string::npos) << log;
        EXPECT_NE(log.find(error), std::string::npos) << log;
        EXPECT_NE(log.find("Stack trace:"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(storage / "progress.txt"));
        std::string alert;
        ASSERT_TRUE(kit::sys::AtomicFile::read((storage / "alert.txt").string(), alert));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The title is the first line because the callback writes it before the text.
        EXPECT_EQ(alert.rfind("Rollmire crashed :(\nOh, no! What a bad roll!\nCheck ", 0), 0u);
        EXPECT_NE(alert.find(std::string(CrashReporter::FOLDER) + "/rollmire_"), std::string::npos);
    }

    fs::path storage;
};

// True for a non-zero exit code and for death by a signal, as crashes may end either way.
bool failed(int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }

TEST_F(CrashReporterTest, AnUncaughtThrowLeavesALogAndNoSave) {
    EXPECT_EXIT(
        {
            prepare();
            // Thrown where nothing catches it: the test framework would catch it here.
            try {
                throw std::runtime_error("the dice fell off the table");
            } catch (...) {
                // Called inside the handler, where the exception is still current, so its message
                // can reach the log.
                std::terminate();
            }
        },
        failed, "");
    expectcrashleftalog("the dice fell off the table");
}

// The child would exit with 0 after guarded returned, which failed rejects; guarded must therefore
// end the process itself.
TEST_F(CrashReporterTest, AnErrorInAFrameLeavesALogAndNoSave) {
    EXPECT_EXIT(
        {
            prepare();
            lumenkit::Core::guarded([] { throw std::logic_error("bad card"); });
            std::exit(0);
        },
        failed, "");
    expectcrashleftalog("bad card");
}

// The handler shows nothing itself: it starts a fresh process for the alert with the log.
TEST_F(CrashReporterTest, ASegfaultLeavesALogAndNoSaveAndStartsTheAlertApart) {
    EXPECT_EXIT(
        {
            prepare();
            std::raise(SIGSEGV);
        },
        failed, "");
    const std::string log = crashlog();
    EXPECT_NE(log.find("SIGSEGV"), std::string::npos) << log;
    EXPECT_NE(log.find("Stack trace:"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(storage / "progress.txt"));
    EXPECT_FALSE(fs::exists(storage / "alert.txt"));
    std::string started;
    // The shell is a separate process and may write after the child is dead, so the parent polls
    // for up to 500 times 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && started.empty(); ++i) {
        kit::sys::AtomicFile::read((storage / "started.txt").string(), started);
        if (started.empty()) usleep(10000);
    }
    EXPECT_EQ(started.rfind((storage / CrashReporter::FOLDER).string() + "/rollmire_", 0), 0u)
        << started;
}

TEST_F(CrashReporterTest, TheProgramRunForAnAlertShowsItAndNothingElse) {
    std::vector<std::string> shown;
    kit::sys::MessageBox::setCallback([&](const std::string& title, const std::string& text) {
        shown = {title, text};
    });
    // main takes pointers to writable characters, so the arguments live in named strings that
    // outlast the calls.
    std::string program = "rollmire", flag = CrashReporter::ALERTFLAG, log = "/tmp/c/r_1.txt";
    char* alert[] = {program.data(), flag.data(), log.data()};
    EXPECT_EQ(ApplicationMain::main(3, alert), 0);
    kit::sys::MessageBox::reset();
    EXPECT_EQ(shown, (std::vector<std::string>{CrashReporter::TITLE,
                                               CrashReporter::message("/tmp/c/r_1.txt")}));
    // The flag counts only as the first argument and with a log after it: two arguments are too
    // few, and swapped ones do not match.
    EXPECT_FALSE(CrashReporter::runalert(2, alert));
    char* other[] = {program.data(), log.data(), flag.data()};
    EXPECT_FALSE(CrashReporter::runalert(3, other));
}

TEST_F(CrashReporterTest, ANormalQuitSavesAndLeavesNoLog) {
    EXPECT_EXIT(
        {
            prepare();
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    // The exit code stays 3 even though the hook registered with atexit calls
    // ApplicationMain::exit(0).
    EXPECT_TRUE(fs::exists(storage / "progress.txt"));
    EXPECT_EQ(crashlog(), "");
}

TEST_F(CrashReporterTest, TheAlertHidesTheUsersName) {
    EXPECT_EQ(CrashReporter::shownpath("/Users/ann/Library/rollmire/crashlogs/a.txt"),
              "~/Library/rollmire/crashlogs/a.txt");
    // Only the /Users form is shortened to ~; Windows and /home paths come back unchanged.
    EXPECT_EQ(CrashReporter::shownpath("C:\\Users\\ann\\a.txt"), "C:\\Users\\ann\\a.txt");
    EXPECT_EQ(CrashReporter::shownpath("/home/ann/a.txt"), "/home/ann/a.txt");
    EXPECT_EQ(CrashReporter::message("/tmp/x.txt"),
              "Oh, no! What a bad roll!\nCheck /tmp/x.txt for the crash log.");
}

TEST_F(CrashReporterTest, LogsGoUnderTheStorageFolder) {
    CrashReporter::install();
    // Reads the program's path from /proc, so this check needs Linux.
    EXPECT_EQ(kit::sys::CrashLog::programpath(), fs::canonical("/proc/self/exe").string());
    const std::string path = kit::sys::CrashLog::logpath();
    EXPECT_EQ(path.rfind((storage / CrashReporter::FOLDER).string() + "/rollmire_", 0), 0u);
    EXPECT_TRUE(lumenkit::Core::state().onerror != nullptr);
}

// A full-screen game would cover the alert: the window is minimised before it shows; a
// window that is not full screen stays as it is.
TEST_F(CrashReporterTest, TheAlertMinimisesAFullScreenWindowFirst) {
    std::string error;
    auto window = kit::app::Window::create({.width = 64, .height = 48, .headless = true}, error);
    ASSERT_TRUE(window) << error;
    lumenkit::Core::state().window = window.get();
    std::vector<bool> minimisedwhenshown;
    kit::sys::MessageBox::setCallback([&](const std::string&, const std::string&) {
        // Samples the state at the moment the box is shown. A window minimised only afterwards
        // would give false for the second alert.
        minimisedwhenshown.push_back(window->minimized());
    });
    CrashReporter::alert("/tmp/a.txt");
    window->setFullscreen(true);
    CrashReporter::alert("/tmp/a.txt");
    kit::sys::MessageBox::reset();
    EXPECT_EQ(minimisedwhenshown, (std::vector<bool>{false, true}));
}

} // namespace
