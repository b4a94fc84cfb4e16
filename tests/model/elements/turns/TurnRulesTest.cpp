#include <algorithm>
#include <tuple>

#include "dyn/Error.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/fighter/BoardBand.h"
#include "lumenkit/Gfx.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;
using K = elements::DiceSlotType;

class TurnRules : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Yeti");
    }
    std::vector<std::int32_t> faces(const std::vector<Fighter::DicePtr>& dice) {
        std::vector<std::int32_t> out;
        for (const auto& d : dice) out.push_back(d->basevalue);
        return out;
    }
    FighterPtr player, monster;
};

TEST_F(TurnRules, CounterAndTriggerStatusesActOnTheFacesRolled) {
    Rules::stackenemydice({{3, 5, 3, 1}});
    Game::state().rules_stackenemydice = true;
    states::Combat::state().turn = "monster";
    states::Combat::state().turncount = 1;
    // The stack sets the faces after the counters looked, so a second roll shows them.
    monster->rolldice(4, 0, 0, 0, "diceroll", true);
    EXPECT_EQ(faces(monster->dicepool), (std::vector<std::int32_t>{3, 5, 3, 1}));
    monster->addstatus("counter_3", 1);
    player->addstatus("dice_trigger_3", 1);
    player->addstatus("alternate_dice_trigger_5", 1);
    monster->rolldice(0, 0);
    EXPECT_TRUE(monster->dicepool[0]->locked);
    EXPECT_TRUE(monster->dicepool[2]->locked);
    EXPECT_FALSE(monster->dicepool[3]->locked);
    EXPECT_EQ(player->bonusdice, 2);
    EXPECT_EQ(player->statusvalue("stash5"), 1);
    // The player's own roll triggers nothing.
    player->rolldice(0, lumenkit::Gfx::BOTTOM);
    EXPECT_EQ(player->bonusdice, 2);
    // The alternate counter marks the faces and locks the whole pool through alternate lock,
    // which it adds and spends at once: it shows but holds no value.
    monster->addstatus("alternate_counter_5", 1);
    monster->rolldice(0, 0);
    EXPECT_TRUE(monster->dicepool[1]->priority);
    EXPECT_FALSE(monster->hasstatus("alternate_lock"));
    EXPECT_TRUE(monster->hadstatus("alternate_lock"));
    for (const auto& d : monster->dicepool) EXPECT_TRUE(d->locked);
}

TEST_F(TurnRules, TheStackedSequenceFollowsTheTurnAndStopsWithoutLooping) {
    Game::state().rules_stackplayerdice = true;
    Game::state().rules_stackplayerdice_loopsequence = false;
    Rules::stackplayerdice({{6, 6}, {2}}, false, false);
    states::Combat::state().turn = "player";
    for (auto [turn, want] :
         std::vector<std::pair<int, std::vector<std::int32_t>>>{{1, {6, 6, 6}}, {2, {2, 2, 2}}}) {
        states::Combat::state().turncount = turn;
        Game::state().rules_stackplayerdice_index = 0;
        EXPECT_EQ(faces(player->rolldice(3, lumenkit::Gfx::BOTTOM, 0, 0, "diceroll", true)), want)
            << turn;
    }
    states::Combat::state().turncount = 3;
    auto free = player->rolldice(20, lumenkit::Gfx::BOTTOM, 0, 0, "diceroll", true);
    EXPECT_FALSE(std::all_of(free.begin(), free.end(), [](auto& d) { return d->basevalue == 2; }));
}

TEST_F(TurnRules, AlternateStatusesMarkTheNewDice) {
    player->addstatus("alternate_confuse", 1);
    player->addstatus("alternate_lock", 1);
    player->addstatus("alternate_ice", 2);
    auto dice = player->rolldice(3, lumenkit::Gfx::BOTTOM);
    for (const auto& d : dice) EXPECT_TRUE(d->blind);
    EXPECT_TRUE(dice[0]->priority);
    EXPECT_FALSE(dice[1]->priority);
    // Every die of the pool is locked while the fighter had alternate lock at the roll.
    for (const auto& d : player->dicepool) EXPECT_TRUE(d->locked);
    EXPECT_EQ(player->getstatus("alternate_lock")->value, 0);
    for (const auto& d : dice) EXPECT_TRUE(d->frozen);
    for (int i = 0; i < 120; ++i) frames(1);
    for (const auto& d : dice) EXPECT_FALSE(d->frozen) << "the last flash thaws them";
}

TEST_F(TurnRules, SpareSlotsHoldTheirDiceFromTheStartOfTheTurn) {
    auto card = elements::Equipment::make("Scrap Cannon");
    player->equipment.insert(player->equipment.begin(), card);
    player->startturn();
    ASSERT_EQ(card->assigneddice.size(), 1u);
    ASSERT_TRUE(card->assigneddice[0]);
    EXPECT_EQ(card->assigneddice[0]->basevalue, 3);
    EXPECT_LE(card->get_slotsfree(), 0);
    EXPECT_EQ(player->dicepool.size(), 1u);
    EXPECT_EQ(player->remainingdice(), 0);
}

TEST_F(TurnRules, TheGridPlacesCardsFirstFitInListOrder) {
    struct Case {
        std::vector<const char*> cards;
        std::vector<std::pair<int, int>> cells; // column, row; -1 for none
        double x0;
        std::int32_t left;
        double pitch = 870;
    };
    for (const Case& c : {
             Case{{"Rusty Sword", "Dagger"}, {{0, 0}, {0, 1}}, 1410, 6},
             Case{{"Rusty Sword"}, {{0, 0}}, 1410, 7},
             Case{{"Bear Hug", "Rusty Sword", "Dagger"}, {{0, 0}, {0, 1}, {1, 1}}, 975, 4},
             // Two columns of small cards stay packed in the band; with a tall card alone in
             // the second column the pair stands packed over the tray of the hero's four dice.
             Case{{"Rusty Sword", "Dagger", "Dagger"}, {{0, 0}, {0, 1}, {1, 0}}, 975, 5},
             Case{{"Rusty Sword", "Dagger", "Warrior Rally"}, {{0, 0}, {0, 1}, {1, 0}}, 1275, 4},
         }) {
        std::vector<Fighter::CardPtr> cards;
        for (const char* n : c.cards) cards.push_back(elements::Equipment::make(n));
        if (std::string(c.cards[0]) == "Bear Hug") cards[0]->size = 3;
        player->equipment = cards;
        player->getequipmentposition();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->column, c.cells[i].first) << c.cards[i];
            EXPECT_EQ(cards[i]->row, c.cells[i].second) << c.cards[i];
        }
        EXPECT_EQ(cards.back()->finalpos->x, c.x0 + cards.back()->column * c.pitch);
        EXPECT_EQ(player->equipmentslotsleft, c.left);
    }
    // Two small cards share a column with a gutter of 27 (9 px at 720) between them, the
    // lower one starting 2 below the middle; a card alone stands on the pair's middle line.
    auto a = elements::Equipment::make("Rusty Sword"), b = elements::Equipment::make("Dagger");
    player->equipment = {a, b};
    player->getequipmentposition();
    EXPECT_EQ(b->finalpos->y - (a->finalpos->y + a->height), 27);
    EXPECT_EQ(b->finalpos->y, 1080 + 2);
    player->equipment = {a};
    player->getequipmentposition();
    EXPECT_DOUBLE_EQ(a->finalpos->y + a->height * 0.5, 1080 + 2 - 27 / 2.0);
    // A big card after a wide one and three small ones finds no room: every start column
    // holds a taken cell.
    std::vector<Fighter::CardPtr> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(elements::Equipment::make("Rusty Sword"));
    crowd.front()->size = 3;
    crowd.back()->size = 4;
    player->equipment = crowd;
    player->getequipmentposition();
    EXPECT_EQ(crowd[3]->column, 2);
    EXPECT_EQ(crowd.back()->column, -1);
    EXPECT_EQ(player->equipmentslotsleft, 3);
    EXPECT_EQ(player->spaceleft().toInt(), 8 - 10);
}

// Whatever a board holds, it reads as one block: every column ends on one foot line (a
// two-row board's the pair's lower card's, over the hero's name), the block centred on the
// pair's middle line, and up to three columns centred in the band left of the enemy's room, so
// the enemy stands in one place; four columns span the stage, centred on it; a pair whose
// second column is one tall card stands centred over the tray of the hero's dice.
TEST_F(TurnRules, EveryColumnOfABoardEndsOnOneLineInsideItsBand) {
    constexpr double middle = 1080 + 2 - 27 / 2.0, lowest = 1080 + 2 + 612;
    std::vector<std::vector<std::int32_t>> boards = {{1},
                                                     {2},
                                                     {1, 1, 2},
                                                     {2, 1},
                                                     {1, 1, 1},
                                                     {1, 2, 1, 1},
                                                     {1, 1, 2, 1, 1, 2},
                                                     {4, 1, 1},
                                                     {3, 1, 1},
                                                     {1, 3, 1},
                                                     {1, 1, 1, 1, 1, 1, 1, 2}};
    for (const std::string hero : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
        std::vector<std::int32_t> sizes;
        for (const auto& c : matchup(hero, "Frog").first->equipment) sizes.push_back(c->size);
        boards.push_back(sizes);
    }
    for (const auto& sizes : boards) {
        std::vector<Fighter::CardPtr> cards;
        std::string shape;
        for (std::int32_t size : sizes) {
            cards.push_back(elements::Equipment::make("Rusty Sword"));
            cards.back()->size = size;
            cards.back()->setsize(size);
            shape += std::to_string(size) + " ";
        }
        SCOPED_TRACE("sizes " + shape);
        player->equipment = cards;
        player->getequipmentposition();
        double left = 1e9, right = 0, top = 1e9;
        std::vector<double> feet(4, 0);
        int width = 0;
        for (const auto& c : cards) {
            if (c->column < 0) continue;
            const double y = c->finalpos->y;
            top = std::min(top, y);
            const int columns = c->size >= 3 ? 2 : 1;
            for (int k = c->column; k < c->column + columns; ++k)
                feet[k] = std::max(feet[k], y + c->height);
            width = std::max(width, c->column + columns);
            left = std::min(left, c->finalpos->x);
            right = std::max(right, c->finalpos->x + c->width);
        }
        for (int k = 0; k < width; ++k) EXPECT_EQ(feet[k], feet[0]) << "column " << k;
        EXPECT_LE(feet[0], lowest) << "under the hero's name";
        EXPECT_DOUBLE_EQ((top + feet[0]) / 2, middle);
        const bool tall = std::any_of(cards.begin(), cards.end(), [](const Fighter::CardPtr& c) {
            return c->column == 1 && c->size == 2;
        });
        const double tray = 1596 + (std::clamp(player->dice, 1, 6) - 1) * 150 + 60;
        const double centre = width > 3 ? 1920
                              : width == 2 && tall
                                  ? tray
                                  : (elements::BoardBand::LEFT + elements::BoardBand::RIGHT) / 2;
        EXPECT_DOUBLE_EQ((left + right) / 2, centre);
        if (width <= 3) {
            EXPECT_GE(left, elements::BoardBand::LEFT);
            EXPECT_LE(right, elements::BoardBand::RIGHT);
        } else {
            EXPECT_GE(left, 300) << "the finale's left glove";
            EXPECT_LE(right, 3840 - 300) << "the finale's right glove";
        }
    }
}

TEST_F(TurnRules, TheDealStartsWithTheLastCardAndWaitsForEveryReadyCard) {
    std::vector<Fighter::CardPtr> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(elements::Equipment::make("Rusty Sword"));
    cards[1]->ready = false;
    player->equipment = cards;
    player->fetchequipment("left", 0.25);
    EXPECT_EQ(Game::state().equipmenttoplace, 4);
    EXPECT_EQ(cards[4]->x, cards[4]->finalpos->x - 3840);
    frames(31);
    EXPECT_EQ(cards[4]->x, cards[4]->finalpos->x) << "the last card starts at once";
    EXPECT_NE(cards[0]->x, cards[0]->finalpos->x) << "the first waits a second";
    frames(60);
    EXPECT_EQ(Game::state().equipmentplaced, 4);
}

TEST_F(TurnRules, AThiefStealsAnOrdinaryCardOfTheOpponentEachTurn) {
    auto thief = hero("Thief");
    Game::set_player(thief);
    ASSERT_TRUE(thief->hasstolencard);
    thief->startturn();
    ASSERT_TRUE(thief->stolencard);
    const std::string n = thief->stolencard->name;
    EXPECT_TRUE(n == "Maul" || n == "Icicle") << n;
    EXPECT_TRUE(thief->stolencard->playinganimation);
    frames(60 * 3);
    EXPECT_FALSE(thief->stolencard->playinganimation);
    EXPECT_EQ(thief->stolencard->y, 1080 - thief->stolencard->height * 0.5);
    // Nothing to steal from a fighter with only skill cards.
    monster->equipment.clear();
    thief->stolencard = nullptr;
    thief->startturn();
    EXPECT_FALSE(thief->stolencard);
}

TEST_F(TurnRules, EquipmentListsAndSuperVariantsByName) {
    const auto all = Game::getequipmentlist();
    EXPECT_TRUE(std::find(all.begin(), all.end(), "Rusty Sword") != all.end());
    for (const auto& n : all) EXPECT_EQ(n.find("_upgraded"), std::string::npos) << n;
    for (const auto& n : Game::getequipmentlist({"large"}))
        EXPECT_EQ(Gamedata::getequipmenttemplate(n)->size, 2) << n;
    EXPECT_TRUE(Game::getequipmentlist({"huge"}).empty());
    EXPECT_GE(Game::getequipmentlist({"includespecial"}).size(), all.size());
    EXPECT_THROW(Game::getequipmentlist({"small", "large"}), dyn::Error);
    EXPECT_TRUE(Game::hassuper("Frog"));
    EXPECT_FALSE(Game::hassuper("Yeti"));
    EXPECT_FALSE(Game::hassuper("Nobody"));
}

} // namespace
