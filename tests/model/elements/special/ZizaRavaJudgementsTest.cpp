/*
 * Checks how the party decides which judgement cards Ziza Rava holds. A category names a list of
 * fighters or a state of health, and each party member collects the categories it matches.
 * getjudgementcards then weighs those matches and falls back to weaker choices when the party
 * offers too few. It reads the party from Monstermode's static card list and draws from the global
 * random generator, so the tests set both before each call. The sorting and list helpers behind it
 * are also tested alone, and they change their arguments in place.
 */
#include "elements/special/ZizaRavaEnemy.h"

#include <string>
#include <vector>

#include "elements/special/JudgementCategoryMatches.h"
#include "elements/special/Monstermode.h"
#include "elements/special/MonstermodePublic.h"
#include "elements/special/ZizaRavaJudgements.h"
#include "lumenkit/Random.h"
#include "support/game/FightFixture.h"

namespace {

using elements::JudgementCategoryMatches;
using elements::Monstermode;
using elements::ZizaRavaEnemy;
using Cards = std::vector<std::string>;

class ZizaRavaJudgementsTest : public FightFixture {
protected:
    static void judgedparty(const std::vector<std::string>& names) {
        Monstermode::state().cardlist.clear();
        for (const auto& n : names) {
            auto card = elements::Monstermodecard::make(n);
            // Half health matches neither lowhp nor fullhp, so these members are judged by their
            // names alone.
            card->hp = 10;
            card->maxhp = 20;
            Monstermode::state().cardlist.push_back(card);
        }
    }
    static std::string J(const std::string& c) { return "Judgement@" + c; }
};

TEST_F(ZizaRavaJudgementsTest, CategoriesNameTheirFightersExactly) {
    // The lookup is exact, including case. An unknown category gives an empty list and no error.
    const auto hats = elements::MonstermodePublic::getjudgementlist("hats");
    ASSERT_EQ(hats.size(), 23u);
    EXPECT_EQ(hats.front(), "The Jester");
    EXPECT_TRUE(elements::MonstermodePublic::getjudgementlist("eyes").empty());
    EXPECT_TRUE(elements::MonstermodePublic::getjudgementlist("HATS").empty());
}

TEST_F(ZizaRavaJudgementsTest, HealthJudgementsLookAtTheCardAndOthersAtTheName) {
    struct Case {
        std::string name, category;
        std::int32_t hp, maxhp;
        bool matches;
    };
    // lowhp reaches up to a fifth of the maximum: 6 of 30 matches and 7 of 30 does not. fullhp
    // needs the two numbers equal. For plants the health plays no part, but the name must match in
    // case as well.
    const std::vector<Case> cases = {
        {"Frog", "lowhp", 6, 30, true},    {"Frog", "lowhp", 7, 30, false},
        {"Frog", "fullhp", 30, 30, true},  {"Frog", "fullhp", 29, 30, false},
        {"Cactus", "plants", 1, 30, true}, {"cactus", "plants", 1, 30, false},
    };
    for (const Case& c : cases) {
        elements::Monstermodecard card(c.name);
        card.hp = c.hp;
        card.maxhp = c.maxhp;
        const elements::ZizaRavaJudgements j(
            c.category, elements::MonstermodePublic::getjudgementlist(c.category));
        JudgementCategoryMatches m(c.name);
        // check adds the category to matches when it fits, so a fresh object ends with one entry
        // or none.
        m.check(card, j);
        EXPECT_EQ(m.matches.size(), c.matches ? 1u : 0u) << c.name << " " << c.category;
    }
    JudgementCategoryMatches m("Cactus");
    m.matches = {"plants", "hats"};
    EXPECT_EQ(m.toString(), "Cactus matches with the following categories: [plants,hats]");
}

// Each way of choosing, by the party it needs; the list comes last-chosen first.
TEST_F(ZizaRavaJudgementsTest, ThePartyDecidesHowHerCardsAreChosen) {
    struct Case {
        std::vector<std::string> party;
        std::vector<Cards> allowed;
        std::string log;
    };
    // allowed holds whole lists, so both the cards and their order count. Cactus with Frog has two
    // because the seed may start the choice with plants or swords, and the other five cards are
    // the same. In the bad outcome the party has no influence, so The Warrior alone and Nobody get
    // the same cards.
    const std::vector<Case> cases = {
        // Five categories, two members of one name, and one of one.
        {{"Cactus", "The Warrior", "Skeleton"},
         {{J("green"), J("hats"), J("plants"), J("shields"), J("swords"), J("swords")}},
         "Success! Ideal case: "},
        // Only members of many categories: one of them, its best categories growing.
        {{"Cactus", "Frog"},
         {{J("plants"), J("shields"), J("green"), J("shields"), J("green"), J("green")},
          {J("swords"), J("shields"), J("green"), J("shields"), J("green"), J("green")}},
         "Ok outcome!"},
        {{"The Warrior", "Skeleton"},
         {{J("shields"), "Divine Axe", J("swords"), J("shields"), "Divine Axe", J("swords")}},
         "Slightly iffy outcome!"},
        // Two categories alone are not enough, nor is nobody.
        {{"The Warrior"},
         {{"Divine Axe", "Cornucopia", J("lowhp"), "Cornucopia", J("fullhp"), J("lowhp")}},
         "Bad outcome!"},
        {{"Nobody"},
         {{"Divine Axe", "Cornucopia", J("lowhp"), "Cornucopia", J("fullhp"), J("lowhp")}},
         "Bad outcome!"},
    };
    for (const Case& c : cases) {
        for (std::int32_t seed = 1; seed <= 6; ++seed) {
            // Seeded before each choice, so a failure can be repeated from the seed in its
            // message.
            lumenkit::Random::set_seed(seed);
            judgedparty(c.party);
            const Cards cards = ZizaRavaEnemy::getjudgementcards();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), cards), c.allowed.end())
                << c.party.front() << " seed " << seed;
        }
        EXPECT_TRUE(logged(c.log)) << c.log;
    }
}

TEST_F(ZizaRavaJudgementsTest, EqualCountsKeepTheirOrderAndOnlyTheCountedOnesMove) {
    judgedparty({"Cactus", "Rose", "Frog"});
    std::vector<elements::ZizaRavaJudgements::Ptr> all;
    for (const char* c : {"plants", "hats", "green", "spears"})
        all.push_back(elements::ZizaRavaJudgements::make(
            c, elements::MonstermodePublic::getjudgementlist(c)));
    // plants 2, hats 1, green 3, spears 2; "wings" has no judgement and stays put.
    std::vector<std::string> categories = {"plants", "hats", "green", "spears", "wings"};
    // Counts of 3, 2, 2 and 1 put green first and hats behind the pair. Plants and spears tie at
    // 2, and plants stays ahead because it stood first.
    ZizaRavaEnemy::sortjudgementsbymostspecific(categories, all);
    EXPECT_EQ(categories, (std::vector<std::string>{"green", "plants", "spears", "hats", "wings"}));
}

TEST_F(ZizaRavaJudgementsTest, SharedNamesLeaveBothListsAndAnEmptyListDrawsNothing) {
    auto make = [](const char* n) { return JudgementCategoryMatches::make(n); };
    // Frog is shared by a and b, and Cactus by a and c. Each leaves both of its lists, so all
    // three end empty, although b and c held one member each.
    ZizaRavaEnemy::Members a = {make("Frog"), make("Cactus")}, b = {make("Frog")},
                           c = {make("Cactus")};
    lumenkit::Random::set_seed(3);
    EXPECT_TRUE(ZizaRavaEnemy::getuniquelist(a, b, c).empty());
    EXPECT_TRUE(a.empty() && b.empty() && c.empty());
    // The first number after the call must equal the first one from seed 3, which holds only if
    // the call itself drew none.
    const auto next = lumenkit::Random::int_(0, 1000000);
    lumenkit::Random::set_seed(3);
    EXPECT_EQ(lumenkit::Random::int_(0, 1000000), next) << "no shuffle drew a number";

    // Cactus stands in both d and f, and here neither is dropped, unlike in getuniquelist: all
    // three members come back.
    ZizaRavaEnemy::Members d = {make("Cactus")}, e = {make("Frog")}, f = {make("Cactus")};
    const auto second = ZizaRavaEnemy::getsecondelementuniquelist(d, e, f);
    ASSERT_EQ(second.size(), 3u) << "the runner-up keeps a third of the same name";
    EXPECT_EQ(second[2]->name, "Cactus");
}

} // namespace
