/*
 * Checks how a floor node takes over a content record: DungeonStandin builds the record and
 * DungeonFloorStandin::updatenodedata() writes it into the node. A table covers the kinds of
 * record one by one on fresh floors, then a second test applies several records in turn to a
 * single node.
 */
#include "standins/DungeonFloorStandin.h"

#include <functional>

#include "dyn/Dict.h"
#include "game/app/BuildConfig.h"
#include "standins/DungeonStandin.h"
#include "support/game/FightFixture.h"

namespace {

using Kind = elements::DungeonBlockType;

class DungeonFloorStandinTest : public FightFixture {};

TEST_F(DungeonFloorStandinTest, AContentRecordFillsANode) {
    struct Case {
        const char* what;
        std::function<dyn::Value()> make;
        std::string everyone; // the build switch that names every enemy
        Kind kind;
        const char* fighter; // "" for none
        bool super;
        const char* item;
        const char* recordname;
    };
    // Spelling decides the result: "Super  Drake " loses its prefix and spare spaces and sets the
    // super flag, while commas turn an item into a booster pack that keeps the whole list as its
    // item.
    const Case cases[] = {
        {"an enemy", [] { return DungeonStandin::createenemy("Drake"); }, "", Kind::ENEMY, "Drake",
         false, "", "Drake"},
        {"a super enemy", [] { return DungeonStandin::createenemy("Super  Drake "); }, "",
         Kind::ENEMY, "Drake", true, "", "Drake"},
        {"every enemy renamed", [] { return DungeonStandin::createenemy("Drake"); }, "Frog",
         Kind::ENEMY, "Frog", false, "", "Frog"},
        {"no such fighter", [] { return DungeonStandin::createenemy("Nobody"); }, "", Kind::ENEMY,
         "", false, "", "Nobody"},
        {"a chest", [] { return DungeonStandin::createitem("Dagger"); }, "", Kind::ITEM, "", false,
         "Dagger", "Dagger"},
        {"a booster pack", [] { return DungeonStandin::createitem("Dagger,Hex,Mirror"); }, "",
         Kind::BOOSTERPACK, "", false, "Dagger,Hex,Mirror", "Dagger,Hex,Mirror"},
        {"a health spot", [] { return DungeonStandin::node("health"); }, "", Kind::HEALTH, "",
         false, "", "health"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the record is made, because the switch changes the record's own name: Drake
        // comes out as Frog. Setting it for each case also clears the previous one.
        BuildConfig::state().debug_setallenemiesto = c.everyone;
        const dyn::Value record = c.make();
        auto floor = DungeonFloorStandin::make();
        auto& node = floor->addnode(720, 960, Kind::EMPTY);
        floor->updatenodedata(node, record);
        EXPECT_EQ(node.type, c.kind);
        // A null template reads as "", which is how the table writes a node without a fighter.
        EXPECT_EQ(node.enemytemplate ? node.enemytemplate->name : "", c.fighter);
        EXPECT_EQ(node.enemyissuper, c.super);
        EXPECT_EQ(node.item, c.item);
        EXPECT_EQ(record.asDict().get("name").toString(), c.recordname);
        // An unknown fighter still makes an ENEMY node; the missing template is reported in the
        // log.
        if (c.kind == Kind::ENEMY && !*c.fighter) {
            EXPECT_TRUE(logged("no fighter \"Nobody\""));
        }
    }
}

TEST_F(DungeonFloorStandinTest, ANodeKeepsWhatANewRecordDoesNotTouchAndABadRecordNothing) {
    auto floor = DungeonFloorStandin::make();
    auto& node = floor->addnode(0, 0, Kind::ENEMY);
    floor->updatenodedata(node, DungeonStandin::createenemy("Frog"));
    floor->updatenodedata(node, DungeonStandin::createitem("Dagger"));
    EXPECT_EQ(node.type, Kind::ITEM);
    // The item record replaced the type but left the earlier enemy template in place.
    ASSERT_TRUE(node.enemytemplate);
    EXPECT_EQ(node.enemytemplate->name, "Frog");
    // Neither a bare string nor a dictionary with an unknown type may alter the node, so it stays
    // an ITEM.
    floor->updatenodedata(node, dyn::Value("Dagger"));
    auto odd = std::make_shared<dyn::Dict>();
    odd->set("type", dyn::Value("volcano"));
    floor->updatenodedata(node, dyn::Value::object(odd));
    EXPECT_EQ(node.type, Kind::ITEM);
    EXPECT_TRUE(logged("not a node content record"));
    floor->clearnode(node);
    EXPECT_EQ(node.type, Kind::EMPTY);
}

} // namespace
