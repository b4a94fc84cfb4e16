/*
 * Checks Game's shared state as C++ code and as scripts see it: the names in its reflection, start
 * values, the fighters it holds, cheats, modding options and loading. Game keeps its data on two
 * sides, state() and ui(), but the reflection offers both as one set of names. Tests write through
 * one way and read through the other to show that they meet in the same storage. Access levels
 * matter throughout: the host sees more than scripts do, and a property write runs code that a
 * plain field write skips. Several tests also change BuildConfig, which has to be reset between
 * cases.
 */
#include "support/game/GameFixture.h"

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Convert.h"
#include "states/fight/Combat.h"
#include "utils/Point.h"
#include "BuildPaths.h"

namespace {

using V = dyn::Value;
// The wider view of the reflection. Lookups without it get what scripts get, which leaves out init
// and loadmodsettings.
constexpr dyn::Access HOST = dyn::Access::Host;

class GameStateTest : public GameFixture {
protected:
    // A reference to the shared class description, so tests act on the real statics and not on a
    // copy.
    const dyn::Class& cls = Game::reflection();
};

// Compared by position as well as by name, so adding, removing or moving a field means changing
// this list. Both sides are mixed here: currentfloor is in state(), hot_dice in ui(). The fighters
// appear under their storage names with an underscore; the properties without it are no fields.
const std::vector<std::string> FIELDS = {"has4kassets",
                                         "cheatsactive",
                                         "flickactive",
                                         "flickertimer",
                                         "achievements",
                                         "backgroundcol",
                                         "foregroundcol",
                                         "twoframeanimation",
                                         "playerdirection",
                                         "_player",
                                         "_monster",
                                         "now",
                                         "lastframetime",
                                         "deltatime",
                                         "id_dice",
                                         "hot_dice",
                                         "active_dice",
                                         "active_diceobj",
                                         "selected_dice",
                                         "id_collectible",
                                         "hot_collectible",
                                         "active_collectible",
                                         "diceplaced",
                                         "dicetoplace",
                                         "equipmentplaced",
                                         "equipmenttoplace",
                                         "conditionalequipmentdicesum",
                                         "uselowfpsmode",
                                         "lastwordsenemies",
                                         "currentfloor",
                                         "target",
                                         "clickednode",
                                         "hovernode",
                                         "activenode",
                                         "playerstepqueue",
                                         "playermoving",
                                         "playermovespeed",
                                         "playeroffset",
                                         "playeranimationstate",
                                         "comboreturnlist",
                                         "combodicelist",
                                         "showsoundevents",
                                         "playerdicexposition",
                                         "playerdiceyposition",
                                         "dicexoffset",
                                         "diceyoffset",
                                         "_combatcamera",
                                         "selectedlastwords",
                                         "selectedlastwords_text",
                                         "selectedfirstwords",
                                         "dicehistory",
                                         "rules_stackplayerdice",
                                         "rules_stackplayerdice_index",
                                         "rules_stackplayerdice_resetsequence",
                                         "rules_stackplayerdice_loopsequence",
                                         "rules_stackenemydice",
                                         "rules_stackenemydice_index",
                                         "rules_stackenemydice_resetsequence",
                                         "rules_stackenemydice_loopsequence",
                                         "continuesave",
                                         "runningtimers",
                                         "hideskills"};

TEST_F(GameStateTest, EveryFieldAndOperationAnswersByNameInDeclarationOrder) {
    EXPECT_EQ(cls.staticFields(HOST), FIELDS);
    const auto ops = cls.staticMethods(HOST);
    // An ASSERT, because the index 51 below needs a list of that length.
    ASSERT_EQ(ops.size(), 102u);
    EXPECT_EQ(ops.front(), "cheatsenabled");
    EXPECT_EQ(ops[51], "changetodungeon");
    EXPECT_EQ(ops.back(), "getfinalewords");
    // Properties are missing from the field list but must still be found by name.
    for (const char* property : {"player", "monster", "combatcamera"})
        EXPECT_NE(cls.findStatic(property), nullptr) << property;
    // The element position of no sprite, or of a layer no sprite has, is the origin.
    const auto origin = dyn::Convert<std::shared_ptr<utils::Point>>::from(
        cls.callStatic("getanimationelementposition", {}));
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->x, 0.0);
    EXPECT_EQ(origin->y, 0.0);
}

TEST_F(GameStateTest, ScriptsCannotReachWhatChangesBuildSwitches) {
    for (const char* hidden : {"init", "loadmodsettings"}) {
        // Hidden means not found, as if the name did not exist; the host still finds it.
        EXPECT_EQ(cls.findStatic(hidden), nullptr) << hidden;
        EXPECT_NE(cls.findStatic(hidden, HOST), nullptr) << hidden;
    }
    // The 102 operations of the host less the two hidden ones.
    EXPECT_EQ(cls.staticMethods().size(), 100u);
}

TEST_F(GameStateTest, InitSetsThePlayStartValues) {
    // The values before init. They differ from those checked afterwards, so the later checks can't
    // pass by themselves.
    EXPECT_EQ(Game::ui().backgroundcol, 0);
    EXPECT_EQ(Game::ui().playeroffset, nullptr);
    EXPECT_EQ(Game::ui().playeranimationstate, 9);
    EXPECT_TRUE(Game::ui().has4kassets); // the 4K art set is built too
    // Moves the clock off zero, so that init is seen to read it: now becomes 2500, lastframetime
    // stays 0, and the difference is 2.5 seconds in deltatime.
    clock.advanceMs(2500);
    Game::init();
    const auto& s = Game::state();
    const auto& u = Game::ui();
    EXPECT_EQ(u.backgroundcol, 0x1D456D);
    EXPECT_EQ(u.foregroundcol, 0x265A8E);
    ASSERT_NE(u.playeroffset, nullptr);
    EXPECT_EQ(u.playeroffset->get("x").toFloat(), 0.0);
    EXPECT_EQ(u.playeroffset->get("y").toFloat(), 0.0);
    EXPECT_EQ(s.now, 2500);
    EXPECT_EQ(s.lastframetime, 0);
    EXPECT_DOUBLE_EQ(s.deltatime, 2.5);
    EXPECT_EQ(u.playerdicexposition, 1596);
    EXPECT_EQ(u.playerdiceyposition, 360);
    EXPECT_EQ(u.dicexoffset, 18);
    EXPECT_EQ(u.diceyoffset, 18);
    EXPECT_TRUE(s.dicehistory->empty());
}

TEST_F(GameStateTest, PropertiesDisposeTheFighterTheyReplaceStorageDoesNot) {
    auto first = fighter("Warrior");
    auto second = fighter("Witch");
    // Property access goes through the setter, which disposes the fighter being replaced. Here
    // nothing was set before, so nothing is disposed.
    cls.setStatic("player", V::instance(first), dyn::Access::Property);
    EXPECT_EQ(first->disposed, 0);
    cls.setStatic("player", V::instance(second), dyn::Access::Property);
    EXPECT_EQ(first->disposed, 1);
    EXPECT_EQ(Game::get_player(), second);
    // Writes the storage directly: no setter runs and second stays undisposed. The property then
    // reads back what was stored.
    cls.setStatic("_player", V::instance(first));
    EXPECT_EQ(second->disposed, 0);
    EXPECT_EQ(cls.getStatic("player", dyn::Access::Property).instancePtr(), first);

    Game::set_monster(nullptr);
    Game::set_monster(second);
    // Setting null is a replacement too and disposes the monster. Nulls on either side of the
    // change cause no trouble, and second is disposed exactly once.
    Game::set_monster(nullptr);
    EXPECT_EQ(second->disposed, 1);
}

TEST_F(GameStateTest, WritesByNameKeepOnlyObjectsOfTheFieldsClass) {
    // A value of the wrong kind is stored as null instead of raising an error, and so is an object
    // of another class, such as a fighter written to a dice field.
    cls.setStatic("_monster", V("not a fighter"));
    EXPECT_EQ(Game::state()._monster, nullptr);
    cls.setStatic("active_diceobj", V::instance(fighter("Dice?")));
    EXPECT_EQ(Game::ui().active_diceobj, nullptr);
    // Numbers lose their fraction on the way into a whole number field: 3.9 becomes 3. A null
    // written to a flag becomes false.
    cls.setStatic("currentfloor", V(3.9));
    EXPECT_EQ(Game::state().currentfloor, 3);
    cls.setStatic("playermoving", V());
    EXPECT_FALSE(Game::ui().playermoving);
}

TEST_F(GameStateTest, NamesReachTheirOwnSideAndResetClearsBoth) {
    // One of these names belongs to state() and two to ui(); the checks below read each from its
    // own side.
    cls.setStatic("rules_stackenemydice_index", V(4));
    cls.setStatic("hot_dice", V(7));
    cls.setStatic("playeranimationstate", V(3));
    EXPECT_EQ(Game::state().rules_stackenemydice_index, 4);
    EXPECT_EQ(Game::ui().hot_dice, 7);
    EXPECT_EQ(Game::ui().playeranimationstate, 3);
    Game::reset();
    EXPECT_EQ(cls.getStatic("rules_stackenemydice_index").toInt(), 0);
    EXPECT_EQ(cls.getStatic("hot_dice").toInt(), 0);
    // Reset restores start values, not zeros: this one goes back to 9.
    EXPECT_EQ(cls.getStatic("playeranimationstate").toInt(), 9);
}

TEST_F(GameStateTest, ActiveFighterAndPlayerName) {
    // With no player set, the name falls back to "Warrior".
    EXPECT_EQ(Game::getplayername(), "Warrior");
    auto player = fighter("Inventor", true);
    auto monster = fighter("Slime");
    Game::set_player(player);
    Game::set_monster(monster);
    EXPECT_EQ(Game::getplayername(), "Inventor");
    // Only the exact word "player" picks the player. An empty turn or one with a capital letter
    // picks the monster.
    const std::pair<const char*, dyn::InstancePtr> cases[] = {
        {"player", player}, {"monster", monster}, {"", monster}, {"Player", monster}};
    for (const auto& [turn, expected] : cases) {
        states::Combat::state().turn = turn;
        EXPECT_EQ(Game::getactivefighter(), expected) << turn;
        EXPECT_EQ(Game::activefighter(), expected) << turn;
    }
}

TEST_F(GameStateTest, TheFightersAsFightersAreNullUnlessAFighterIsSet) {
    EXPECT_EQ(Game::player(), nullptr);
    EXPECT_EQ(Game::monster(), nullptr);
    auto player = fighter("Inventor", true);
    auto monster = fighter("Slime");
    Game::set_player(player);
    Game::set_monster(monster);
    EXPECT_EQ(Game::player(), player);
    EXPECT_EQ(Game::monster(), monster);
    // The field holds any instance; one of another class is no monster.
    Game::state()._monster = utils::Point::make();
    // A stored object of another class reads as null here, so callers of the typed getters must
    // expect null even when the field is set.
    EXPECT_EQ(Game::monster(), nullptr);
    EXPECT_EQ(Game::player(), player);
}

TEST_F(GameStateTest, CheatsCountOnlyWhenSetAndNotHidden) {
    EXPECT_FALSE(Game::cheatsenabled());
    BuildConfig::state().debug_hidecheatmessage = true;
    EXPECT_FALSE(Game::cheatsenabled());
    // Switches stay set until reset, so each new combination starts from the defaults.
    BuildConfig::state().reset();
    BuildConfig::state().cheat_startwithgold = 100;
    EXPECT_TRUE(Game::cheatsenabled());
    BuildConfig::state().debug_hidecheatmessage = true;
    // Hiding the message wins over a cheat that would otherwise count, here the starting gold of
    // 100.
    EXPECT_FALSE(Game::cheatsenabled());
    BuildConfig::state().reset();
    // Some switches are not counted as cheats: these two together still give false.
    BuildConfig::state().cheat_turbomode = true;
    BuildConfig::state().cheat_shiftPtodealdamage = true;
    EXPECT_FALSE(Game::cheatsenabled());
}

TEST_F(GameStateTest, ModdingOptionsTurnSwitchesOnNeverOff) {
    struct Case {
        const char* json;
        std::int32_t gold;
        bool teleport;
        bool active;
    };
    // Gold is cut to a whole number and held within 32 bits: 250.9 gives 250, and 1e12 gives
    // 2147483647. Any amount but zero makes cheats active, even -5. Switches accept true or the
    // word in any case, but not the number 1. A list or broken text leaves everything as it was.
    const Case cases[] = {
        {"{}", 0, false, false},
        {R"({"starting gold": 250.9})", 250, false, true},
        {R"({"starting gold": 0})", 0, false, false},
        {R"({"starting gold": -5})", -5, false, true},
        {R"({"starting gold": 1e12})", 2147483647, false, true},
        {R"({"enable hold z to teleport": "TRUE"})", 0, true, true},
        {R"({"enable hold z to teleport": false})", 0, false, false},
        {R"({"enable hold z to teleport": 1})", 0, false, false},
        {"[1, 2]", 0, false, false},
        {"not json", 0, false, false},
    };
    for (const auto& c : cases) {
        // Needed before each case: since options never turn a switch off, the teleport set by one
        // case would still be on in the next.
        BuildConfig::state().reset();
        file("data/text/modsettings.json", c.json);
        Game::loadmodsettings();
        EXPECT_EQ(BuildConfig::state().cheat_startwithgold, c.gold) << c.json;
        EXPECT_EQ(BuildConfig::state().cheat_teleportindungeon, c.teleport) << c.json;
        // Worked out anew at each load, so it drops back to false after a case that had made it
        // true.
        EXPECT_EQ(Game::ui().cheatsactive, c.active) << c.json;
    }
    BuildConfig::state().reset();
    // Switched on by the build and given as false in the file: it has to stay on. The two launch
    // options show that true and the text "true" both work.
    BuildConfig::state().cheat_pressOtoheal = true;
    file("data/text/modsettings.json", R"({"enable press o to fully heal": false,
        "disable safety checks": true, "disable missing sfx checks": "true"})");
    Game::loadmodsettings();
    EXPECT_TRUE(BuildConfig::state().cheat_pressOtoheal);
    EXPECT_TRUE(BuildConfig::state().launch_disablesafetychecking);
    EXPECT_TRUE(BuildConfig::state().launch_disablemissingsfxchecking);
}

TEST_F(GameStateTest, AMissingModdingOptionsFileKeepsTheBuildValues) {
    BuildConfig::state().cheat_dicecheat = true;
    // No file was written for this test, so loading logs the missing file and carries on. The
    // cheat set in the build stays, and cheatsactive is still derived from it.
    Game::loadmodsettings();
    EXPECT_TRUE(logged("ERROR: In loadjson, cannot find "));
    EXPECT_TRUE(BuildConfig::state().cheat_dicecheat);
    EXPECT_TRUE(Game::ui().cheatsactive);
}

TEST_F(GameStateTest, ShippedModdingOptionsChangeNothing) {
    // Copies the real options file from the data folder into the test install. Changing a default
    // there so that it turns on a cheat or skips the safety checks fails this test.
    std::ifstream shipped(std::string(ROLLMIRE_DATA) + "/text/modsettings.json");
    ASSERT_TRUE(shipped.good());
    file("data/text/modsettings.json",
         std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()));
    Game::loadmodsettings();
    EXPECT_FALSE(Game::ui().cheatsactive);
    EXPECT_FALSE(BuildConfig::state().launch_disablesafetychecking);
}

TEST_F(GameStateTest, LoadingGameDataRunsTheLoadersInOrderAndNewAchievements) {
    Game::loadgamedata();
    // The install has no tables, so each loader reports the ones it asked for, in order.
    std::vector<std::string> asked;
    // Cuts the table name out of each matching log line, from behind "data/text/" up to ".csv", so
    // a missing data/text/equipment.csv gives "equipment". Subfolders stay part of the name; other
    // lines are skipped.
    for (const auto& line : lines) {
        const auto from = line.find("cannot find \"data/text/");
        if (from == std::string::npos) continue;
        const auto name = from + std::string("cannot find \"data/text/").size();
        asked.push_back(line.substr(name, line.find(".csv", name) - name));
    }
    // Follows the order of the loaders. A new table, or a loader moved to another place, has to be
    // entered here at its position.
    const std::vector<std::string> order = {
        "equipment",  "fighters", "items",         "characters",
        "episodes",   "remix",    "statuseffects", "cutscenes/shopkeepers",
        "challenges", "credits",  "finaleparty", "jester"};
    EXPECT_EQ(asked, order);
}

TEST_F(GameStateTest, NoContinueSaveLogsAndGivesNone) {
    // A leftover object, to show that fetching without a save clears the field instead of handing
    // out the old one.
    Game::state().continuesave = std::make_shared<FakeFighter>();
    EXPECT_EQ(Game::fetchcontinuesave(), nullptr);
    EXPECT_EQ(Game::state().continuesave, nullptr);
    EXPECT_TRUE(logged("No continue save to load"));
}

} // namespace
