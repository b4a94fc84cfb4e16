#include "screens/states/runsetup/RunSetupShots.h"

#include <filesystem>
#include <sstream>

#include "ai/MonteCarloTreeSearchAI.h"
#include "dyn/Class.h"
#include "audio/AudioControl.h"
#include "elements/display/FighterView.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/CombatCommand.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "states/fight/Combat.h"
#include "states/runsetup/GameComplete.h"
#include "states/frontend/Title.h"
#include "states/viewers/ViewCutscene.h"
#include "game/state/StageSize.h"
#include "kit/display/TextField.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "elements/dungeon/FloorStyle.h"
#include "elements/equipment/Equipment.h"
#include "states/dungeon/PickupEquipment.h"
#include "support/game/ScreenLayout.h"
#include "support/game/TranslatedLanguages.h"

namespace {

using Kind = elements::DungeonBlockType;
using states::Combat;
using states::LevelUpScreen;

// A seeded Warrior run on the floor screen, drawn from the shipped art on Mesa and stepped
// through the scene list a frame of 1/60 s at a time: a fight node, the fight, what follows.
class MapFightGlTest : public RunSetupShots {
protected:
    // Where a click takes the enemy's speech box away.
    static constexpr double WORDSX = 2535, WORDSY = 270;
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        shots = shots.parent_path() / "mapfight";
        std::filesystem::create_directories(shots);
        ai::MonteCarloTreeSearchAI::state().reset();
        ai::MonteCarloTreeSearchAI::state().settings.mode =
            ai::MonteCarloTreeSearchAI::SliceMode::ITERATIONS;
        FadeControl::state().fadetime = 0.25;
        ASSERT_TRUE(states::Episodestate::startgame(states::Episodestate::getepisode("Warrior", 1),
                                                    true, 7));
        lumenkit::Scene::change(states::Dungeon::reflection());
    }
    kit::gpu::Bitmap step(int n, double x = 0, double y = 0, int left = 0) {
        return frames(
            [] {
                audio::AudioControl::update();
                lumenkit::Scene::update();
            },
            n, x, y, left);
    }
    // Frames until the screen is current; false after the given seconds.
    bool reach(const dyn::Class& screen, int seconds = 30) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (lumenkit::Scene::getcurrentsceneclass() == &screen) return true;
            step(1);
        }
        return false;
    }
    // Every text on the screen set smaller than a player reads at 1280 x 720 (12 pixels, a
    // third of the logical size), as "text: size". The test's fonts are not the shipped faces,
    // so the type size is read rather than the glyphs.
    std::string smalltexts() const {
        std::string out;
        for (const auto& c : stage->children()) {
            auto* field = dynamic_cast<kit::display::TextField*>(c.get());
            if (!field || !field->visible() || field->alpha() <= 0 || field->text().empty())
                continue;
            const auto place = field->bounds(stage.get());
            if (place.right() < 0 || place.x > StageSize::current().width) continue;
            const double height = field->format().size / 3;
            if (height < 12) out += field->text() + ": " + std::to_string(height) + " px\n";
        }
        return out;
    }
    static ScreenLayout layout(kit::display::Stage& stage) {
        return ScreenLayout::of(stage, StageSize::current().width, StageSize::current().height);
    }
    // The drawn texts the backdrop's top band shows in, as "text: pixels" lines: its pixels are
    // told by the frame drawn again with the band hidden (a channel off by more than its soft
    // shadow darkens), counted inside each text's box.
    std::string textsontheband(displayobjects::AnimatedBackground& scenery) {
        const auto with = thirdshot();
        scenery.hidelayer("top");
        const auto without = thirdshot();
        scenery.showlayer("top");
        std::string out;
        for (const auto& b : layout(*stage).texts()) {
            int n = 0;
            for (int y = std::max(0, int(b.y)); y < std::min(with.height, int(b.bottom())); ++y)
                for (int x = std::max(0, int(b.x)); x < std::min(with.width, int(b.right())); ++x)
                    for (int i = 0; i < 3; ++i)
                        if (std::abs(channel(with.pixel(x, y), i) -
                                     channel(without.pixel(x, y), i)) > 60) {
                            ++n;
                            break;
                        }
            if (n > 0) out += b.what + ": " + std::to_string(n) + "\n";
        }
        return out;
    }
    // The rows of a text's letters (its symbols left out) that hold a light pixel: its ink's
    // height on the shot.
    static int inkrows(const kit::gpu::Bitmap& shot, const ScreenLayout::Box& b) {
        int rows = 0;
        for (int y = std::max(0, int(b.letterstop));
             y < std::min(shot.height, int(b.lettersbottom) + 1); ++y) {
            bool ink = false;
            for (int x = std::max(0, int(b.lettersleft));
                 x < std::min(shot.width, int(b.lettersright) + 1) && !ink; ++x)
                ink = channel(shot.pixel(x, y), 0) * 3 + channel(shot.pixel(x, y), 1) * 6 +
                          channel(shot.pixel(x, y), 2) >
                      10 * 170;
            rows += ink;
        }
        return rows;
    }
    // A layout's texts covered that name the enemy's (its name, health or words).
    static std::string enemyproblems(const ScreenLayout& l, const elements::Fighter& enemy) {
        std::string out, line;
        std::istringstream lines(l.problems());
        const std::string hp = std::to_string(enemy.hp) + "/" + std::to_string(enemy.maxhp);
        while (std::getline(lines, line))
            if (line.find(" covers ") != std::string::npos &&
                (line.find(enemy.name) != std::string::npos || line.find(hp) != std::string::npos))
                out += line + "\n";
        return out;
    }
    static int differing(const kit::gpu::Bitmap& a, const kit::gpu::Bitmap& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // How much of a fighter's body the fight shows over everything else drawn: its pixels
    // on the whole screen against its pixels drawn alone on an empty stage.
    double shownshare(elements::Fighter& f, double xoff) {
        const auto graphic = f.graphic;
        const auto with = step(1);
        graphic->remove();
        f.graphic = nullptr;
        const auto without = step(1);
        f.graphic = graphic;
        Screen::forcestageclear();
        const auto empty = thirdshot();
        elements::FighterView::show(f, 0, xoff, 0);
        const auto alone = thirdshot();
        Screen::forcestageclear();
        const int body = differing(alone, empty);
        return body > 0 ? static_cast<double>(differing(with, without)) / body : 0;
    }
    static bool placingdice() {
        const auto& q = Combat::state().commandqueue;
        return !q.empty() && q.front()->cmd == "playerturn" &&
               q.front()->contents == "allocatedice";
    }
    // Clicks the floor's enemies in turn until one opens the fight; that node, or null.
    elements::GraphNode* fightanenemy() {
        const auto floor = states::Dungeon::currentfloor();
        if (!floor) return nullptr;
        step(30);
        for (const auto& node : floor->nodes) {
            if (node->type != Kind::ENEMY) continue;
            step(1, node->left + elements::GraphNode::CELL / 2 + floor->camerax,
                 node->top + elements::GraphNode::CELL / 2 + floor->cameray, 2);
            if (reach(Combat::reflection(), 15)) return node.get();
        }
        return nullptr;
    }
    // The fight's player turn, the enemy's first words clicked away on the way; then the
    // scripted blow that decides it.
    bool decide(bool win) {
        for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
            step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
        if (!placingdice()) return false;
        (win ? Game::monster() : Game::player())->hp = 0;
        Combat::checktargetdeath();
        return true;
    }
};

TEST_F(MapFightGlTest, AWonFightCountsItsExperienceAndTheMapComesBackWithTheNodeCleared) {
    elements::GraphNode* node = fightanenemy();
    ASSERT_TRUE(node) << "no enemy of the first floor opened the fight";
    const auto enemy = Game::monster();
    ASSERT_TRUE(enemy);
    save(step(1), "fight");
    ASSERT_TRUE(decide(true));
    ASSERT_TRUE(reach(LevelUpScreen::reflection()));
    for (int i = 0; i < 600 && LevelUpScreen::state().giveexp > 0; ++i) step(1);
    EXPECT_EQ(LevelUpScreen::state().lastbattleexpreward, enemy->level + (enemy->hassuper ? 1 : 0));
    EXPECT_EQ(node->type, Kind::EMPTY) << "the win cleared the node";
    const auto shot = step(1);
    save(shot, "levelup");
    const auto first = LevelUpScreen::experiencebar(LevelUpScreen::panely()).front();
    EXPECT_EQ(shot.pixel(static_cast<int>((first.x + first.width / 2) / 3),
                         static_cast<int>((first.y + first.height / 2) / 3)) >>
                  8,
              LevelUpScreen::EARNEDTONE)
        << "the bar's first section is earned";
    step(1, StageSize::current().widthmid,
         StageSize::current().heightmid + 660 + ExtendedGui::state().buttonheight / 2, 2);
    ASSERT_TRUE(reach(states::Dungeon::reflection()));
    EXPECT_EQ(states::Dungeon::state().playerposition.get(), node);
    EXPECT_FALSE(Combat::state().combatmode);
    EXPECT_EQ(Game::get_monster(), nullptr);
    save(step(60), "map");
}

TEST_F(MapFightGlTest, ALostFightCountsTheLossAndLeavesForTheTitleOrTheReport) {
    const auto episode = RunEpisode::state().activeepisode;
    const auto losses = episode->progress->get("loss").toInt();
    elements::GraphNode* node = fightanenemy();
    ASSERT_TRUE(node);
    ASSERT_TRUE(decide(false));
    const dyn::Class* now = nullptr;
    for (int i = 0; i < 30 * 60; ++i) {
        now = lumenkit::Scene::getcurrentsceneclass();
        if (now == &states::Title::reflection() || now == &states::GameComplete::reflection())
            break;
        step(1);
    }
    // Unlocks to report take the end-of-game report's way instead of the title's.
    EXPECT_TRUE(now == &states::Title::reflection() || now == &states::GameComplete::reflection());
    EXPECT_EQ(Combat::state().message, "Warrior was defeated...");
    EXPECT_EQ(episode->progress->get("loss").toInt(), losses + 1);
    EXPECT_EQ(node->type, Kind::ENEMY);
}

TEST_F(MapFightGlTest, AWinOnTheLastFloorFadesToTheEndingCutsceneWithoutTheLevelUpScreen) {
    auto& floors = states::Dungeon::state().floor;
    floors.resize(static_cast<std::size_t>(Game::state().currentfloor) + 1);
    const std::filesystem::path runsave = Savedata::fname("continuesave");
    ASSERT_TRUE(fightanenemy());
    ASSERT_TRUE(std::filesystem::exists(runsave)) << runsave;
    ASSERT_TRUE(decide(true));
    bool levelup = false;
    const std::string cutscene = states::ViewCutscene::reflection().name();
    for (int i = 0; i < 30 * 60 && Combat::state().scene != cutscene; ++i) {
        levelup =
            levelup || lumenkit::Scene::getcurrentsceneclass() == &LevelUpScreen::reflection();
        step(1);
    }
    EXPECT_EQ(Combat::state().scene, cutscene);
    EXPECT_FALSE(levelup);
    EXPECT_FALSE(LevelUpScreen::state().levelupcutscene.empty());
    EXPECT_FALSE(std::filesystem::exists(runsave)) << "the run save goes before the ending";
}

TEST_F(MapFightGlTest, EveryTextOfTheMapAndTheFightReadsAtASmallWindow) {
    // The shipped language's faces, sizes and symbols, as the program starts with them.
    Symbol::init();
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const auto floor = states::Dungeon::currentfloor();
    ASSERT_TRUE(floor);
    // On the shipped faces the drawn glyphs are measured too, the 12 pixels whole, the
    // letters apart from their symbols ("[dice]x4" read large by its die), and each inline
    // symbol as tall as its line's type.
    const auto small = [this] {
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        return smalltexts() + layout.smalltexts(12.5) + layout.smallsymbols() +
               ScreenLayout::smalltypes(*stage, 1280.0 / StageSize::current().width, 12);
    };
    step(60);
    EXPECT_EQ(small(), "") << "the map";
    for (const auto& node : floor->nodes) {
        if (node->type != Kind::ENEMY && node->type != Kind::HEALTH) continue;
        step(2, node->x + floor->camerax, node->y + floor->cameray);
        EXPECT_EQ(small(), "") << "the map, hovering a node of kind " << int(node->type);
    }
    ASSERT_TRUE(fightanenemy());
    step(120);
    EXPECT_EQ(small(), "") << "the fight's first words";
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    step(30);
    EXPECT_EQ(small(), "") << "the player's turn";
}

// The counts beside the health bars, the map's gold and dice and the fighters' dice by
// their names, in the shipped faces at 1280 x 720: their figures' ink, read from the shot,
// spans 11 rows or more, figures of well over 12-pixel type; in the small face they spanned
// 10 with their soft edges, 8 of them solid, while the layout's boxes measured them large.
TEST_F(MapFightGlTest, TheCountsBesideTheBarsReadAtTwelvePixels) {
    Symbol::init();
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const auto counts = [this](const std::string& where) {
        const auto shot = step(1);
        std::string out;
        int seen = 0;
        for (const auto& b : layout(*stage).texts()) {
            if (b.what.rfind("[gold]", 0) != 0 && b.what.rfind("[dice]x", 0) != 0) continue;
            ++seen;
            const int ink = inkrows(shot, b);
            if (ink < 11) out += where + " " + b.what + ": " + std::to_string(ink) + " px\n";
        }
        EXPECT_GT(seen, 0) << where;
        return out;
    };
    step(60);
    EXPECT_EQ(counts("the map"), "");
    ASSERT_TRUE(fightanenemy());
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    step(30);
    EXPECT_EQ(counts("the fight"), "");
}

TEST_F(MapFightGlTest, NothingCoversTheFightersNorLeavesTheScreen) {
    const auto floor = states::Dungeon::currentfloor();
    ASSERT_TRUE(floor);
    for (const auto& node : floor->nodes) {
        if (node->connections.empty() || node->type == Kind::INVISIBLE) continue;
        const double x = node->x + floor->camerax, y = node->y + floor->cameray;
        EXPECT_TRUE(x >= 240 && x <= StageSize::current().width - 240 && y >= 120)
            << "a node at " << x << ", " << y << " is cut by the screen's edge";
    }
    ASSERT_TRUE(fightanenemy());
    const auto enemy = Game::monster();
    const auto hero = Game::player();
    ASSERT_TRUE(enemy && hero);
    step(120);
    EXPECT_GT(shownshare(*enemy, 0), 0.97) << "the enemy under its bar or its first words";
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    step(30);
    EXPECT_GT(shownshare(*enemy, 0), 0.97) << "the enemy under the cards";
    EXPECT_GT(shownshare(*hero, Combat::screen().limitbreakposition), 0.97)
        << "the hero under the cards";
}

// On the dungeon's wall: the enemy's first words stand clear of its name and health, the
// wall's top band of pennants shows in no text, in the fight nor on the find's screen after it.
TEST_F(MapFightGlTest, TheFirstWordsAndTheWallsBandLeaveTheTextsClear) {
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const auto floor = states::Dungeon::currentfloor();
    ASSERT_TRUE(floor);
    floor->style = elements::FloorStyle::DUNGEON;
    ASSERT_TRUE(fightanenemy());
    const auto enemy = Game::monster();
    ASSERT_TRUE(enemy);
    for (int i = 0; i < 20 * 60 && enemy->textboxes.empty(); ++i) step(1);
    ASSERT_FALSE(enemy->textboxes.empty()) << "the enemy speaks first";
    step(60);
    save(step(1), "firstwords");
    const auto words = layout(*stage);
    int named = 0;
    for (const auto& b : words.texts()) named += b.what == enemy->name;
    EXPECT_EQ(named, 2) << "the stats' name and the words' title both drawn";
    EXPECT_EQ(enemyproblems(words, *enemy), "");
    auto& scenery = *Combat::screen().background;
    EXPECT_EQ(textsontheband(scenery), "") << "the first words";
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    step(30);
    save(step(1), "playerturn");
    EXPECT_EQ(textsontheband(scenery), "") << "the player's turn";

    // The find's screen as it follows a fight, on a stage the fight has left.
    states::PickupEquipment::open("Broadsword");
    lumenkit::Scene::change(states::PickupEquipment::reflection());
    Screen::forcestageclear();
    ASSERT_TRUE(reach(states::PickupEquipment::reflection()));
    step(60);
    save(step(1), "find");
    ASSERT_TRUE(states::PickupEquipment::state().background);
    EXPECT_EQ(layout(*stage).smalltexts(12), "");
    EXPECT_EQ(textsontheband(*states::PickupEquipment::state().background), "") << "the find";
}

// The turn count stands a gap right of the flag's spikes in every language: centred, the
// wider Japanese word ran into them.
TEST_F(MapFightGlTest, TheTurnCountStandsClearOfItsFlagInEveryLanguage) {
    Symbol::init();
    MyLocale::init("en");
    ASSERT_TRUE(fightanenemy());
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        step(2);
        const auto drawn = layout(*stage);
        const std::string word = MyLocale::translate("TURN");
        const ScreenLayout::Box *flag = nullptr, *count = nullptr;
        for (const auto& b : drawn.boxes) {
            if (!b.text && b.what.find("combat/fleeflag") != std::string::npos) flag = &b;
            if (b.text && b.what.find(word) != std::string::npos) count = &b;
        }
        ASSERT_TRUE(flag && count);
        // The flag's picture reaches some ten pixels past its spikes.
        EXPECT_GE(count->x, flag->right() - 3) << flag->right();
    }
    MyLocale::changeto("en", false);
}

// The cards' own lines at a 1280 x 720 window, in the shipped faces: a party card's skill
// and what it does, a slot's condition with a die on it and without.
TEST_F(MapFightGlTest, TheCardsLinesReadAtASmallWindow) {
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    ExtendedGui::init(); // the buttons as wide as the game's
    ASSERT_TRUE(fightanenemy());
    const auto hero = Game::player();
    ASSERT_TRUE(hero);
    for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
        step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
    ASSERT_TRUE(placingdice());
    hero->equipment.clear();
    double x = 300;
    for (const char* name : {"Switch Fighter", "Meat Cleaver", "Iron Shield"}) {
        auto card = elements::Equipment::make(name);
        ASSERT_TRUE(card) << name;
        card->x = x;
        card->y = 700;
        x += card->width + 120;
        hero->equipment.push_back(card);
    }
    step(30);
    save(step(1), "cards");
    const std::string small = layout(*stage).smalltexts(12);
    for (const char* line : {"Bring in another fighter", "MIN 3", "MAX 4"})
        EXPECT_EQ(small.find(line), std::string::npos) << line << " in\n" << small;
}

} // namespace
