#include <gtest/gtest.h>

#include "elements/unlocks/Locked.h"

using elements::Locked;

namespace {

TEST(Locked, ConditionTexts) {
    EXPECT_EQ(Locked::getchallengetext("challenge_40damage"),
              (std::vector<std::string>{"Do more than 40 damage", "in a single attack."}));
    EXPECT_EQ(Locked::getchallengetext("challenges"), std::vector<std::string>{"Unlock episodes."});
    EXPECT_TRUE(Locked::getchallengetext("CHALLENGES").empty());
    EXPECT_EQ(Locked::getconditiontext("remix"),
              (std::vector<std::string>{"Complete any four episodes", "with this contestant."}));
    EXPECT_EQ(Locked::getconditiontext(""), std::vector<std::string>{""});
}

TEST(Locked, QuickboxEdgesAndBackground) {
    auto p = Locked::quickboxpieces(10, 20, 100, 50, 4, 0xDDDDDD, false, 0.5, "x", 7);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].id, "xqb1_7");
    EXPECT_EQ(p[1].y, 20 + 50 - 4);
    EXPECT_EQ(p[2].y, 24); // the sides start below the top edge and run over the bottom one
    EXPECT_EQ(p[2].h, 46);
    EXPECT_EQ(p[3].x, 10 + 100 - 4);
    EXPECT_EQ(p[3].alpha, 0.5);
    auto b = Locked::quickboxpieces(0, 0, 10, 10, 1, 1, true, 1, "", 3);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].id, "qb0_3");
    EXPECT_EQ(b[0].colour, 0);
    EXPECT_EQ(b[0].alpha, 0.5);
}

TEST(Locked, ChallengeAndLockBoxes) {
    auto one = Locked::challengepieces(0, 0, 400, 300, "challenges", false, "", 1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].text, "Challenge");
    EXPECT_EQ(one[0].y, 30);
    EXPECT_EQ(one[1].y, 150 - 30);
    EXPECT_EQ(one[1].id, "chinfo3_1");
    auto two = Locked::challengepieces(0, 0, 400, 300, "challenge_40damage", true, "p", 2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].text, "Challenge Complete!");
    EXPECT_EQ(two[0].id, "pchinfo1_2");
    EXPECT_EQ(two[1].y, 90);
    EXPECT_EQ(two[2].y, 162);
    EXPECT_EQ(Locked::challengepieces(0, 0, 1, 1, "nope", false, "", 1).size(), 1u);
    // Both stand light on the game's dark panel; a completed one's heading is gold, where the
    // whole box was dark plum on a bright pink slab.
    for (const auto& p : one) EXPECT_EQ(p.colour, 0xDDDDDD) << p.text;
    EXPECT_EQ(two[0].colour, 0xFFD84A);
    for (std::size_t k = 1; k < two.size(); ++k) EXPECT_EQ(two[k].colour, 0xDDDDDD) << two[k].text;

    // A contestant's box stands on the game's plate, its heading in the display face at the
    // label size: at the header's own it read 11 pixels tall.
    auto jester = Locked::conditionpieces(100, 200, "unlockjester", 5);
    ASSERT_EQ(jester.size(), 3u); // plate, two texts
    EXPECT_EQ(jester[0].kind, Locked::Piece::PLATE);
    EXPECT_EQ(jester[0].w, 1300);
    EXPECT_EQ(jester[1].x, 750);
    EXPECT_EQ(jester[1].font, "labelfont");
    EXPECT_EQ(jester[2].text, "???");
    EXPECT_EQ(jester[2].y, 304);
    // Its secret reads as one, large and gold like the heading, not as a missing small line;
    // a condition one can meet stays in the readable face.
    EXPECT_EQ(jester[2].font, "labelfont");
    EXPECT_EQ(jester[2].colour, 0xFFD84A);
    EXPECT_EQ(Locked::conditionpieces(0, 0, "unlockthief", 5)[2].font, "readablefont");
    auto episode = Locked::conditionpieces(0, 0, "lockedepisode", 42);
    ASSERT_EQ(episode.size(), 6u);
    EXPECT_EQ(episode[0].id, "lockedinfobox42qb0_42");
    EXPECT_EQ(episode[5].text, "[lock]\n");
    EXPECT_EQ(episode[5].font, "gamefont");
    EXPECT_EQ(episode[5].x, 124);
    EXPECT_TRUE(Locked::conditionpieces(0, 0, "nothing", 1).empty());
}

} // namespace
