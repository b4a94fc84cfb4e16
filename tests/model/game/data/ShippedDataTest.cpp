/*
 * Checks the game's own tables after a full load. Before each test the fixture installs the game
 * data and runs Gamedata::loadall, so the tests mostly read the filled Gamedata::state() and the
 * lookups by name. Some go back to the source and read the tables, generator scripts or sound list
 * again. The checks fall into counts, words that code elsewhere must know, and names in one table
 * that must resolve in another. Editing the data can therefore break a test here without a line of
 * code changing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <set>

#include "elements/equipment/DiceSlotType.h"
#include "game/data/Cells.h"
#include "game/data/Status.h"
#include "game/data/TableReader.h"
#include "game/sim/FightSimulator.h"
#include "rmscript/Error.h"
#include "rmscript/Parser.h"
#include "support/game/DataFixture.h"

namespace {

class ShippedData : public DataFixture {
protected:
    void SetUp() override {
        // The order matters: the base fixture comes first, and the data has to be installed before
        // loadall reads it.
        DataFixture::SetUp();
        installgame();
        Gamedata::loadall();
    }
};

TEST_F(ShippedData, LoadsWithoutWarningsAndPassesTheSafetyChecks) {
    // Comparing with an empty vector instead of asking empty() makes a failure print the warnings
    // themselves.
    EXPECT_EQ(Gamedata::state().loadwarnings, std::vector<std::string>{});
    Safetychecks::Findings f = Safetychecks::collect();
    EXPECT_EQ(f.warnings, std::vector<std::string>{});
    EXPECT_EQ(f.missingsounds, std::vector<std::string>{});
    // collect() hands its findings back, while run() is judged by what it leaves behind: no alert
    // may appear in the Mods state.
    Safetychecks::run();
    EXPECT_TRUE(Mods::state().alerts.empty());
}

TEST_F(ShippedData, HoldsTheExpectedCounts) {
    const Gamedata::State& s = Gamedata::state();
    // Most of these counts are exact, so adding or removing a row means changing the number here
    // as well. The equipment list has only a lower bound and may grow freely.
    EXPECT_EQ(s.equipmenttemplates.size(), 259u);
    EXPECT_GE(s.equipmentlist.size(), 45u);
    EXPECT_EQ(s.spelltemplates.size(), 12u);
    EXPECT_EQ(s.spelltemplates_paralleluniverse.size(), 1u);
    EXPECT_EQ(s.fightertemplates.size(), 67u);
    EXPECT_EQ(s.fighterlist_enemies.size(), 64u);
    EXPECT_EQ(s.itemtemplates.size(), 35u);
    EXPECT_EQ(s.remixtemplates.size(), 10u);
    EXPECT_EQ(s.statustemplates.size(), 48u);
    EXPECT_EQ(s.shopkeepertemplates.size(), 17u);
    EXPECT_EQ(s.challengetemplates.size(), 8u);
    EXPECT_EQ(s.credits.size(), 24u);
    // Vector comparison makes the order count too, not just the names.
    EXPECT_EQ(s.characterlist, (std::vector<std::string>{"Warrior", "Thief", "Robot", "Inventor",
                                                         "Witch", "Jester", "Bear", "Backstage"}));
    // The bear is a form a run takes, not a character to start one with; the finale door
    // holds its one episode.
    for (const auto& c : s.charactertemplates)
        if (c->name == "Bear")
            EXPECT_TRUE(c->episodes.empty());
        else if (c->name == "Backstage")
            EXPECT_EQ(c->episodes.size(), 1u);
        else
            EXPECT_GE(c->episodes.size(), 2u) << c->name;
    // The simulator offers the same characters in the same order, less Bear and Backstage.
    EXPECT_EQ(
        FightSimulator::characters(),
        (std::vector<std::string>{"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}));
}

TEST_F(ShippedData, CoversTheVocabularies) {
    for (const Status::Constant& c : Status::constants()) {
        // These three constants need no status template. The test skips them by constant name,
        // while the lookup below goes by the constant's value.
        if (c.name == "NONE" || c.name == "ALL" || c.name == "ALTERNATE") continue;
        EXPECT_NE(Gamedata::getstatustemplate(std::string(c.value)), nullptr) << c.value;
    }
    // Sets count a kind once however many cards use it, so the sizes below are numbers of distinct
    // kinds.
    std::set<std::string> slots, categories, upgrades;
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        for (auto s : t->slots) slots.insert(std::string(elements::DiceSlotTypes::name(s)));
        categories.insert(std::string(elements::ItemCategories::name(t->category)));
        if (!t->upgradetype.empty()) upgrades.insert(t->upgradetype);
    }
    EXPECT_EQ(slots.size(), 45u); // every kind the table accepts
    EXPECT_EQ(categories.size(), 8u);
    // This runs one way: each kind listed must occur on some card, but a kind in the table that is
    // missing from this list passes unnoticed.
    for (const char* k : {"add1",
                          "add6",
                          "change_backfire",
                          "change_boomerang",
                          "change_countdown",
                          "change_description",
                          "change_poison",
                          "change_power",
                          "change_requirements",
                          "change_towershield",
                          "everyturn",
                          "increaserange",
                          "halfcountdown",
                          "quartercountdown",
                          "thirdcountdown",
                          "threequartercountdown",
                          "twothirdcountdown",
                          "reducesize",
                          "reuseable",
                          "simplify"})
        EXPECT_TRUE(upgrades.count(k)) << k;
    for (const char* name :
         {"Ziza Rava", "Jester", "Bear", "Barnaby", "Banshee", "Loud Bird", "Warlock"})
        EXPECT_NE(Gamedata::getfightertemplate(name), nullptr) << name;
    for (const char* name :
         {"Dagger", "Wooden Stake", "Pickpocket", "Finders Keepers", "Thief Stolen Card",
          "Robot Calculate", "Robot Request", "Inventor Gadgets", "Witch Spellbook", "Jester Deck",
          "Witch Deck", "Switch Fighter"})
        EXPECT_NE(Gamedata::getequipmenttemplate(name), nullptr) << name;
}

// Eight ordinary fighters a level, and bosses enough to end every episode of the last two
// levels.
TEST_F(ShippedData, EveryLevelHasItsFightersAndTheLastLevelsTheirBosses) {
    std::map<int, int> ordinary, bosses;
    for (const std::string& name : Gamedata::completeenemylist(-1)) {
        const auto t = Gamedata::getfightertemplate(name);
        // The conditional picks one of the two maps by reference, and operator[] starts a new
        // level at zero. A first boss of level 5 thus makes bosses[5] equal to 1 and leaves
        // ordinary alone.
        ++(t->boss ? bosses : ordinary)[t->level];
    }
    // A level without fighters reads as 0 here and fails, since operator[] supplies the missing
    // entry.
    for (int level = 1; level <= 6; ++level) EXPECT_GE(ordinary[level], 8) << level;
    EXPECT_GE(bosses[5], 6);
    EXPECT_GE(bosses[6], 6);
    // Bosses of the lower levels count towards this total as well; six on level 5 and six on level
    // 6 already reach 12.
    int all = 0;
    for (const auto& [level, n] : bosses) all += n;
    EXPECT_GE(all, 12);
}

TEST_F(ShippedData, EveryScriptCellParses) {
    rmscript::Parser parser;
    parser.allowTypes = true;
    int scripts = 0;
    for (const char* table : {"equipment", "fighters", "episodes", "items", "remix"}) {
        TableReader::Table t = TableReader::read(table);
        for (std::size_t c = 0; c < t.headers.size(); ++c) {
            const std::string& h = t.headers[c];
            // rfind with position 0 matches only at the start of the header. "description"
            // contains "script" from its third letter and is still passed over.
            if (h.rfind("script", 0) != 0 && h != "rule change") continue;
            for (const TableReader::Row& row : t.rows) {
                // Cells are parsed in their sanitised form. Indexing by header column is sound
                // because the reader keeps no row whose cell count differs from the header's.
                std::string script = Cells::sanitisescript(row.cells[c]);
                if (script.empty()) continue;
                ++scripts;
                // An EXPECT lets the loop go on, so one run names every broken cell with its file
                // and line.
                EXPECT_NO_THROW(parser.parseString(script))
                    << t.file << " line " << row.line << ": " << script;
            }
        }
    }
    // Without this floor the test would pass on nothing if the headers were renamed and no column
    // matched any more.
    EXPECT_GT(scripts, 130);
}

TEST_F(ShippedData, EveryEpisodeHasGeneratorsThatParse) {
    rmscript::Parser parser;
    parser.allowTypes = true;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            for (const std::string& g : e->generator) {
                // Each generator entry is a bare file name; folder and extension are added here.
                auto text = lumenkit::Data::gettextasset("data/text/generators/" + g + ".scx");
                // An ASSERT, because the next line dereferences the text.
                ASSERT_TRUE(text) << g;
                EXPECT_NO_THROW(parser.parseString(*text)) << g;
            }
}

// The first skill entry names the character's skill card; the rest are its skills. The
// finale names "Monstermode", which makes no card but the party mode.
TEST_F(ShippedData, EveryEpisodeSkillCardResolves) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            const auto& skills = e->fightertemplate->skills;
            // front() on an empty vector is undefined, so the test has to stop here.
            ASSERT_FALSE(skills.empty()) << c->name << " " << e->level;
            // The finale's list must hold that one word and nothing else. It is no equipment name,
            // so the card lookup below is skipped.
            if (c->name == "Backstage") {
                EXPECT_EQ(skills, std::vector<std::string>{"Monstermode"});
                continue;
            }
            const auto card = Gamedata::getequipmenttemplate(skills.front());
            ASSERT_NE(card, nullptr) << c->name << " " << e->level << ": " << skills.front();
            EXPECT_EQ(card->category, elements::ItemCategory::SKILLCARD) << skills.front();
            // Starts at 1 because entry 0 was the card. The card is looked up among the equipment,
            // the others among the items.
            for (std::size_t i = 1; i < skills.size(); ++i)
                EXPECT_NE(Gamedata::getitemtemplate(skills[i]), nullptr)
                    << c->name << " " << e->level << ": " << skills[i];
        }
}

// The finale's party shares one limit break whoever leads it: a name of its own, not one
// hero's, which read as that hero's leaking onto the others.
TEST_F(ShippedData, TheFinaleLimitBreakIsNoHerosOwn) {
    // A later finale episode would overwrite this value; the counts test holds the finale to a
    // single episode.
    std::string finale;
    std::set<std::string> heroes;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            const std::string limit = e->fightertemplate->limit;
            if (c->name == "Backstage")
                finale = limit;
            else
                heroes.insert(limit);
        }
    // Being different from the heroes' limit breaks is not enough: the name must also belong to an
    // item.
    ASSERT_NE(Gamedata::getitemtemplate(finale), nullptr) << finale;
    EXPECT_EQ(heroes.count(finale), 0u) << finale;
}

// A skill whose requirement word is not one it tests can never be used.
TEST_F(ShippedData, EveryItemRequirementIsOneASkillTests) {
    // This list repeats the words the skill code tests, so a new requirement word has to be added
    // in both places.
    const std::set<std::string> words{"spacetosteal", "usedequipment", "monstermodeonceperturn",
                                      "dice"};
    // Only the first requirement is compared. Items with no requirement, or with a blank first
    // one, pass.
    for (const auto& t : Gamedata::state().itemtemplates)
        if (!t->requirements.empty() && !t->requirements.front().empty()) {
            EXPECT_TRUE(words.count(t->requirements.front()))
                << t->name << ": " << t->requirements.front();
        }
}

// A weaken kind the downgrade does not know stops the fight with an error.
TEST_F(ShippedData, EveryWeakenKindIsOneTheDowngradeKnows) {
    // A copy of the kinds the downgrade handles, to be extended together with it. Cards with a
    // blank weaken type are not checked.
    const std::set<std::string> kinds{"burnsparedice",      "change_function", "change_power",
                                      "changetotal9",       "changetotal10",   "changetotal11",
                                      "changetotal12",      "complicate",      "decreaserange",
                                      "doublerequirements", "noeffect",        "removereusable"};
    for (const auto& t : Gamedata::state().equipmenttemplates)
        if (!t->weakentype.empty()) {
            EXPECT_TRUE(kinds.count(t->weakentype)) << t->name;
        }
}

// The sound table is looked up by the exact name of an equipment or item.
TEST_F(ShippedData, EveryEquipmentSoundNamesAnEquipmentOrItem) {
    const auto text = lumenkit::Data::gettextasset("data/soundstuff/equipmentsounds.json");
    ASSERT_TRUE(text);
    // Malformed JSON makes parse throw, which fails the test.
    const auto table = nlohmann::json::parse(*text);
    for (const char* section : {"equipment", "item"}) {
        // The table is const, and operator[] on a const object needs the key to exist, so this
        // must come before the lookups below.
        ASSERT_TRUE(table.contains(section)) << section;
        // An empty section would let the loop below pass without checking a name.
        EXPECT_FALSE(table[section].empty()) << section;
        for (const auto& [name, sounds] : table[section].items()) {
            // The section decides the lookup: an equipment name listed under "item" counts as
            // unknown, and the other way round.
            const bool known = std::string(section) == "item"
                                   ? Gamedata::getitemtemplate(name) != nullptr
                                   : Gamedata::getequipmenttemplate(name) != nullptr;
            EXPECT_TRUE(known) << section << " \"" << name << "\"";
        }
    }
}

} // namespace
