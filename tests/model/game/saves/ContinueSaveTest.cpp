/*
 * Checks that a run in progress survives being saved and continued, and that damaged saves or ones
 * for other mods are refused. The path is a circle: updatedata captures the live game in a
 * ContinueSave and writes the slot, load decodes the slot into a LoadResult, and continuegame puts
 * the record back into the live game. The slot is a JSON object whose data field is the encoded
 * text of the record. Because text() covers the whole record, comparing two texts is how the tests
 * compare two runs. Damaged saves are made by changing a record's dyn values through RecordFields
 * before encoding it, or after loading it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "modkit/util/SemanticVersion.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/Remixstate.h"
#include "support/game/FightFixture.h"
#include "utils/Base64.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/RecordFields.h"

namespace {

using utils::ContinueSave;
using utils::LoadResult;
using R = utils::RecordFields;

class ContinueSaveTest : public FightFixture {
protected:
    void TearDown() override {
        // The mods test fills these shared lists, and leftovers would change which mods a later
        // record lists and expects.
        Mods::state().installed.clear();
        Mods::state().active.clear();
        FightFixture::TearDown();
    }
    static std::shared_ptr<ContinueSave> current() {
        // Asked for anew each time, because after a continue the game holds another record than
        // the one loaded. The result is null when the held object is not a utils::ContinueSave.
        return std::dynamic_pointer_cast<ContinueSave>(Game::state().continuesave);
    }
    static std::shared_ptr<elements::Fighter> hero() { return Game::player(); }
    static std::shared_ptr<ContinueSave> started(const std::string& character) {
        // A failed start is reported but does not stop the helper, so the caller still gets
        // whatever record the game holds and should assert on it before use.
        EXPECT_TRUE(states::Episodestate::startgameascharacter(character));
        return current();
    }
    static std::string slotbytes() {
        // Read in binary so that comparing with a kept copy is exact. A missing file gives an
        // empty string.
        std::ifstream in(Savedata::fname(ContinueSave::SLOT), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void putslot(const std::string& bytes) {
        std::ofstream(Savedata::fname(ContinueSave::SLOT), std::ios::binary) << bytes;
        // Savedata remembers the current file and its data. Without clearing both, a load could
        // answer from memory instead of from the bytes just written.
        Savedata::state().currfile.clear();
        Savedata::state().currdata.reset();
    }
    static void putdata(const std::string& data) {
        // The wrapper is well-formed JSON, so what a test damages is the data field alone.
        putslot(nlohmann::json{{"data", data}, {"timestamp", "x"}}.dump());
    }
    // The run a player has made their own: numbers, statuses, a backpack card, a visited
    // node, a changed shop and trade, rule changes and variables.
    static void playedrun() {
        // Needs a run that has already started, since the player, the backpack and the current
        // floor are all used unchecked.
        auto p = hero();
        p->gold = 77;
        p->hp = 9;
        p->maxhp = 31;
        p->limitmax = 5;
        p->limitvalue = 3;
        p->addstatus("fire", 2);
        p->addstatus("ice", 1);
        p->gamevar->set("seen", dyn::Value("yes"));
        // The card placed here with 1, 2 is found again by getitem(2, 1) in the restore test: the
        // two calls take the position in opposite order.
        Inventory::state().backpack->createandplace("Iron Shield", true, false, 0, 1, 2);
        const auto floor = states::Dungeon::currentfloor();
        // The mark depends on where the node stands instead of being the same everywhere, so nodes
        // that were mixed up on restore could show in the record.
        for (const auto& node : floor->nodes) node->visited = node->x > 1000;
        for (const auto& shop : floor->shops)
            shop->contents = std::vector{
                std::make_shared<elements::LevelUpReward>("equipment", 4, "Broadsword")};
        for (const auto& trade : floor->trades) {
            trade->agreed = true;
            trade->rejected = 2;
            trade->wanted = "Rusty Sword";
        }
        auto& remixes = RunRemixes::state().remixes;
        // The empty middle slot is deliberate: a restore that skipped it would move Sharp Edges
        // from the third place to the second.
        remixes = {Gamedata::getremixtemplate("Cold Snap"), nullptr,
                   Gamedata::getremixtemplate("Sharp Edges")};
        Rules::substitute("Rusty Sword", "Broadsword");
        Game::ui().playeranimationstate = 4;
    }
};

TEST_F(ContinueSaveTest, ANewRunsRecordHoldsItsIdentityAndEmptyStateUntilTheFirstRefresh) {
    // The seed is set before the record is built, because construction copies the generator's seed
    // into all three seed fields.
    lumenkit::Random::set_seed(1234);
    const ContinueSave record("Thief", 2);
    EXPECT_EQ(record.startingseed, 1234);
    EXPECT_EQ(record.descendseed, 1234);
    EXPECT_EQ(record.currentseed, 1234);
    const dyn::Value& p = record.playerstate;
    EXPECT_TRUE(R::field(p, "position").isNull());
    EXPECT_EQ(R::integer(p, "animationstate"), 9);
    EXPECT_EQ(R::text(p, "currentmonster"), "");
    EXPECT_FALSE(p.asDict().has("spellbook"));
    EXPECT_FALSE(p.asDict().has("deck"));
    for (const auto& e : R::field(p, "stats").asDict().entries()) EXPECT_EQ(e.second.toInt(), 0);
    const std::string text = std::make_shared<ContinueSave>("Thief", 2)->text();
    // The c opens a class instance and y18: announces a string of 18 characters, here the class
    // name. Fields follow as name and value, with i before an integer, so the text fixes the order
    // of version and startingseed as well as their values. Searching backwards from position 0
    // makes this a test of the prefix.
    EXPECT_EQ(text.rfind("cy18:utils.ContinueSavey7:versiony4:v1.2y12:startingseedi1234", 0), 0u)
        << text;
}

TEST_F(ContinueSaveTest, TheSlotHoldsDataAndTimestampAndReadsBackToTheSameBytes) {
    const auto record = started("Warrior");
    ASSERT_TRUE(record);
    // One call both refreshes the record from the live game and writes the slot, which is why the
    // file can be read right after it.
    record->updatedata();
    const auto slot = nlohmann::json::parse(slotbytes());
    EXPECT_EQ(slot.size(), 2u);
    EXPECT_TRUE(slot.contains("data"));
    EXPECT_TRUE(slot.contains("timestamp"));
    const LoadResult loaded = ContinueSave::load();
    ASSERT_EQ(loaded.kind, LoadResult::Kind::Success) << loaded.message;
    EXPECT_EQ(loaded.record->text(), record->text());
    // Encoding the same text with the same key gives the same data each time, so the slot can be
    // compared exactly.
    EXPECT_EQ(ContinueSave::enc(loaded.record->text(), ContinueSave::KEY), slot["data"]);
}

TEST_F(ContinueSaveTest, DamagedSavesAreErrorsKeptAsideAndAMissingOneIsNoFile) {
    // Has to run before any slot is written, as the outcome depends on there being no file.
    EXPECT_EQ(ContinueSave::load().kind, LoadResult::Kind::NoFile);
    const std::string key(ContinueSave::KEY);
    // A fresh run's save with one of the player's stats set.
    auto withstat = [&](const char* field, const dyn::Value& value) {
        const auto run = std::make_shared<ContinueSave>("Thief", 1);
        // The value is changed before the text is made and encoded, so the data is well formed and
        // has the right key. Only the number itself can be the reason for a refusal.
        R::add(R::field(run->playerstate, "stats"), field, value);
        return ContinueSave::enc(run->text(), key);
    };
    // And one with a backpack card of that number.
    auto withcard = [&](const char* field, const dyn::Value& value) {
        const auto run = std::make_shared<ContinueSave>("Thief", 1);
        R::add(run->playerstate, "backpack",
               dyn::Value::array({R::make({{"name", "Sword"}, {field, value}})}));
        return ContinueSave::enc(run->text(), key);
    };
    // And one with a field of the player's (the deck, the spellbook) or of the floor.
    auto withplayer = [&](const char* field, const dyn::Value& value) {
        const auto run = std::make_shared<ContinueSave>("Thief", 1);
        R::add(run->playerstate, field, value);
        return ContinueSave::enc(run->text(), key);
    };
    auto withfloor = [&](const char* field, const dyn::Value& value) {
        const auto run = std::make_shared<ContinueSave>("Thief", 1);
        R::add(run->floorstate, field, value);
        return ContinueSave::enc(run->text(), key);
    };
    // Cards, nodes, shop goods and trades are held in lists, so a single damaged record is wrapped
    // in an array of one.
    auto one = [](const dyn::Value& record) { return dyn::Value::array({record}); };
    const dyn::Value farplace = R::make({{"x", 2000000000}, {"y", 0}});
    struct Case {
        const char* name;
        std::string data;
    };
    // The cases go from the outside inward: data that does not decode, text that is not a whole
    // run record, then whole records with one number out of range. Two billion still fits a signed
    // 32-bit integer, so only a range check can stop it, while 1e300 and 1e12 do not fit and must
    // be refused instead of being cut down to some other number.
    const Case cases[] = {
        {"not Base64", "@@@@"},
        {"not run-save text", ContinueSave::enc("q!", key)},
        {"not a run", ContinueSave::enc("oy1:xzg", key)},
        {"a field the class lacks", ContinueSave::enc("cy18:utils.ContinueSavey4:nopezg", key)},
        {"cut short", ContinueSave::enc("cy18:utils.ContinueSavey7:versiony4:v1", key)},
        {"another key", ContinueSave::enc(std::make_shared<ContinueSave>("Thief", 1)->text(), "k")},
        // Numbers no table could give.
        {"two billion dice", withstat("dice", dyn::Value(2000000000))},
        {"a health past the table's", withstat("maxhp", dyn::Value(10000))},
        {"negative gold", withstat("gold", dyn::Value(-1))},
        {"a runaway level", withstat("level", dyn::Value(1e300))},
        {"a card two billion pixels wide", withcard("width", dyn::Value(2000000000))},
        {"a card's runaway uses", withcard("rustvalue", dyn::Value(-1e12))},
        {"a hand of two billion", withplayer("deck", R::make({{"handsize", 2000000000}}))},
        {"a deck card two billion pixels tall",
         withplayer("deck", R::make({{"drawpile", one(R::make({{"height", 2000000000}}))}}))},
        {"a runaway precast die",
         withplayer("spellbook", R::make({{"precast", dyn::Value::array({dyn::Value(1e12)})}}))},
        {"a node far off the lattice", withfloor("nodes", one(R::make({{"id", farplace}})))},
        {"a shop good of a runaway level",
         withfloor("shops", one(R::make({{"contents", one(R::make({{"level", -5}}))}})))},
        {"a trade's runaway price", withfloor("trades", one(R::make({{"price", 2000000000}})))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putdata(c.data);
        // Taken before the load, because the kept copy must equal what was on disk at that moment.
        const std::string before = slotbytes();
        const LoadResult result = ContinueSave::load();
        EXPECT_EQ(result.kind, LoadResult::Kind::Error);
        EXPECT_FALSE(result.message.empty());
        // Kept aside byte for byte, never written over.
        bool kept = false;
        // Copies from earlier cases may still lie in the folder, so a file name with .unreadable
        // is not enough and the bytes have to match as well.
        for (const auto& f : std::filesystem::directory_iterator(
                 std::filesystem::path(Savedata::fname(ContinueSave::SLOT)).parent_path())) {
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream all;
            all << in.rdbuf();
            kept = kept || (f.path().string().find(".unreadable") != std::string::npos &&
                            all.str() == before);
        }
        EXPECT_TRUE(kept);
    }
    // Here the JSON wrapper itself is cut off. There is no data field to judge, so the answer is
    // NoFile and not Error.
    putslot("{\"data\":\"abc");
    EXPECT_EQ(ContinueSave::load().kind, LoadResult::Kind::NoFile);
    // decode works on the data string alone, without the slot. Its message names the field, the
    // value and the allowed range, and the range includes its ends: 16 dice are accepted just
    // below.
    EXPECT_EQ(ContinueSave::decode(withstat("dice", dyn::Value(2000000000))).message,
              "the run save's dice is 2000000000, outside 0 to 16");
    EXPECT_EQ(ContinueSave::decode(withstat("dice", dyn::Value(16))).kind,
              LoadResult::Kind::Success);
    // For a card's height the upper end is 9999, which makes 10000 the first value refused.
    EXPECT_EQ(ContinueSave::decode(withcard("height", dyn::Value(10000))).message,
              "the run save's backpack card's height is 10000, outside 0 to 9999");
    EXPECT_EQ(ContinueSave::decode(withcard("height", dyn::Value(900))).kind,
              LoadResult::Kind::Success);
    EXPECT_EQ(
        ContinueSave::decode(withfloor("trades", one(R::make({{"price", 2000000000}})))).message,
        "the run save's trade's price is 2000000000, outside 0 to 999999");
    // A deck with nothing but a hand size decodes, so fields that are absent are not errors.
    EXPECT_EQ(ContinueSave::decode(withplayer("deck", R::make({{"handsize", 5}}))).kind,
              LoadResult::Kind::Success);
}

// By name the load answers "utils.LoadResult", and a record the reader makes has no version
// until the save gives it one.
TEST_F(ContinueSaveTest, ByNameTheLoadIsALoadResultAndAnEmptyRecordHasNoVersion) {
    const dyn::Class& cls = ContinueSave::reflection();
    const dyn::Value none = cls.callStatic("load", {}, dyn::Access::Host);
    ASSERT_TRUE(none.isEnum());
    EXPECT_EQ(none.toString(), "NoFile");
    putdata("@@@@");
    const dyn::Value error = cls.callStatic("load", {}, dyn::Access::Host);
    // Seen by name, the outcome is an enum value, and Error carries its message as the first
    // parameter.
    EXPECT_EQ(error.asEnum().name(), "Error");
    EXPECT_FALSE(error.asEnum().param(0).toString().empty());
    // createEmpty leaves out what the constructor does, so there is no version and the seed is 0
    // instead of the generator's.
    EXPECT_TRUE(cls.get(cls.createEmpty(), "version").isNull());
    EXPECT_EQ(cls.get(cls.createEmpty(), "startingseed").asInt(), 0);
}

TEST_F(ContinueSaveTest, TheSavedModsMustBeTheActiveOnesAtFittingVersions) {
    modkit::ModMetadata a, b;
    a.id = "a";
    a.modVersion = modkit::util::SemanticVersion::fromString("1.2.0");
    b.id = "b";
    b.modVersion = modkit::util::SemanticVersion::fromString("0.1.0");
    auto mod = [](const char* id, const char* version) {
        return R::make({{"id", id}, {"version", version}});
    };
    struct Case {
        std::vector<std::string> active;
        dyn::Value saved;
        bool fits;
    };
    // Mod a is installed at 1.2.0. Saved versions 1.2.0 and 1.3.0 fit, but 1.1.9 is lower and
    // 2.2.0 has another major number. The order of the saved list does not matter, both sides must
    // name the same mods, and c fails because it is active without being installed.
    const Case cases[] = {
        {{}, dyn::Value::array(), true},
        {{"a"}, dyn::Value::array(), false},
        {{"a"}, dyn::Value::array({mod("a", "1.2.0")}), true},
        {{"a"}, dyn::Value::array({mod("a", "1.3.0")}), true},
        {{"a"}, dyn::Value::array({mod("a", "1.1.9")}), false},
        {{"a"}, dyn::Value::array({mod("a", "2.2.0")}), false},
        {{"a"}, dyn::Value::array({mod("b", "0.1.0")}), false},
        {{"a", "b"}, dyn::Value::array({mod("b", "0.1.0"), mod("a", "1.2.0")}), true},
        {{"c"}, dyn::Value::array({mod("c", "1.0.0")}), false},
    };
    Mods::state().installed = {a, b};
    for (const Case& c : cases) {
        SCOPED_TRACE(dyn::Std::string(c.saved));
        Mods::state().active = c.active;
        EXPECT_EQ(ContinueSave::modsmatch(c.saved), c.fits);
    }
    EXPECT_TRUE(logged("uh..."));
    Mods::state().active = {"b", "a"};
    const ContinueSave record("Thief", 1);
    // The mods were activated as b, a but are recorded as a, b, with the versions taken from the
    // installed metadata.
    EXPECT_EQ(dyn::Std::string(record.mods),
              dyn::Std::string(dyn::Value::array({mod("a", "1.2.0"), mod("b", "0.1.0")})));
}

TEST_F(ContinueSaveTest, AContinuedRunIsCapturedAsTheSameRecordInEveryLayout) {
    // The Witch is the one with a spellbook and the Jester the one with a deck. The other two have
    // neither, so the parts of the record that may be missing are tested both present and absent.
    for (const char* character : {"Warrior", "Witch", "Jester", "Inventor"}) {
        SCOPED_TRACE(character);
        auto record = started(character);
        ASSERT_TRUE(record);
        playedrun();
        record->updatedata();
        const std::string saved = record->text();
        const std::string name = character;
        EXPECT_EQ(R::field(record->playerstate, "spellbook").isNull(), name != "Witch");
        EXPECT_EQ(R::field(record->playerstate, "deck").isNull(), name != "Jester");
        const LoadResult loaded = ContinueSave::load();
        ASSERT_EQ(loaded.kind, LoadResult::Kind::Success) << loaded.message;
        // Whatever the live game holds now is replaced by the continue.
        hero()->gold = 0;
        RunRemixes::state().remixes.clear();
        ASSERT_TRUE(states::Episodestate::continuegame(dyn::Value::instance(loaded.record)));
        ASSERT_TRUE(current());
        // It must be a different object, or the text comparison below would only compare the
        // loaded record with itself.
        EXPECT_NE(current(), loaded.record);
        EXPECT_EQ(current()->text(), saved);
        EXPECT_EQ(ContinueSave::load().record->text(), saved);
        // The generator is put back to the saved seed, so the random draws go on from the point
        // where the run was saved.
        EXPECT_EQ(lumenkit::Random::get_seed(), loaded.record->currentseed);
    }
}

TEST_F(ContinueSaveTest, TheRestoreClampsTheLimitKeepsEmptyRemixSlotsAndFindsNodesExactly) {
    auto record = started("Warrior");
    playedrun();
    // playedrun sets limitmax to 5, so this charge is two over and must come back as 5.
    hero()->limitvalue = 7;
    record->updatedata();
    // A saved charge above its limit comes back at the limit.
    R::field(record->playerstate, "stats").asDict().set("limitvalue", 7);
    const auto node = states::Dungeon::currentfloor()->nodes.front();
    EXPECT_EQ(record->findnode(R::make({{"x", node->x}, {"y", node->y}})), node);
    // Node positions are compared exactly, with no tolerance: an offset of 1e-9 already finds
    // nothing, and the miss is logged.
    EXPECT_FALSE(record->findnode(R::make({{"x", node->x + 1e-9}, {"y", node->y}})));
    EXPECT_TRUE(logged("Trying to find node in pos "));
    record->applysaveddata();
    EXPECT_EQ(hero()->limitvalue, 5);
    EXPECT_EQ(hero()->gold, 77);
    const auto& remixes = RunRemixes::state().remixes;
    ASSERT_EQ(remixes.size(), 3u);
    EXPECT_TRUE(remixes[0] && remixes[2]);
    EXPECT_FALSE(remixes[1]);
    // The record is applied over a player who still has both statuses, so a size of 2 shows that
    // they are replaced and not added again. Their order is kept too.
    ASSERT_EQ(hero()->status.size(), 2u);
    EXPECT_EQ(hero()->status[0]->type, "fire");
    EXPECT_EQ(Inventory::state().backpack->getitem(2, 1)->get_equipment()->name, "Iron Shield");
}

} // namespace

namespace {

TEST_F(ContinueSaveTest, RecordsTheDataCannotTakeAreRefusedNamingWhatAndTheRunGoesOn) {
    struct Case {
        const char* field;
        // Run on the record after it has been loaded, so the checks made while decoding do not see
        // the change and the continue itself has to cope with it.
        std::function<void(ContinueSave&)> damage;
        // Null where no particular log line is expected, as for the unknown remix.
        const char* logline;
    };
    auto player = [](ContinueSave& r) { return r.playerstate; };
    auto card = [](const char* name) {
        return R::make({{"name", name}, {"row", 0}, {"col", 0}, {"customvars", dyn::Value::map()}});
    };
    const Case cases[] = {
        {"backpack",
         [&](ContinueSave& r) {
             R::field(player(r), "backpack").asArray().push_back(card("No Such Card"));
         },
         "No Such Card"},
        {"remixes",
         [&](ContinueSave& r) {
             R::field(player(r), "remixes").asArray().push_back(R::make({{"name", "No Remix"}}));
         },
         nullptr},
        {"spellbook",
         [&](ContinueSave& r) {
             // A Warrior's record has no spellbook, so a complete one is put in, with its other
             // lists present but empty.
             dyn::Value spells = dyn::Value::array({R::make({{"name", "No Spell"}, {"slot", 1}}),
                                                    R::make({{"name", "No Spell"}, {"slot", 9}})});
             r.playerstate.asDict().set("spellbook",
                                        R::make({{"spells", spells},
                                                 {"precast", dyn::Value::array()},
                                                 {"upgradedslots", dyn::Value::array()}}));
         },
         "No Spell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto record = started("Warrior");
        record->updatedata();
        auto loaded = ContinueSave::load().record;
        ASSERT_TRUE(loaded);
        c.damage(*loaded);
        lines.clear();
        ASSERT_TRUE(states::Episodestate::continuegame(dyn::Value::instance(loaded)));
        // The player's health matches the record, which shows that the rest of the run was
        // restored although one entry was refused.
        EXPECT_EQ(hero()->hp, R::integer(R::field(loaded->playerstate, "stats"), "hp"));
        if (c.logline) {
            EXPECT_TRUE(logged(c.logline));
        }
    }
    // A floor the rebuilt dungeon lacks is refused before the run enters it.
    auto record = started("Warrior");
    // One number below the dungeon's floors and one above them. Unlike an unknown card, this makes
    // the whole continue answer false, and the log names the value.
    for (int floor : {-5, 99}) {
        record->floorstate.asDict().set("floor", floor);
        EXPECT_FALSE(states::Episodestate::continuegame(dyn::Value::instance(record)));
    }
    EXPECT_TRUE(logged("Refused: floorstate.floor 99 is not a floor of this dungeon"));
    EXPECT_TRUE(logged("Refused: floorstate.floor -5 is not a floor of this dungeon"));
}

} // namespace
