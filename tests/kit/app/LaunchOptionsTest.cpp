#include "kit/app/LaunchOptions.h"

#include <gtest/gtest.h>

using kit::app::LaunchOptions;

TEST(LaunchOptions, ReadsFlagsAndKeepsTheRest) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse({"--headless", "--frames", "120", "--lang", "--screenshot",
                                      "out.png", "x", "--input", "clicks.txt"},
                                     o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.input, "clicks.txt");
    EXPECT_EQ(o.rest, (std::vector<std::string>{"--lang", "x"}));
    EXPECT_FALSE(o.help);
    ASSERT_TRUE(LaunchOptions::parse({"--version", "--help"}, o, error));
    EXPECT_TRUE(o.version && o.help);
    EXPECT_EQ(o.frames, 0);
}

TEST(LaunchOptions, RefusesMalformedValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},     {"--frames", "0"},    {"--frames", "-3"}, {"--frames", "12x"},
        {"--screenshot"}, {"--screenshot", ""}, {"--input"},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
