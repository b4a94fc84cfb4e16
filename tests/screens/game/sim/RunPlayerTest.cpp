#include "support/game/FightFixture.h"

#include "elements/rewards/LevelUpReward.h"
#include "game/sim/RunPlayer.h"
#include "kit/log/LogFile.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using ShopChoice = FightFixture;

// The careful player spends its gold on the dearest card it can pay for, never on a service
// (removing, upgrading or copying a card opens a screen of its own choices), and keeps it
// when it can pay for nothing.
TEST_F(ShopChoice, TheDearestCardItCanPayFor) {
    using Goods = std::vector<std::pair<const char*, std::int32_t>>;
    const struct {
        Goods goods;
        std::int32_t gold;
        std::optional<std::size_t> bought;
    } cases[] = {
        {{{"equipment", 1}, {"equipment", 3}, {"equipment", 2}}, 5, 1},
        {{{"equipment", 1}, {"equipment", 3}, {"equipment", 2}}, 2, 2},
        {{{"equipment", 2}, {"equipment", 2}}, 2, 0},
        {{{"upgrade", 1}, {"delete", 1}, {"copy", 1}}, 9, std::nullopt},
        {{{"copy", 4}, {"equipment", 1}}, 9, 1},
        {{{"equipment", 3}}, 2, std::nullopt},
        {{}, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<elements::LevelUpReward>> goods;
        for (const auto& [type, price] : c.goods)
            goods.push_back(std::make_shared<elements::LevelUpReward>(type, price, "Broadsword"));
        EXPECT_EQ(RunPlayer::chosengood(goods, c.gold), c.bought)
            << goods.size() << " goods, gold " << c.gold;
    }
}

} // namespace

namespace {

// The careful player passes over a rule change that costs it and takes the other card.
TEST(RemixChoice, TheFirstThatDoesNotCostThePlayer) {
    const struct {
        std::vector<std::string> offered;
        std::size_t taken;
    } cases[] = {
        {{"Thick Skin", "Random"}, 0},
        {{"Burning Dice", "Random"}, 1},
        {{"Big Gear", "Thick Skin"}, 1},
        {{"Burning Dice", "Big Gear"}, 0},
        {{"Big Gear"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunPlayer::chosenremix(c.offered), c.taken) << c.offered.front();
}

} // namespace

namespace {

// The game opens its log file once the run has begun, and the file takes the log over: the
// run's player still hears the watchdog's push, and its line tells it.
TEST(RunPlayerLog, ALockUpLoggedBehindTheGamesLogFileIsCounted) {
    const std::string file =
        testing::TempDir() + "runplayer_lockup_" + std::to_string(getpid()) + ".log";
    RunPlayer player("Warrior", 1, 1);
    ASSERT_TRUE(kit::log::LogFile::open(file));
    kit::log::Log::trace("warning: Game locked up in equipment animation phase. Forcing next "
                         "phase!");
    kit::log::LogFile::close();
    std::filesystem::remove(file);
    EXPECT_EQ(player.result().lockups, 1);
    EXPECT_NE(RunPlayer::line(player.result()).find(", lock-ups 1"), std::string::npos);
}

} // namespace
