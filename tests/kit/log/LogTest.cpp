/*
 * Checks where log lines go: to a default stream per channel, to a callback that takes them over,
 * or to a listener that hears them alongside either. The shown() helper runs some code and returns
 * what it printed on the two streams, and LogCapture collects lines as a callback would. The log's
 * destination outlives a test, so the fixture resets it each time.
 */
#include "kit/log/Log.h"
#include "kit/log/LogListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kit/LogCapture.h"

using kit::log::Log;
using Channel = Log::Channel;

namespace {

class LogTest : public ::testing::Test {
protected:
    // Callbacks set in the tests refer to local vectors that are gone by now, so they must be
    // removed before anything else is logged.
    void TearDown() override { Log::reset(); }
};

// What one write puts on standard output and standard error.
struct Shown {
    std::string out, err;
};

// Both streams are captured even when one is expected to stay silent, so a line on the wrong one
// is noticed. gtest allows one capture per stream at a time, so calls to this must not nest.
template <class F>
Shown shown(F&& write) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    write();
    Shown s;
    s.err = testing::internal::GetCapturedStderr();
    s.out = testing::internal::GetCapturedStdout();
    return s;
}

TEST_F(LogTest, EachChannelHasItsDefaultStream) {
    struct Case {
        Channel channel;
        bool onstdout;
    };
    for (const Case c : {Case{Channel::Log, true}, Case{Channel::Trace, false},
                         Case{Channel::Warning, false}, Case{Channel::Error, false}}) {
        const Shown s = shown([&] { Log::write(c.channel, "line"); });
        EXPECT_EQ(s.out, c.onstdout ? "line\n" : "") << static_cast<int>(c.channel);
        EXPECT_EQ(s.err, c.onstdout ? "" : "line\n") << static_cast<int>(c.channel);
    }
}

TEST_F(LogTest, TheShortFormsNameTheirChannel) {
    testsupport::LogCapture captured;
    Log::write("said");
    Log::trace("traced");
    Log::warning("warned");
    Log::error("failed");
    // An empty line still counts as a line: it adds an empty entry and, in text(), a bare line
    // break, hence the two at the end.
    Log::write("");
    EXPECT_EQ(captured.lines(Channel::Log), (std::vector<std::string>{"said", ""}));
    EXPECT_EQ(captured.lines(Channel::Trace), std::vector<std::string>{"traced"});
    EXPECT_EQ(captured.lines(Channel::Warning), std::vector<std::string>{"warned"});
    EXPECT_EQ(captured.lines(Channel::Error), std::vector<std::string>{"failed"});
    EXPECT_EQ(captured.text(), "said\ntraced\nwarned\nfailed\n\n");
}

TEST_F(LogTest, ACallbackTakesEveryChannelFromTheStreams) {
    std::vector<std::string> lines;
    // The callback gets the text without the line break that the streams add.
    Log::setCallback([&](std::string_view l) { lines.emplace_back(l); });
    const Shown s = shown([] {
        Log::write("a");
        Log::trace("b");
        Log::error("c");
    });
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LogTest, WriteDefaultPassesTheCallbackBy) {
    testsupport::LogCapture captured;
    const Shown s = shown([] {
        // Both lines reach their default streams although a capture holds the log, and the capture
        // stays empty.
        Log::writeDefault(Channel::Log, "out");
        Log::writeDefault(Channel::Warning, "err");
    });
    EXPECT_EQ(s.out, "out\n");
    EXPECT_EQ(s.err, "err\n");
    EXPECT_TRUE(captured.lines().empty());
}

TEST_F(LogTest, CallbacksNestAndRestore) {
    std::vector<std::string> outer;
    Log::setCallback([&](std::string_view l) { outer.emplace_back(l); });
    {
        // The capture puts back the callback it found when the block ends, so outer gets the
        // second line and not the first.
        testsupport::LogCapture inner;
        Log::trace("to inner");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"to inner"});
    }
    Log::trace("to outer");
    EXPECT_EQ(outer, std::vector<std::string>{"to outer"});
}

// A listener hears every line whichever callback takes the log over meanwhile, and nothing
// once it is gone; the destinations keep their lines.
TEST_F(LogTest, AListenerHearsEveryLineWhateverCallbackHoldsTheLog) {
    std::vector<std::string> heard, first, second;
    Log::setCallback([&](std::string_view l) { first.emplace_back(l); });
    {
        kit::log::LogListener listener([&](std::string_view l) { heard.emplace_back(l); });
        Log::write("a");
        // Replaces the first callback while the listener lives. So "a" goes to first, "b" to
        // second, and "c" to standard output after the reset, yet the listener hears all three.
        Log::setCallback([&](std::string_view l) { second.emplace_back(l); });
        Log::warning("b");
        const Shown s = shown([] {
            Log::reset();
            Log::write("c");
        });
        EXPECT_EQ(s.out, "c\n");
    }
    // The listener ended with the block above, so heard must not gain this line.
    Log::trace("d");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(first, std::vector<std::string>{"a"});
    EXPECT_EQ(second, std::vector<std::string>{"b"});
}

TEST_F(LogTest, ResetAndEmptyCallbacksRestoreTheStreams) {
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type. The two empty callback types are listed apart because setCallback() accepts both.
    for (auto clear : {+[] { Log::reset(); }, +[] { Log::setCallback(nullptr); },
                       +[] { Log::setCallback(Log::Callback()); },
                       +[] { Log::setCallback(Log::LineCallback()); }}) {
        // Set again on every round, so each way of clearing has a callback to remove. This one
        // takes the channel as well as the line.
        Log::setCallback([](Channel, std::string_view) {});
        clear();
        const Shown s = shown([] {
            Log::write("back");
            Log::trace("apart");
        });
        EXPECT_EQ(s.out, "back\n");
        EXPECT_EQ(s.err, "apart\n");
    }
}

} // namespace
