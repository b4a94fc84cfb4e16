/*
 * Parses command lines given as lists of words and checks the fields filled in, or the error for a
 * list that is refused. Options for the program itself land in named fields, while arguments meant
 * for the game are gathered in rest as "key" or "key=value", in the order given. The last test
 * holds the help text against the table of game arguments.
 */
#include "kit/app/LaunchOptions.h"

#include <gtest/gtest.h>

using kit::app::LaunchOptions;

TEST(LaunchOptions, ReadsFlagsAndKeepsTheRest) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse({"--headless", "--frames", "120", "mod=a,b", "--screenshot",
                                      "out.png", "testequipment=Shield_upgraded", "--input",
                                      "clicks.txt", "testenemy=Rat", "testgold=2"},
                                     o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.input, "clicks.txt");
    EXPECT_EQ(o.rest, (std::vector<std::string>{"mod=a,b", "testequipment=Shield_upgraded",
                                                "testenemy=Rat", "testgold=2"}));
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.seeded);
    // The same o is used again. parse starts from the defaults, so nothing of the first call stays
    // in rest.
    ASSERT_TRUE(
        LaunchOptions::parse({"--tutorial", "--cutscene", "intro_witch", "--quickstart", "Jester",
                              "--testfight", "Slime", "--generator", "shops.scx", "--report",
                              "out.txt", "--finalehero", "Witch", "--translatormode"},
                             o, error));
    // The dashed spelling is turned into the game's own: "--cutscene" and its value become one
    // word with "=", and a flag without a value just loses its dashes.
    EXPECT_EQ(o.rest,
              (std::vector<std::string>{"tutorial", "cutscene=intro_witch", "quickstart=Jester",
                                        "testfight=Slime", "generator=shops.scx", "report=out.txt",
                                        "finalehero=Witch", "translatormode"}));
    ASSERT_TRUE(LaunchOptions::parse({"--version", "--help", "--seed", "7"}, o, error));
    EXPECT_TRUE(o.version && o.help);
    // No --frames this time, so the 120 read earlier must be gone.
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 7);
}

TEST(LaunchOptions, RefusesMalformedValues) {
    // A row is a whole command line: values that are missing, empty, not above 0 or followed by
    // letters, then words that are not options at all.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--screenshot"},
        {"--screenshot", ""},
        {"--input"},
        {"--seed"},
        {"--seed", "0"},
        {"--seed", "7x"},
        {"--cutscene"},
        {"--cutscene", ""},
        {"--quickstart"},
        {"--testfight", ""},
        {"--generator"},
        {"--report", ""},
        {"--finalehero", ""},
        // Mistyped or unknown flags and stray words.
        {"--frame", "5"},
        {"-x"},
        {"--Headless"},
        {"5"},
        {"mod"},
        // A game argument is a whole argument that starts with its key.
        {"--mod=c"},
        {"--xmod=1"},
        {"xtestenemy=Rat"},
        {"--testequipment=Shield"},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    LaunchOptions o;
    std::string error;
    // The error names the first word that is wrong, not the good flag before it or the stray 5
    // after it.
    EXPECT_FALSE(LaunchOptions::parse({"--headless", "--frame", "5"}, o, error));
    EXPECT_EQ(error, "unknown option \"--frame\"");
}

TEST(LaunchOptions, HelpNamesEveryGameArgument) {
    const std::string help = LaunchOptions::usage("rollmire");
    // The line break and two spaces make sure the key begins a line of its own, as a mention
    // inside another line's text would not do.
    for (const char* key : LaunchOptions::GAME_ARGUMENTS)
        EXPECT_NE(help.find(std::string("\n  ") + key), std::string::npos) << key;
}
