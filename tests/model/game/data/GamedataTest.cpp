#include <gtest/gtest.h>

#include <algorithm>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "support/game/DataFixture.h"

namespace {

class Lookups : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installfixture("lookups");
        quietly(Gamedata::loadall);
        Rules::reset();
    }
    static std::string colourof(const char* name) {
        return std::to_string(Gamedata::getequipmenttemplate(name)->equipmentcol);
    }
};

TEST_F(Lookups, NamesListsAndColours) {
    const Gamedata::State& s = Gamedata::state();
    EXPECT_EQ(Gamedata::getequipmenttemplate("SWORD")->equipmentcol, 1);    // the last match wins
    EXPECT_EQ(Gamedata::getstatustemplate("poison")->displayname, "First"); // the first does
    EXPECT_EQ(s.equipmentlist, (std::vector<std::string>{"Sword", "sword", "Torch", "Torch?",
                                                         "Chain", "Chain?", "Bolt"}));
    EXPECT_EQ(s.completeequipmentlist.size(), 9u); // no skill card
    EXPECT_EQ(s.equipmenttemplates.size(), 10u);
    EXPECT_EQ(colourof("Torch"), "2"); // from the category left of the colour column
    EXPECT_EQ(colourof("Skill Card"), "7");
    // The spell is made when its cell is read: the flag to its right is not set yet.
    ASSERT_EQ(s.spelltemplates_vanilla.size(), 1u);
    EXPECT_EQ(s.spelltemplates_vanilla[0]->color, 11);
    EXPECT_EQ(Gamedata::getspelltemplate("bolt")->requirements, 2);
    try {
        Gamedata::getspelltemplate("Nope");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Error: There's no spell template for \"Nope\".");
    }
    EXPECT_EQ(s.fighterlist_enemies,
              (std::vector<std::string>{"A1", "A2", "A3", "A4", "R1", "R2", "B7", "L2"}));
    EXPECT_EQ(Gamedata::completeenemylist(-1),
              (std::vector<std::string>{"A1", "A2", "A3", "A4", "R1", "R2", "L2"}));
    EXPECT_EQ(Gamedata::completeenemylist(2), std::vector<std::string>{"L2"});
    EXPECT_EQ(Gamedata::upgradeeffect("Add1"), "adds a bonus 1 to it");
    EXPECT_EQ(Gamedata::upgradeeffect("add7"), "");
}

// Lookups by name see the list as it is now: a template added after a lookup, one a
// script put into the array read by name, and one renamed in place.
TEST_F(Lookups, NamedTemplatesFollowTheListsChanges) {
    auto& list = Gamedata::state().equipmenttemplates;
    ASSERT_EQ(colourof("sword"), "1");
    auto added = Gamedata::EquipmentTemplate::alloc();
    added->name = "Sword";
    added->equipmentcol = 5;
    list.push_back(added);
    EXPECT_EQ(colourof("SWORD"), "5");
    auto scripted = Gamedata::EquipmentTemplate::alloc();
    scripted->name = "sword";
    scripted->equipmentcol = 6;
    list.array()->push_back(
        dyn::Convert<std::shared_ptr<Gamedata::EquipmentTemplate>>::to(scripted));
    EXPECT_EQ(colourof("Sword"), "6");
    scripted->name = "Sabre";
    EXPECT_EQ(colourof("Sword"), "5");
    EXPECT_EQ(colourof("sabre"), "6");
    EXPECT_EQ(Gamedata::getequipmenttemplate("Rapier"), nullptr);
}

TEST_F(Lookups, AlternateCardsFollowTheRunRules) {
    EXPECT_EQ(Gamedata::getequipmenttemplate("Torch")->name, "Torch");
    Rules::setalternate("poison"); // the second trigger of the cell
    EXPECT_EQ(Gamedata::getequipmenttemplate("Torch")->name, "Torch?");
    EXPECT_EQ(Gamedata::getequipmenttemplate("torch")->name, "Torch?");
    Rules::reset();
    Rules::setalternate("all");
    EXPECT_EQ(Gamedata::getequipmenttemplate("Torch")->name, "Torch?");
    // An alternate whose own trigger fires leads to a further "?", which does not exist;
    // "ice" has no alternate template, so "all" does not switch it.
    EXPECT_EQ(Gamedata::getequipmenttemplate("Chain")->name, "Chain");
    Rules::reset();
    EXPECT_FALSE(Rules::hasalternate("fire"));
    Rules::setalternate("fire");
    Rules::setalternate("fire");
    EXPECT_EQ(Rules::state().alternatestatus.size(), 2u);
    EXPECT_TRUE(Rules::hasalternate("fire"));
    EXPECT_FALSE(Rules::hasalternate("ice"));
    EXPECT_FALSE(Rules::hasalternate("FIRE"));
}

TEST_F(Lookups, AlternateChainEndsWhereNoCardExists) {
    // With ice switched, Chain goes to Chain?, whose own trigger asks for Chain??.
    Gamedata::state().statustemplates.push_back(Gamedata::StatusTemplate::alloc());
    Gamedata::state().statustemplates.back()->name = "alternate_ice";
    Rules::setalternate("ice");
    EXPECT_EQ(Gamedata::getequipmenttemplate("Chain"), nullptr);
}

TEST_F(Lookups, SeededEnemyListsRepeat) {
    lumenkit::Random::set_seed(1234);
    auto first = Gamedata::randomenemylist(1);
    lumenkit::Random::set_seed(1234);
    EXPECT_EQ(Gamedata::randomenemylist(1), first);
    // All four common enemies and exactly one rare one.
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(
        std::count_if(first.begin(), first.end(), [](const std::string& n) { return n[0] == 'R'; }),
        1);
    EXPECT_TRUE(Gamedata::randomenemylist(1, 0).empty());
    EXPECT_EQ(Gamedata::randomenemylist(1, 2).size(), 2u);
    Rules::state().includerareenemies = false;
    EXPECT_EQ(Gamedata::randomenemylist(1).size(), 4u);
    Rules::includeenemies({"R2"});
    auto with = Gamedata::randomenemylist(1);
    EXPECT_NE(std::find(with.begin(), with.end(), "R2"), with.end());
    EXPECT_EQ(with.size(), 5u);
    // By name, the count may be left out.
    dyn::Value list = Gamedata::reflection().callStatic("randomenemylist", {{dyn::Value(2)}});
    EXPECT_EQ(list.asArray().size(), 1u);
}

TEST_F(Lookups, ListsAndLookupsByName) {
    const dyn::Class& g = Gamedata::reflection();
    EXPECT_EQ(g.getStatic("equipmentlist").asArray().size(), 7u);
    dyn::Value t = g.callStatic("getfightertemplate", {{dyn::Value("a1")}});
    ASSERT_TRUE(t.isInstance());
    EXPECT_EQ(g.callStatic("sanitisescript", {{dyn::Value("a|b")}}).asString(), "a,b");
}

// A mod's script adds to the content lists in place; an element of the wrong kind reads as
// a blank record that lookups pass over.
TEST_F(Lookups, ContentListsByNameAreShared) {
    const std::size_t before = Gamedata::state().equipmenttemplates.size();
    const dyn::Class& g = Gamedata::reflection();
    g.getStatic("equipmentlist").arrayPtr()->push_back(dyn::Value("Zz Made Up"));
    g.getStatic("equipmenttemplates").arrayPtr()->push_back(dyn::Value("not a card"));
    const auto& names = Gamedata::state().equipmentlist;
    EXPECT_EQ(names.back(), "Zz Made Up");
    ASSERT_EQ(Gamedata::state().equipmenttemplates.size(), before + 1);
    ASSERT_NE(Gamedata::state().equipmenttemplates.back(), nullptr);
    EXPECT_EQ(Gamedata::state().equipmenttemplates.back()->name, "");
    EXPECT_EQ(Gamedata::getequipmenttemplate("not a card"), nullptr);
    EXPECT_EQ(Gamedata::getequipmenttemplate("Chain")->name, "Chain");
}

} // namespace
