#include "support/game/FightFixture.h"

namespace {

class CharacterFight : public FightFixture, public ::testing::WithParamInterface<const char*> {};

// Each character fights a monster of our data through the queue until the fight ends.
TEST_P(CharacterFight, TheFightRunsToItsEnd) {
    auto player = hero(GetParam());
    auto monster = elements::Fighter::make("Gardener");
    begin(player, monster);
    ASSERT_TRUE(fighttoend()) << tracetext();
    const std::string scene = states::Combat::state().scene;
    EXPECT_TRUE(scene == "levelup" || scene == "title") << scene;
    EXPECT_TRUE(player->hp < 1 || monster->hp < 1);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterFight,
                         ::testing::Values("Warrior", "Thief", "Robot", "Inventor", "Witch",
                                           "Jester"));

} // namespace
