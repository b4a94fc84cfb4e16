/*
 * Checks what happens when the player picks starting equipment, required rewards and optional
 * offers after a level-up. Tests fill the shared LevelProgress and LevelUpScreen state by hand,
 * call the screen's take methods by index, then let `settle` run the fades and timers out before
 * looking at the resulting stage or scene. Gains are read from the player's gold and equipment,
 * the deck's discards and the recorded selections. Some rewards detour through the pick-up screen,
 * which must be collected before the level-up screen returns.
 */
#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "dyn/Dict.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/PickupEquipment.h"
#include "support/game/FightFixture.h"
#include "support/game/FindChecks.h"

namespace {

using elements::EquipmentLayout;
using elements::LevelUpReward;
using states::LevelUpScreen;

// The Warrior after a level-up, the fade quick.
class LevelUpRewardChoiceTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        FadeControl::state().fadetime = 0.25;
        player = hero("Warrior");
        Game::set_player(player);
        Inventory::reset();
    }
    // The pick-up screen and the current scene are shared between tests, so both are dropped
    // before the fixture beneath goes. The offer test also calls this by hand between its cases.
    void TearDown() override {
        states::PickupEquipment::decompose();
        lumenkit::Scene::state().reset();
        FightFixture::TearDown();
    }
    void settle() { findchecks::settle(clock); }
    // Builds a level 2 reward whose original name joins type and name, so reward("gold", "3") is
    // recorded as "gold:3" when taken. The selection checks compare against that form.
    static std::shared_ptr<LevelUpReward> reward(const char* type, const char* name = "",
                                                 bool must = false) {
        auto r = std::make_shared<LevelUpReward>(type, 2, name, must);
        r->originalname = std::string(type) + ":" + name;
        return r;
    }
    static std::vector<std::string> types(const std::vector<LevelUpScreen::Reward>& rewards) {
        std::vector<std::string> out;
        for (const auto& r : rewards) out.push_back(r->type);
        return out;
    }
    // Turns the recorded choices into plain strings in the order they were made, so a test can
    // compare order as well as content.
    static std::vector<std::string> selections() {
        std::vector<std::string> out;
        for (const auto& v : *elements::LevelProgress::state().levelupselections)
            out.push_back(v.asString());
        return out;
    }
    bool holds(const std::string& name) const { return findchecks::holds(*player, name); }
    // A level-up's lists, as ding leaves them.
    static void levelup(std::vector<LevelUpScreen::Reward> required,
                        std::vector<LevelUpScreen::Reward> offered) {
        auto& s = LevelUpScreen::state();
        // LevelProgress keeps one list with the required rewards first and the offers behind them,
        // while the screen keeps the two apart. Both hold the same reward objects, so a taken
        // reward can be matched by identity in either.
        elements::LevelProgress::state().leveluprewards = required;
        elements::LevelProgress::state().leveluprewards.insert(
            elements::LevelProgress::state().leveluprewards.end(), offered.begin(), offered.end());
        s.requiredrewards = required;
        // One mark per required reward at the same index; the two lists must keep the same length
        // for takerequired's index to fit both.
        s.requiredrewardstaken.assign(required.size(), false);
        s.eligiblerewards = offered;
        s.leveledup = true;
        // Without required rewards that stage is skipped and the offers are open at once.
        s.state = required.empty() ? "chooseoptionalrewards" : "chooserequiredrewards";
    }

    FighterPtr player;
};

TEST_F(LevelUpRewardChoiceTest, TheStartingChoiceIsTwoOffersAndTheChallengeOrThreeWithAHardOne) {
    struct Case {
        bool hard;
        std::size_t choices;
        std::vector<std::string> types;
    };
    const std::string e = "equipment", c = "initialchoicechallenge", h = "hardmode_equipment";
    // With four choices an ordinary run offers two and adds the challenge card, while hard mode
    // offers three, the second turned into a hard one, and no challenge card. Fewer choices
    // shorten the list: one choice gives a single offer plus the challenge, or in hard mode that
    // offer alone.
    const Case cases[] = {{false, 4, {e, e, c}},
                          {false, 1, {e, c}},
                          {true, 4, {e, h, e}},
                          {true, 2, {e, h}},
                          {true, 1, {e}}};
    std::shared_ptr<elements::templates::EpisodeTemplate> last;
    for (const auto& ch : Gamedata::state().charactertemplates)
        if (ch->name == "Warrior" && !ch->episodes.empty()) last = ch->episodes.back();
    // Without a Warrior episode in the loaded data there is no win to set, so the test stops here
    // instead of following a null pointer.
    ASSERT_TRUE(last);
    last->level = 6;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.hard) + " " + std::to_string(k.choices));
        // Hard mode opens once the character's last episode is won.
        last->progress->set("win", dyn::Value(k.hard ? 1 : 0));
        auto& s = LevelUpScreen::state();
        elements::LevelProgress::state().initialchoices.clear();
        for (std::size_t i = 0; i < k.choices; ++i)
            elements::LevelProgress::state().initialchoices.push_back(reward("equipment"));
        LevelUpScreen::showinitialoptions();
        EXPECT_EQ(s.state, "choosestartingequipment");
        EXPECT_EQ(types(s.eligiblerewards), k.types);
        for (const auto& r : elements::LevelProgress::state().initialchoices) r->type = "equipment";
    }
    // The episode belongs to the loaded game data, so the win is taken back before the last check
    // and for whatever uses that data next.
    last->progress->set("win", dyn::Value(0));
    auto& s = LevelUpScreen::state();
    elements::LevelProgress::state().initialchoices.clear();
    // A stage that showinitialoptions does not choose when it has offers; finding it unchanged
    // shows that an empty list returns without touching the stage.
    s.state = "gainxp";
    LevelUpScreen::showinitialoptions();
    EXPECT_EQ(s.state, "gainxp") << "nothing to choose from changes nothing";
}

TEST_F(LevelUpRewardChoiceTest, EachRequiredRewardIsTakenOnceAndTheStageThenMovesOn) {
    for (bool offers : {true, false}) {
        SCOPED_TRACE(offers);
        // Both states are cleared because the first pass leaves rewards, marks and selections
        // behind that would be counted again in the second.
        LevelUpScreen::state().reset();
        elements::LevelProgress::state().reset();
        player->gold = 0;
        levelup({reward("gold", "3", true), reward("gold", "4", true)},
                offers ? std::vector<LevelUpScreen::Reward>{reward("health", "2")}
                       : std::vector<LevelUpScreen::Reward>{});
        auto& s = LevelUpScreen::state();
        // The second reward is taken first, and twice. The gold must come to 4 + 3 = 7; paying the
        // repeat would give 11, and the selections would hold "gold:4" two times.
        LevelUpScreen::takerequired(1);
        LevelUpScreen::takerequired(1);
        EXPECT_FALSE(LevelUpScreen::requiredalltaken());
        LevelUpScreen::takerequired(0);
        EXPECT_EQ(player->gold, 7) << "each given once";
        EXPECT_EQ(selections(), (std::vector<std::string>{"gold:4", "gold:3"}));
        // Taken rewards leave the progress list, so what remains is the single health offer, or
        // nothing when there was none.
        EXPECT_EQ(elements::LevelProgress::state().leveluprewards.size(), offers ? 1u : 0u);
        EXPECT_TRUE(LevelUpScreen::requiredalltaken());
        settle();
        // Once the required rewards are done, waiting offers open the optional stage; with none
        // the screen finishes and heads for the dungeon.
        EXPECT_EQ(s.state, offers ? "chooseoptionalrewards" : "finished");
        EXPECT_EQ(s.scene, offers ? "" : "dungeon");
    }
}

TEST_F(LevelUpRewardChoiceTest, ARequiredLockedCardIsFoundOnThePickUpScreenWhichComesBack) {
    levelup({reward("lockedequipment", "Broadsword", true)}, {});
    LevelUpScreen::takerequired(0);
    settle();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::PickupEquipment::reflection());
    // The pick-up screen carries the name of the scene to go back to, which is how collect finds
    // its way to the level-up screen.
    EXPECT_EQ(states::PickupEquipment::state().returnscene, "levelup");
    states::PickupEquipment::collect();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &LevelUpScreen::reflection());
    EXPECT_TRUE(holds("Broadsword"));
    auto& s = LevelUpScreen::state();
    // Coming back does not finish the stage by itself: the taken mark has survived the detour, and
    // the move to "finished" comes once the pending timers have run.
    EXPECT_EQ(s.state, "chooserequiredrewards");
    EXPECT_EQ(s.requiredrewardstaken, std::vector<bool>{true});
    EXPECT_TRUE(LevelUpScreen::requiredalltaken());
    settle();
    EXPECT_EQ(s.state, "finished");
}

TEST_F(LevelUpRewardChoiceTest, AnOfferGoesItsWayByTypeAndLayout) {
    struct Case {
        const char* type;
        const char* name;
        EquipmentLayout layout;
        // Where the screen went: "dungeon" or the next screen's class.
        const char* scene;
        std::vector<std::string> deck;
        const char* held;
    };
    using L = EquipmentLayout;
    // The same equipment reward takes three routes: into the discards for a DECK, straight onto
    // the board for EQUIPMENT, and through the pick-up screen for a SPELLBOOK. A locked card goes
    // through the pick-up screen even with the board layout. Names joined by a comma count as
    // separate cards, so "Dagger,Boomerang" puts two in the deck.
    const Case cases[] = {
        {"boosterpack", "Dagger,Boomerang", L::DECK, "dungeon", {"Boomerang", "Dagger"}, ""},
        {"equipment", "Dagger", L::DECK, "dungeon", {"Dagger"}, ""},
        {"equipment", "Dagger", L::EQUIPMENT, "dungeon", {}, "Dagger"},
        {"equipment", "Dagger", L::SPELLBOOK, "states.PickupEquipment", {}, ""},
        {"lockedequipment", "Broadsword", L::EQUIPMENT, "states.PickupEquipment", {}, ""},
        {"initialequipment", "Dagger", L::EQUIPMENT, "dungeon", {}, "Dagger"},
        {"doubleequipment", "Dagger,Boomerang", L::DECK, "dungeon", {"Boomerang", "Dagger"}, ""},
        {"delete", "", L::EQUIPMENT, "dungeon", {}, ""},
        {"gold", "5", L::EQUIPMENT, "dungeon", {}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(int(c.layout)));
        // The test framework runs these once per test, so they are called by hand to give each
        // case a fresh player, deck and scene.
        TearDown();
        SetUp();
        player->layout = c.layout;
        levelup({}, {reward(c.type, c.name)});
        LevelUpScreen::takeoffered(0);
        settle();
        EXPECT_EQ(LevelUpScreen::state().scene, c.scene);
        EXPECT_EQ(findchecks::deckdiscards(), c.deck);
        // An empty name means the case makes no claim about the board, as for gold or a card still
        // waiting on the pick-up screen.
        if (*c.held) {
            EXPECT_TRUE(holds(c.held));
        }
        // The first record must be the offer itself; further records may follow it, as the
        // starting offer's item does in the last test.
        EXPECT_EQ(selections().front(), std::string(c.type) + ":" + c.name);
    }
}

TEST_F(LevelUpRewardChoiceTest, ADeleteBesideOtherOffersDoesNothingForABoardCharacter) {
    // A delete that stands alone leads to the dungeon in the table above. Next to a gold offer,
    // taking it leaves the stage open, so the player can still choose the gold.
    levelup({}, {reward("delete"), reward("gold", "5")});
    LevelUpScreen::takeoffered(0);
    settle();
    EXPECT_EQ(LevelUpScreen::state().scene, "");
    EXPECT_EQ(LevelUpScreen::state().state, "chooseoptionalrewards");
}

TEST_F(LevelUpRewardChoiceTest, AStartingOfferRecordsEachItemAndTheChallengeCardHasNoTake) {
    auto& s = LevelUpScreen::state();
    elements::LevelProgress::state().initialchoices = {reward("initialequipment", "Dagger")};
    LevelUpScreen::showinitialoptions();
    ASSERT_EQ(types(s.eligiblerewards).back(), "initialchoicechallenge");
    // One starting choice makes a list of two, so index 1 is the challenge card; taking it must
    // neither record anything nor use up the choice.
    LevelUpScreen::takeoffered(1);
    EXPECT_FALSE(s.startingequipmentchoosen);
    EXPECT_TRUE(selections().empty());
    LevelUpScreen::takeoffered(0);
    EXPECT_TRUE(s.startingequipmentchoosen);
    // One take leaves two records: the offer under its original name, then the item it contained.
    EXPECT_EQ(selections(),
              (std::vector<std::string>{"initialequipment:Dagger", "Equipment:Dagger"}));
    settle();
    EXPECT_TRUE(holds("Dagger"));
}

} // namespace
