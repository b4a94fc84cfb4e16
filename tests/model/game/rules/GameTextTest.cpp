#include "support/game/GameFixture.h"

#include <numeric>
#include <set>

#include "dyn/Class.h"
#include "game/ui/Screen.h"
#include "lumenkit/Random.h"
#include "states/fight/Combat.h"

namespace {

using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

class GameTextTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The seed makes the draws repeatable, so a set of outcomes cannot differ between runs.
        lumenkit::Random::set_seed(static_cast<std::int32_t>(7));
    }
    // Every result a split gives over many draws.
    std::set<Ints> outcomes(std::int32_t value, double parts, bool fill = true) {
        std::set<Ints> seen;
        // With at most ten possible results per split, 400 draws leave ample room for each to turn
        // up.
        for (int i = 0; i < 400; ++i) seen.insert(Game::split(value, parts, fill));
        return seen;
    }
};

TEST_F(GameTextTest, SplitsAddUpAndLeaveOutTheMissingComposition) {
    const auto four = outcomes(6, 4);
    // Six can be written as four ordered positive parts in 10 ways; {1, 3, 1, 1} is never
    // produced, which leaves 9. In three parts there are also 10 ways, and there all of them
    // occur.
    EXPECT_EQ(four.size(), 9u);
    EXPECT_EQ(four.count(Ints{1, 3, 1, 1}), 0u);
    EXPECT_EQ(outcomes(6, 3).count(Ints{2, 2, 2}), 1u);
    EXPECT_EQ(outcomes(6, 3).size(), 10u);
    EXPECT_EQ(outcomes(3, 2), (std::set<Ints>{{2, 1}, {1, 2}}));
    for (const auto& row : outcomes(6, 5)) {
        EXPECT_EQ(row.size(), 5u);
        EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 6);
    }
}

TEST_F(GameTextTest, SplitsOfDiceTooSmallOrOutOfRange) {
    struct Case {
        std::int32_t value;
        double parts;
        bool fill;
        Ints result;
    };
    // If there are more parts than pips, filling gives one 1 per part, so 3 in 5 adds up to 5;
    // without filling there are only as many ones as pips. Values above 6 are not really split: 7
    // in 2 gives ones when filled and a single 1 otherwise. Part counts of 1, 7 or 2.5 return the
    // value whole.
    const Case cases[] = {{3, 5, true, {1, 1, 1, 1, 1}},
                          {3, 5, false, {1, 1, 1}},
                          {7, 5, true, {1, 1, 1, 1, 1}},
                          {7, 5, false, {7}},
                          {7, 2, true, {1, 1}},
                          {7, 2, false, {1}},
                          {0, 2, false, {1}},
                          {1, 2, true, {1, 1}},
                          {5, 1, true, {5}},
                          {5, 7, true, {5}},
                          {5, 2.5, true, {5}},
                          {6, 6, false, {1, 1, 1, 1, 1, 1}},
                          {2, 6, false, {1, 1}},
                          {2, 2, true, {1, 1}},
                          {4, 4, false, {1, 1, 1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::split(c.value, c.parts, c.fill), c.result)
            << c.value << " in " << c.parts << (c.fill ? " filled" : "");
    // By name, a null part count is 2 and a null fill flag is on.
    const dyn::Value args[] = {dyn::Value(1)};
    // Only the value is passed, so the other two arguments are null: 1 in 2 parts, filled, gives
    // {1, 1}.
    EXPECT_EQ(dyn::Convert<Ints>::from(Game::reflection().callStatic("split", args)), (Ints{1, 1}));
}

TEST_F(GameTextTest, SplitAndTrim) {
    // A trailing separator still yields a last, empty text, and tabs are trimmed like spaces.
    EXPECT_EQ(Game::splitandtrim(" one |\ttwo |"), (Texts{"one", "two", ""}));
    EXPECT_EQ(Game::splitandtrim("  alone\t"), Texts{"alone"});
    EXPECT_EQ(Game::splitandtrim("a,,b", ","), (Texts{"a", "", "b"}));
    EXPECT_EQ(Game::splittrimandtranslate("  Hello | Hi "), (Texts{"Hello", "Hi"}));
    const dyn::Value args[] = {dyn::Value("a|b")};
    EXPECT_EQ(dyn::Convert<Texts>::from(Game::reflection().callStatic("splitandtrim", args)),
              (Texts{"a", "b"}));
}

TEST_F(GameTextTest, AlphabeticalSortByCharacterCodeStableOnPrefixes) {
    auto names = std::make_shared<dyn::Array>(dyn::Array{dyn::Value("apple"), dyn::Value("Zebra"),
                                                         dyn::Value("dice"), dyn::Value("di"),
                                                         dyn::Value("bee")});
    // The array is sorted in place and the same pointer comes back. Z has a lower code than a, so
    // Zebra leads. A prefix counts as equal to the longer word, so dice stays ahead of di, as in
    // the input.
    EXPECT_EQ(Game::alphabeticalsort(names), names);
    EXPECT_EQ(dyn::Convert<Texts>::from(dyn::Value::array(names)),
              (Texts{"Zebra", "apple", "bee", "dice", "di"}));
    auto copy = Game::clonetextarray(names);
    EXPECT_NE(copy, names);
    EXPECT_EQ(copy->size(), names->size());
}

TEST_F(GameTextTest, QuotedTextsOfAScript) {
    // The second quote is never closed, so its text runs to the end of the script and takes the
    // bracket with it.
    EXPECT_EQ(Game::getstringsfromscript(R"x(give("Sword"); say("unclosed))x"),
              (Texts{"Sword", "unclosed)"}));
    EXPECT_TRUE(Game::getstringsfromscript("no quotes here").empty());
    EXPECT_TRUE(Game::getstringsfromscript("").empty());
}

// A floor as the style change sees it.
struct FakeFloor : dyn::Reflected {
    std::int32_t style = 0, bgcolor = 0x111111, uicolor = 0x222222;
};

TEST_F(GameTextTest, StylesAndColours) {
    EXPECT_EQ(Game::getstylelist(), (Ints{3, 1, 2, 0, 4, 5, 6, 8, 9}));
    // The floor is handed over as a dyn value, so its fields have to be registered under the names
    // by which they are looked up.
    static const dyn::Class& floorclass = dyn::ClassBuilder<FakeFloor>("GameTextTest.Floor")
                                              .field("style", &FakeFloor::style)
                                              .field("bgcolor", &FakeFloor::bgcolor)
                                              .field("uicolor", &FakeFloor::uicolor)
                                              .build();
    (void)floorclass;
    auto floor = std::make_shared<FakeFloor>();
    Game::changecolours(1, 2);
    Screen::state().enabledisplay_backgrounds = false;
    // The style is unchanged, so the colours set above stay, but the backgrounds are still
    // switched back on.
    Game::changestylenow(dyn::Value::instance(floor), 0); // already that style
    EXPECT_EQ(Game::ui().backgroundcol, 1);
    EXPECT_TRUE(Screen::state().enabledisplay_backgrounds);
    // During combat the floor takes its new style while the UI keeps the old colours; outside
    // combat the next change copies the floor's own colours.
    states::Combat::state().combatmode = true;
    Game::changestylenow(dyn::Value::instance(floor), 4);
    EXPECT_EQ(floor->style, 4);
    EXPECT_EQ(Game::ui().backgroundcol, 1);
    states::Combat::state().combatmode = false;
    Game::changestylenow(dyn::Value::instance(floor), 12);
    EXPECT_EQ(floor->style, 12);
    EXPECT_FALSE(Screen::state().enabledisplay_backgrounds);
    EXPECT_EQ(Game::ui().backgroundcol, 0x111111);
    EXPECT_EQ(Game::ui().foregroundcol, 0x222222);
}

} // namespace
