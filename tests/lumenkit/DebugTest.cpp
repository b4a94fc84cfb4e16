/*
 * Drives the Debug log and checks the history it keeps for its window. The fixture resets and
 * reinitialises the shared Debug state around each test, because entries, repeat counts and scroll
 * position live there and would leak into the next test. The tests log messages with hand-made
 * positions, so they decide which calls count as repeats, and then read the state back through a
 * reference. Output is captured meanwhile.
 */
#include <gtest/gtest.h>

#include <string>

#include "lumenkit/Debug.h"
#include "support/kit/LogCapture.h"

using lumenkit::Debug;
using lumenkit::PosInfo;

namespace {

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::state().reset();
        Debug::init();
    }
    void TearDown() override { Debug::state().reset(); }
};

TEST_F(DebugTest, StandardOutputLine) {
    // The line number is taken at run time and reused in the expected text, so edits above this
    // line do not break the test.
    const PosInfo here = PosInfo::here();
    testsupport::LogCapture captured;
    Debug::log("ERROR: something", here);
    EXPECT_EQ(captured.text(),
              "lumenkit/DebugTest.cpp:" + std::to_string(here.lineNumber) + ": ERROR: something\n");
    // Equal contents show that nothing was written to a channel other than Log.
    EXPECT_EQ(captured.lines(testsupport::LogCapture::Channel::Log), captured.lines());
}

TEST_F(DebugTest, RepeatsFoldOnlyWhenNextToEachOther) {
    const PosInfo a{"a.cpp", 1, "", "f"}, b{"b.cpp", 2, "", "g"};
    testsupport::LogCapture captured;
    Debug::log("one", a);
    EXPECT_TRUE(Debug::state().showlogwindow);
    Debug::log("one", a);
    Debug::log("one", b); // another position
    Debug::log("two", b); // another message
    Debug::log("one", a); // a repeat separated by others
    const auto& s = Debug::state();
    // Five calls leave four entries: the second call raises the first entry's count to 2. The last
    // "one" matches that entry too, but it is compared with its direct neighbour "two" and so
    // starts a new entry.
    EXPECT_EQ(s.history, (std::vector<std::string>{"one", "one", "two", "one"}));
    EXPECT_EQ(s.repeatcount, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(s.gui.height, 4);
}

TEST_F(DebugTest, ScrollingKeepsTheLastPageInView) {
    const PosInfo p{"p.cpp", 3, "", "h"};
    testsupport::LogCapture captured;
    for (int i = 1; i <= 9; ++i) Debug::log("message " + std::to_string(i), p);
    auto& s = Debug::state();
    EXPECT_EQ(s.gui.height, 8);
    EXPECT_EQ(s.gui.scrollpos, 1); // entries 2 to 9
    s.gui.scrollpos = 0;           // the reader scrolled up
    Debug::log("message 9", p);    // a repeat leaves the view alone
    EXPECT_EQ(s.gui.scrollpos, 0);
    Debug::log("message 10", p);
    EXPECT_EQ(s.gui.scrollpos, 2);
    Debug::clear();
    EXPECT_FALSE(s.showlogwindow);
    EXPECT_TRUE(s.history.empty());
    EXPECT_EQ(s.gui.height, 0);
}

TEST_F(DebugTest, KeepsABoundedNumberOfLinesDroppingTheOldest) {
    const PosInfo p{"p.cpp", 3, "", "h"};
    // Enough distinct messages to pass the limit and force several trims, not just the first.
    const int flood = static_cast<int>(Debug::MAXHISTORY + 3 * Debug::TRIMBATCH) + 10;
    testing::internal::CaptureStdout();
    for (int i = 1; i <= flood; ++i) Debug::log("message " + std::to_string(i), p);
    Debug::log("message " + std::to_string(flood), p);
    testing::internal::GetCapturedStdout();
    const auto& s = Debug::state();
    const std::size_t kept = s.history.size();
    ASSERT_GE(kept, Debug::MAXHISTORY);
    ASSERT_LT(kept, Debug::MAXHISTORY + Debug::TRIMBATCH);
    EXPECT_EQ(s.posinfo.size(), kept);
    EXPECT_EQ(s.repeatcount.size(), kept);
    // The newest lines, in order, with nothing missing between them.
    EXPECT_EQ(s.history.front(), "message " + std::to_string(flood - static_cast<int>(kept) + 1));
    // Entry i holds message flood - kept + 1 + i. With kept at 100 and flood at 500, entry 50
    // would be message 451.
    EXPECT_EQ(s.history[kept / 2],
              "message " + std::to_string(flood - static_cast<int>(kept - kept / 2) + 1));
    EXPECT_EQ(s.history.back(), "message " + std::to_string(flood));
    EXPECT_EQ(s.repeatcount.back(), 2);
    EXPECT_EQ(s.gui.scrollpos, kept - 8); // the last page in view
}

TEST_F(DebugTest, PositionMatchComparesAllFour) {
    const PosInfo a{"a", 1, "C", "m"};
    EXPECT_TRUE(Debug::positionmatch(a, a));
    EXPECT_FALSE(Debug::positionmatch(a, {"a", 2, "C", "m"}));
    EXPECT_FALSE(Debug::positionmatch(a, {"a", 1, "D", "m"}));
    EXPECT_FALSE(Debug::positionmatch(a, {"a", 1, "C", "n"}));
    // One field differs in each of these four comparisons, so leaving a field out of the match
    // fails exactly one of them.
    EXPECT_FALSE(Debug::positionmatch(a, {"b", 1, "C", "m"}));
}

} // namespace
