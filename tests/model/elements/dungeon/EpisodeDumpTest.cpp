#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/sim/EpisodeDungeon.h"
#include "kit/app/SeedMix.h"
#include "elements/dungeon/FloorDump.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"
#include "BuildPaths.h"

namespace {

class EpisodeDump : public FightFixture {
protected:
    static std::string built(const elements::templates::EpisodeTemplate& e, int seed) {
        EXPECT_TRUE(elements::EpisodeDungeon::build(e, seed));
        return elements::FloorDump::describe(states::Dungeon::state().floor);
    }
};

// Same seed, same dungeon: each episode's floors for two seeds, byte for byte as committed.
// ROLLMIRE_WRITE_DUMPS=1 writes the files anew after a deliberate change.
TEST_F(EpisodeDump, EachEpisodeBuildsTheCommittedDungeonForItsSeed) {
    const std::filesystem::path folder = std::string(ROLLMIRE_FIXTURES) + "/dungeons";
    const bool write = std::getenv("ROLLMIRE_WRITE_DUMPS") != nullptr;
    int compared = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            for (int seed : {1, 7}) {
                const std::string name = e->generator.at(0) + "_seed" + std::to_string(seed);
                SCOPED_TRACE(name);
                const std::string dump = built(*e, seed);
                EXPECT_EQ(built(*e, seed), dump);
                const auto file = folder / (name + ".txt");
                if (write) {
                    std::filesystem::create_directories(folder);
                    std::ofstream(file, std::ios::binary) << dump;
                }
                std::ifstream in(file, std::ios::binary);
                std::stringstream committed;
                committed << in.rdbuf();
                EXPECT_EQ(committed.str(), dump);
                ++compared;
            }
    EXPECT_EQ(compared, 74);
}

// Episodes are not one layout with other names: over some seeds each draws its regular floors
// from twelve layouts or more, and no two episodes build the same dungeon at one seed.
TEST_F(EpisodeDump, EpisodesVaryTheirLayoutsAndDifferFromEachOtherAtOneSeed) {
    std::map<std::string, std::string> byepisode;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            const std::string& name = e->generator.at(0);
            std::set<std::string> layouts;
            for (int seed = 1; seed <= 12; ++seed) {
                ASSERT_TRUE(elements::EpisodeDungeon::build(*e, seed));
                for (const auto& f : states::Dungeon::state().floor)
                    if (f->templatename.rfind("normal_", 0) == 0) layouts.insert(f->templatename);
            }
            if (name != "backstage") {
                EXPECT_GE(layouts.size(), 12u) << name;
            }
            const std::string dump = built(*e, 5);
            for (const auto& [other, seen] : byepisode)
                EXPECT_NE(seen, dump) << name << " " << other;
            byepisode[name] = dump;
        }
    EXPECT_EQ(byepisode.size(), 37u);
}

// The generator's first draws after a small seed lie near 0: our seed options mix the
// number first, and a run's first floor then takes many layouts over seeds 1 to 20 (its area
// is the episode's own, whatever the seed).
TEST_F(EpisodeDump, MixedSmallSeedsBeginRunsOnManyLayouts) {
    const auto episode = elements::EpisodeDungeon::find("warrior_1");
    ASSERT_TRUE(episode);
    std::set<std::string> layouts;
    std::set<elements::FloorStyle> styles;
    for (std::int32_t n = 1; n <= 20; ++n) {
        ASSERT_TRUE(elements::EpisodeDungeon::build(*episode, kit::app::SeedMix::mix(n)));
        layouts.insert(states::Dungeon::state().floor.front()->templatename);
        styles.insert(states::Dungeon::state().floor.front()->style.value());
    }
    EXPECT_GE(layouts.size(), 5u);
    EXPECT_EQ(styles.size(), 1u);
}

// Every episode but the finale ends on a boss floor, whose title card finds its boss.
TEST_F(EpisodeDump, EachEpisodesLastFloorIsTheBossFloorWithItsBoss) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            ASSERT_TRUE(elements::EpisodeDungeon::build(*e, 3));
            const auto& floors = states::Dungeon::state().floor;
            ASSERT_FALSE(floors.empty());
            if (floors.back()->style == elements::FloorStyle::FINALE) continue;
            EXPECT_EQ(floors.back()->style, elements::FloorStyle::BOSS) << e->generator.at(0);
            for (std::size_t i = 0; i + 1 < floors.size(); ++i)
                EXPECT_NE(floors[i]->style, elements::FloorStyle::BOSS) << e->generator.at(0);
            const auto boss = states::Dungeon::bosstemplate();
            ASSERT_TRUE(boss) << e->generator.at(0);
            EXPECT_TRUE(boss->boss) << e->generator.at(0) << ": " << boss->name;
        }
}

// The finale's stage has no stairs: its way ends at the host's node.
bool zizaravareachable(elements::Floor& f) {
    const auto host = f.findnode(elements::DungeonBlockType::ZIZARAVA);
    if (!host || !f.playerstartposition) return false;
    f.updateheatmap(*f.playerstartposition);
    for (const elements::GraphNode* n : host->connections)
        if (n->heatmap >= 0) return true;
    return false;
}

TEST_F(EpisodeDump, EveryFloorOfEveryEpisodeCanBeWalkedToItsStairs) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            ASSERT_TRUE(elements::EpisodeDungeon::build(*e, 3));
            for (const auto& f : states::Dungeon::state().floor) {
                if (f->style == elements::FloorStyle::FINALE) {
                    EXPECT_TRUE(zizaravareachable(*f)) << e->generator.at(0);
                }
                // The finale's stage is walked to the host's node.
                EXPECT_TRUE(elements::EpisodeDungeon::walk(*f).arrived)
                    << e->generator.at(0) << " floor " << f->depth;
            }
        }
    // A floor whose stairs sit behind an enemy that cannot be reached gets stuck.
    auto f = elements::Floor::make();
    auto start = f->addnode(240, 240, elements::DungeonBlockType::EMPTY);
    f->addnode(720, 480, elements::DungeonBlockType::STAIRS);
    f->playerstartposition = start;
    EXPECT_FALSE(elements::EpisodeDungeon::walk(*f).arrived);
}

// The map figure stands on its node, the character 260 pixels wide in the middle of its frame:
// on every floor of every episode it is wholly on the screen where the floor starts, the run's
// very first node in the lattice's first column included.
TEST_F(EpisodeDump, EveryFloorStartsWithTheWholeMapFigureOnScreen) {
    constexpr double half = 130;
    int floors = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            for (int seed : {1, 7}) {
                ASSERT_TRUE(elements::EpisodeDungeon::build(*e, seed));
                for (const auto& f : states::Dungeon::state().floor) {
                    ASSERT_TRUE(f->playerstartposition);
                    const double x = f->playerstartposition->x + f->camerax;
                    EXPECT_GE(x - half, 0) << e->generator.at(0) << " floor " << f->depth;
                    EXPECT_LE(x + half, StageSize::current().width)
                        << e->generator.at(0) << " floor " << f->depth;
                    ++floors;
                }
            }
    EXPECT_GT(floors, 60);
}

} // namespace
