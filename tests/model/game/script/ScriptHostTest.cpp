/*
 * Checks the bridge between game objects and scripts: which names a script sees, which fighters
 * and card it is given, and what stays alive afterwards. Script::load gives a script object to
 * execute directly, Script::actionexecute runs card actions with fighters and dice, and
 * Script::rungamescript picks the roles from the kind of script. Results are read from the
 * returned value, from fighter fields and variables, or from Script::state().error. The fixture
 * sets up a player "Hero" and a monster "Slime" as the game's global fighters and clears them
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "states/fight/Combat.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/ui/Screen.h"
#include "game/saves/ContinueSave.h"
#include "dyn/Class.h"
#include "dyn/CycleCollector.h"
#include "dyn/Registry.h"
#include "game/data/Status.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "rmscript/Interp.h"
#include "support/game/FreshContexts.h"

namespace {

using elements::Dice;
using elements::Equipment;
using elements::Fighter;

class ScriptHost : public ::testing::Test {
protected:
    std::vector<std::string> logged;
    std::shared_ptr<Fighter> player, monster;

    void SetUp() override {
        // The classes are described before any script runs, because scripts reach fields such as
        // self.hp by name.
        Fighter::registerclass();
        Equipment::reflection();
        Dice::reflection();
        freshgamecontexts();
        Rules::reset();
        // The callback holds a pointer to this fixture, so TearDown resets the log while the
        // fixture still exists.
        kit::log::Log::setCallback([this](std::string_view l) { logged.emplace_back(l); });
        player = fighter("Hero");
        monster = fighter("Slime");
        Game::set_player(player);
        player->roll_target = 20;
        Game::set_monster(monster);
    }
    void TearDown() override {
        // The game's state outlives the fixture and would otherwise carry this test's fighters
        // into the next one.
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        kit::log::Log::reset();
        freshgamecontexts();
        Rules::reset();
    }
    static std::shared_ptr<Fighter> fighter(const std::string& name) {
        auto f =
            Fighter::make(name, false, std::make_shared<elements::templates::FighterTemplate>());
        f->name = name;
        return f;
    }
    static std::shared_ptr<Dice> die(int face) {
        auto d = std::make_shared<Dice>();
        d->basevalue = face;
        return d;
    }
    static std::shared_ptr<Equipment> card(const std::string& name) {
        auto c = std::make_shared<Equipment>();
        c->name = name;
        return c;
    }
    bool wasLogged(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
};

TEST_F(ScriptHost, EveryNameOfTheGameTableResolves) {
    auto s = Script::load("1");
    ASSERT_NE(s->interp, nullptr);
    for (const Status::Constant& c : Status::scriptconstants())
        EXPECT_EQ(s->interp->getVar(c.name).toString(), c.value) << c.name;
    const std::vector<std::string> names = Script::functionnames();
    // A name added to or removed from the script table has to change this number, and a name that
    // is not a function needs its own branch below.
    EXPECT_EQ(names.size(), 55u);
    for (const std::string& name : names) {
        ASSERT_TRUE(s->interp->hasVar(name)) << name;
        const dyn::Value v = s->interp->getVar(name);
        if (name == "simulation")
            EXPECT_TRUE(v.isBool() && !v.asBool());
        else if (name == "turn")
            EXPECT_TRUE(v.isInt());
        else if (name == "Deck" || name == "Spellbook" || name == "Gadget" || name == "Finale")
            EXPECT_TRUE(v.isClass()) << name;
        else
            EXPECT_TRUE(v.isFunction()) << name;
    }
    // Both names must be bound to one function, not to two that happen to behave alike.
    EXPECT_TRUE(s->interp->getVar("pick").same(s->interp->getVar("rand")));
    // The constants are plain strings, so a script combines them with +, and the separator has to
    // come from the constants themselves.
    EXPECT_EQ(Script::load("ALTERNATE + FIRE")->execute().toString(), "alternate_fire");
}

TEST_F(ScriptHost, NamesOutsideTheTableAreUnknown) {
    // These are methods of the game's own classes. Knowing a name must not be enough: the run
    // gives null and leaves an error.
    for (const char* call : {"monstercard_restart();", "Game.sfx(\"x\");", "Script.load(\"1\");"}) {
        auto s = Script::load(call);
        EXPECT_TRUE(s->execute().isNull()) << call;
        EXPECT_TRUE(Script::state().error.has_value()) << call;
    }
}

TEST_F(ScriptHost, PickAndRandDrawAlike) {
    for (int seed : {77, 78, 79}) {
        lumenkit::Random::set_seed(seed);
        const int first = Script::load("rand([1, 2, 3, 4, 5, 6, 7])")->execute().toInt();
        // Set again to the same seed so that both names draw from the same random state and have
        // to pick the same entry.
        lumenkit::Random::set_seed(seed);
        EXPECT_EQ(Script::load("pick([1, 2, 3, 4, 5, 6, 7])")->execute().toInt(), first);
    }
    EXPECT_TRUE(Script::load("rand();")->execute().isNull());
    EXPECT_TRUE(Script::state().error.has_value());
}

TEST_F(ScriptHost, TurnIsRefreshedOnlyByActions) {
    states::Combat::state().turncount = 2;
    auto s = Script::load("turn");
    states::Combat::state().turncount = 5;
    // The value of turn is bound when the script is loaded, at turn 2. A plain execute still sees
    // 2 after the count has moved to 5; actionexecute binds it anew.
    EXPECT_EQ(s->execute().toInt(), 2);
    EXPECT_EQ(Script::actionexecute(*s, player, monster).toInt(), 5);
    EXPECT_TRUE(Script::state().duringturn);
}

TEST_F(ScriptHost, DoublesCardsReadOneDie) {
    auto s = Script::load("d");
    auto doubles = card("Twin Blade");
    doubles->needsdoubles = true;
    struct Case {
        std::vector<int> faces;
        bool needsdoubles;
        int expected;
    };
    // Only a pair of equal dice on a doubles card is read as one die: 4 and 4 give 4. Unequal dice
    // (4 + 5 = 9), three dice (3 + 3 + 3 = 9) and a card without the doubles rule (4 + 4 = 8) all
    // give the full total.
    for (const Case& c : {Case{{4, 4}, true, 4}, Case{{4, 5}, true, 9}, Case{{3, 3, 3}, true, 9},
                          Case{{4, 4}, false, 8}}) {
        doubles->needsdoubles = c.needsdoubles;
        std::vector<std::shared_ptr<Dice>> dice;
        int total = 0;
        for (int f : c.faces) {
            dice.push_back(die(f));
            dice.back()->modifier = 1; // the modifier never counts for doubles
            total += f;
        }
        EXPECT_EQ(Script::actionexecute(*s, player, monster, total, dice, doubles).toInt(),
                  c.expected);
    }
}

TEST_F(ScriptHost, ActionsSeeTheirContextAndKeepNoFighterAlive) {
    auto s = Script::load("self.hp = d; target.hp = actualdice.length; e.name;");
    auto c = card("Club");
    std::weak_ptr<Fighter> gone;
    {
        auto a = fighter("A");
        auto b = fighter("B");
        gone = a;
        // The value passed as d is 6 although the dice add up to 5, so a->hp shows that d comes
        // from the argument. The length of actualdice gives b->hp its 2.
        EXPECT_EQ(Script::actionexecute(*s, a, b, 6, {die(2), die(3)}, c).toString(), "Club");
        EXPECT_EQ(a->hp, 6);
        EXPECT_EQ(b->hp, 2);
    }
    // The script object is still alive here, so this shows that it let go of the fighters after
    // the run and holds them only weakly.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(s->self.lock(), nullptr);
}

// Which fighter a game script of a kind sees as self and target, and whether it sees the card.
TEST_F(ScriptHost, GameScriptsTakeTheirRolesFromTheKind) {
    struct Case {
        const char* kind;
        bool passplayer;
        const char* self;
        const char* target;
        bool seescard;
    };
    // The fighter passed in is not always self. "reversetargetequipment_onexecute" turns the roles
    // round, kinds that name an enemy such as "beforecombat_enemy" take the monster even when
    // given the player, and "snap_12" and "jinx" take the player even when given the monster.
    const Case cases[] = {
        {"echoscript", false, "Slime", "Hero", true},
        {"reversetargetequipment_onexecute", true, "Slime", "Hero", true},
        {"equipment_onexecute", true, "Hero", "Slime", true},
        {"fighter_scriptonstartturn", false, "Slime", "Hero", false},
        {"beforecombat_enemy", true, "Slime", "Hero", false},
        {"aftercombat_enemyequipment", true, "Slime", "Hero", true},
        {"jinx", false, "Hero", "Slime", false},
        {"snap_12", false, "Hero", "Slime", true},
        {"fury", false, "Slime", "Hero", true},
        {"enemy_aftercombat", false, "Hero", "Slime", false},
    };
    auto c = card("Spoon");
    for (const Case& k : cases) {
        const std::string script =
            "self.name + '>' + target.name + '>' + (e == null ? 'none' : e.name) + '>' + d";
        auto passed = k.passplayer ? player : monster;
        // The result of a game script is not kept: look at what it wrote.
        ASSERT_TRUE(
            Script::rungamescript("self.setvar('seen', " + script + ");", k.kind, passed, c, 3))
            << k.kind << ": " << Script::state().errordescription.at(0);
        const std::string expected =
            std::string(k.self) + ">" + k.target + ">" + (k.seescard ? "Spoon" : "none") + ">3";
        auto self = std::string(k.self) == "Hero" ? player : monster;
        EXPECT_EQ(self->getvar("seen").toString(), expected) << k.kind;
        // Cleared so that a value written for one kind cannot satisfy the check of the next.
        self->gamevar->clear();
    }
    // The number after the underscore in the kind reaches the script as snap. No fighter is passed
    // here, and self is still the player.
    ASSERT_TRUE(Script::rungamescript("self.setvar('snap', snap);", "snap_12"));
    EXPECT_EQ(player->getvar("snap").toInt(), 12);
}

// A game script that runs too long is named by its owner: its episode for a rule script.
TEST_F(ScriptHost, AnEndlessGameScriptNamesItsOwner) {
    auto episode = std::make_shared<elements::templates::EpisodeTemplate>();
    episode->episodename = "Long Night";
    RunEpisode::state().activeepisode = episode;
    // Scripts that belong to the run are named after the active episode, and those given a card
    // after that card.
    const struct {
        const char* kind;
        bool withcard;
        std::string owner;
    } cases[] = {
        {"startgame", false, "startgame script of episode Long Night"},
        {"changefloor", false, "changefloor script of episode Long Night"},
        {"echoscript", true, "echoscript script of card Spoon"},
    };
    for (const auto& k : cases) {
        // The description is searched below, so lines left by the previous case must not be there
        // to match.
        Script::state().error.reset();
        Script::state().errordescription.clear();
        EXPECT_FALSE(Script::rungamescript("while (true) {}", k.kind, k.withcard ? player : nullptr,
                                           k.withcard ? card("Spoon") : nullptr));
        // The lines are joined because the wanted phrase may stand in any of them.
        std::string said;
        for (const std::string& line : Script::state().errordescription) said += line + "\n";
        EXPECT_NE(said.find("script ran too long (" + k.owner + ")"), std::string::npos)
            << k.kind << ": " << said;
    }
    RunEpisode::state().reset();
}

TEST_F(ScriptHost, BlankGameScriptsAreNotRun) {
    Script::state().error = "kept";
    EXPECT_TRUE(Script::rungamescript("   ", "startgame"));
    EXPECT_EQ(Script::state().error, "kept");
    // Only spaces count as blank. A newline and a tab are run as an empty script, which succeeds
    // and clears the kept error.
    EXPECT_TRUE(Script::rungamescript("\n\t", "startgame"));
    EXPECT_FALSE(Script::state().error.has_value());
}

TEST_F(ScriptHost, TheRustRuleFollowsStartGameScriptsThatRan) {
    player->equipment = {card("A"), card("B")};
    Rules::state().inventor_equipmentrust = 3;
    // This text doesn't parse, so it never ran and the cards keep 0 uses. The next one parses and
    // fails while running, which is enough for the rule to give both cards 3.
    EXPECT_FALSE(Script::rungamescript("x = ;", "startgame"));
    EXPECT_EQ(player->equipment[0]->totalusesremaining, 0);
    EXPECT_FALSE(Script::rungamescript("nosuchname();", "startgame"));
    EXPECT_EQ(player->equipment[0]->totalusesremaining, 3);
    EXPECT_EQ(player->equipment[1]->totalusesremaining, 3);
    // A rule value of 0 means the rule is off, so the 7 set by hand must survive a start script
    // that runs well.
    Rules::state().inventor_equipmentrust = 0;
    player->equipment[0]->totalusesremaining = 7;
    EXPECT_TRUE(Script::rungamescript("1;", "startgame"));
    EXPECT_EQ(player->equipment[0]->totalusesremaining, 7);
}

TEST_F(ScriptHost, EchoScriptsRunForReadyCards) {
    auto echo = card("Echo");
    echo->scriptonanyequipmentuse = "self.setvar('echo', e.name);";
    // This card has a script but isn't ready, so it is skipped; the variable it would have set
    // then reads as 0.
    auto resting = card("Rest");
    resting->ready = false;
    resting->scriptonanyequipmentuse = "self.setvar('rest', 1);";
    player->equipment = {echo, resting};
    player->addstatus("cpuvirus", 2);
    Game::set_player(player);
    Script::callechoscripts(player, "limit");
    EXPECT_EQ(player->getvar("echo").toString(), "Echo");
    EXPECT_EQ(player->getvar("rest").toInt(), 0);
    EXPECT_EQ(player->roll_total, 0);
    // The virus adds its value to the robot's counter, on card use only.
    Script::callechoscripts(player, "equipment");
    // Only the call made for "equipment" adds the status value 2; the one made for "limit" left
    // the counter at 0.
    EXPECT_EQ(player->roll_total, 2);
}

} // namespace

namespace {

TEST(ScriptNumbers, SplicedNumbersReadBackAsThemselves) {
    Script::state().reset();
    kit::log::Log::setCallback([](std::string_view) {});
    for (double n : {0.0, 7.0, -3.0, 2.5, -0.125, 1e20, 1e-7, 2147483648.0}) {
        const std::string text = Script::numberliteral(n);
        // The allowed characters leave out the letter e, so 1e20 and 1e-7 have to be written out
        // in digits.
        EXPECT_EQ(text.find_first_not_of("0123456789.-()"), std::string::npos) << text;
        // Placing the text right after a minus sign tests negative numbers as they are used: a
        // bare -3 would put two minus signs together, while the result here has to be 13.
        auto s = std::make_shared<elements::RollmireScript>("10 -" + text);
        EXPECT_DOUBLE_EQ(s->execute().toFloat(), 10 - n) << text;
    }
    // Values that have no numeral, not-a-number and the infinities, are written as 0.
    for (double n : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(Script::numberliteral(n), "0");
    kit::log::Log::reset();
}

} // namespace

namespace {

// What scripts may reach: the bound names, the classes bound among them, and instances of
// the classes they may create; none of it writes or deletes files.
TEST_F(ScriptHost, ScriptsReachNothingThatWritesFiles) {
    // Called first so that these classes are described when the registry is searched; the check at
    // the end then concerns classes that exist.
    Game::reflection();
    Screen::reflection();
    utils::ContinueSave::reflection(); // reached through Game.continuesave
    // Method names are compared exactly, so a new method that writes or deletes files is caught
    // only once its name is listed here.
    const std::set<std::string> writers = {
        "savevalue",  "delete", "changesavefile", "flush",        "takescreenshot", "savefile",
        "exportfile", "quit",   "writefile",      "savesettings", "saveprogress"};
    std::vector<const dyn::Class*> reachable;
    auto s = Script::load("1");
    // There are two ways to a class: through a bound name, which gives its static methods, and
    // through new, which gives instances of every class that can be created. Both are gathered,
    // and all their methods checked.
    for (const std::string& name : Script::functionnames())
        if (s->interp->getVar(name).isClass())
            reachable.push_back(s->interp->getVar(name).asClass());
    for (const std::string& name : dyn::Registry::global().classNames())
        if (const dyn::Class* c = dyn::Registry::global().find(name); c && c->canCreate())
            reachable.push_back(c);
    for (const dyn::Class* c : reachable)
        for (const auto& list : {c->methods(), c->staticMethods()})
            for (const std::string& m : list)
                EXPECT_FALSE(writers.count(m)) << c->name() << "." << m;
    // None of these may be created from a script, whatever name it uses; the attempt gives null.
    for (const char* name : {"Game", "Screen", "lumenkit.Save", "Script"}) {
        auto probe = Script::load(std::string("new ") + name + "();");
        EXPECT_TRUE(probe->execute().isNull()) << name;
    }
}

} // namespace

namespace {

// A card keeps its script object, and the script can keep the card in that object's
// globals: card, object and what holds the card tie a cycle that counting never frees.
// A collection frees it once nothing else holds the card; while something does, the card
// keeps its script and what the script kept.
TEST_F(ScriptHost, ACardTiedToItsOwnScriptObjectIsCollected) {
    struct Case {
        const char* name;
        const char* script;
    };
    // Each script stores something that leads back to the card in the global turn: a function
    // holding it, a function holding a list with it, or the card itself. The collector has to
    // follow all three paths.
    const Case cases[] = {
        {"a closure over the card", "function keep(c) { return function() { return c; }; } "
                                    "turn = keep(e); 1;"},
        {"a closure over a list of it", "function keep(c) { var l = [c]; return function() { "
                                        "return l; }; } turn = keep(e); 1;"},
        {"the card itself", "turn = e; 1;"},
    };
    for (const Case& c : cases) {
        std::weak_ptr<Equipment> gone;
        {
            auto held = card("Club");
            gone = held;
            held->script = c.script;
            EXPECT_EQ(Script::actionexecute(held->scriptrunner, held->script, player, monster, 1,
                                            {}, held)
                          .toInt(),
                      1)
                << c.name;
            // Collecting while the card is still held must leave the cycle whole, or a card in
            // play would lose its script.
            dyn::CycleCollector::collect();
            EXPECT_TRUE(held->scriptrunner) << c.name << ": held, the card keeps its script";
        }
        // The test's own reference ended with the block, so only the cycle keeps the card alive.
        // If it were gone already, the collection below would prove nothing.
        EXPECT_FALSE(gone.expired()) << c.name << ": counting alone frees nothing";
        dyn::CycleCollector::collect();
        EXPECT_TRUE(gone.expired()) << c.name;
    }
}

TEST_F(ScriptHost, ActionTextsRunOnAScriptObjectOfTheirOwn) {
    EXPECT_EQ(Script::actionexecute("self.hp = d; d + 1;", player, monster, 4).toInt(), 5);
    EXPECT_EQ(player->hp, 4);
    EXPECT_TRUE(Script::actionexecute("   ", player, monster, 4).isNull());
    // Blank and broken texts both give null; only the broken one has to leave an error, which is
    // what tells them apart.
    EXPECT_TRUE(Script::actionexecute("d +", player, monster, 4).isNull());
    EXPECT_TRUE(Script::state().error.has_value());

    // A card keeps its script object and loads a new one only for a new text.
    dyn::InstancePtr runner;
    EXPECT_EQ(Script::actionexecute(runner, "d * 2", player, monster, 3).toInt(), 6);
    const dyn::InstancePtr first = runner;
    EXPECT_EQ(Script::actionexecute(runner, "d * 2", player, monster, 5).toInt(), 10);
    // The object is kept because the text is the same, although d changed from 3 to 5. The new
    // text "d * 3" below has to replace it.
    EXPECT_EQ(runner, first);
    EXPECT_EQ(Script::actionexecute(runner, "d * 3", player, monster, 5).toInt(), 15);
    EXPECT_NE(runner, first);
}

} // namespace
