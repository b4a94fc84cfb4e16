/*
 * Checks how rule changes are offered, chosen and stored between floors. RemixPublic holds the
 * offer table and the clash lists, Remixstate turns an offer into candidates and then into the
 * cards shown, and the choice ends in a slot of RunRemixes. What is offered depends on the slots
 * already filled, so tests fill slots first and ask afterwards. A choice flies to its slot through
 * tweens and delayed calls, so its result shows only after enough frames have run.
 */
#include "game/script/Script.h"
#include "game/state/RemixPublic.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/Remixstate.h"
#include "support/game/FightFixture.h"

namespace {

using states::Remixstate;
using Names = std::vector<std::string>;

class RemixOffers : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        RunRemixes::resetfornewrun();
    }
    void TearDown() override {
        Remixstate::decompose();
        lumenkit::Scene::state().reset();
        FightFixture::TearDown();
    }
    // Writes the slot directly, without applying the change's effect or starting the flight that
    // addremix does. A slot past the last one throws.
    static void take(std::size_t slot, const std::string& name) {
        RunRemixes::state().remixes.at(slot) = Gamedata::getremixtemplate(name);
    }
    static Names names(const std::vector<Remixstate::RemixPtr>& rows) {
        Names out;
        // Empty slots are kept as "null", so a comparison also covers which slots are empty.
        for (const auto& r : rows) out.push_back(r ? r->name : "null");
        return out;
    }
    // Frames of 1/60 s with the tweens and delayed calls the screen waits for.
    void remixframes(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the updates, so all of them work with this frame's time.
            // Single steps instead of one jump let a call set off by a finished tween get its own
            // frames.
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
        }
    }
};

TEST_F(RemixOffers, TheFirstTakenConditionWinsThenTheFloorsOwnOffer) {
    RemixPublic::offer(2, "", {"Cold Snap", "Sharp Edges"});
    RemixPublic::offer(2, "Thick Skin", {"Burning Dice"});
    RemixPublic::offer(2, "No Rares", {"Big Gear"});
    RemixPublic::offer(3, "", {"Swap Shop"});
    struct Case {
        std::vector<std::pair<std::size_t, const char*>> taken;
        int floor;
        Names expected;
    };
    // In the third row No Rares sits in slot 0 and Thick Skin in slot 1, and Big Gear comes back
    // although Thick Skin's offer was registered earlier. In the fourth, Thick Skin has no offer
    // for floor 3, so that floor's own is used.
    const Case cases[] = {
        {{}, 2, {"Cold Snap", "Sharp Edges"}},
        {{{1, "Thick Skin"}}, 2, {"Burning Dice"}},
        {{{0, "No Rares"}, {1, "Thick Skin"}}, 2, {"Big Gear"}},
        {{{0, "Thick Skin"}}, 3, {"Swap Shop"}},
        {{{0, "Thick Skin"}}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Empties the slots but leaves the offer table filled above, which all the cases share.
        RunRemixes::resetfornewrun();
        for (const auto& [slot, name] : c.taken) take(slot, name);
        EXPECT_EQ(RemixPublic::getoffer(c.floor), c.expected);
    }
    // Comes from the case for floor 4, whose empty list offerremixes takes as a request for
    // everything not yet taken.
    EXPECT_TRUE(logged("couldn't find any offers, just returning everything, yikes"));
}

TEST_F(RemixOffers, ACandidateClashingWithATakenChangeIsDropped) {
    RemixPublic::preventclash({"Hot Headed", "Cold Snap"});
    RemixPublic::preventclash({"Sharp Edges", "Big Gear"});
    RemixPublic::offer(2, "Hot Headed", {"Cold Snap", "Sharp Edges", "Big Gear"});
    take(0, "Hot Headed");
    // Sharp Edges and Big Gear clash with each other, yet both stay on offer as long as neither is
    // taken.
    EXPECT_EQ(RemixPublic::getoffer(2), (Names{"Sharp Edges", "Big Gear"}));
    take(1, "Big Gear");
    EXPECT_EQ(RemixPublic::checkforclashes({"Sharp Edges", "Swap Shop", "Cold Snap"}),
              Names{"Swap Shop"});
}

TEST_F(RemixOffers, TakenChangesAreNeverOfferedAndTheEmptyListOffersTheRestShuffled) {
    take(0, "Thick Skin");
    // The taken change and the unknown name drop out, and the others keep their order.
    Remixstate::offerremixes({"Thick Skin", "Nothing Such", "Random", "Cold Snap"});
    EXPECT_EQ(names(Remixstate::state().potentialremixoptions), (Names{"Random", "Cold Snap"}));
    Remixstate::offerremixes({});
    const Names offered = names(Remixstate::state().potentialremixoptions);
    // The two left out are "Random" and the taken Thick Skin. The order is shuffled, so just the
    // size and the absences are checked.
    EXPECT_EQ(offered.size(), Gamedata::state().remixtemplates.size() - 2);
    for (const char* absent : {"Random", "Thick Skin"})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), absent), 0) << absent;
}

TEST_F(RemixOffers, UsableSlotsFollowHardMode) {
    for (std::size_t i = 0; i < 4; ++i) take(i, "Cold Snap");
    EXPECT_EQ(RunRemixes::getfirstemptyslot(), -1);
    RunRemixes::sethardmode(true);
    // There are always five slots, but the last, index 4, can be filled only in hard mode.
    EXPECT_EQ(RunRemixes::getfirstemptyslot(), 4);
    take(4, "Thick Skin");
    RunRemixes::sethardmode(false);
    EXPECT_EQ(RunRemixes::getfirstemptyslot(), -1);
    // The fifth slot still counts for clashes once hard mode is off.
    RemixPublic::preventclash({"Thick Skin", "Big Gear"});
    EXPECT_EQ(RemixPublic::checkforclashes({"Big Gear"}), Names{});
    struct Label {
        bool hard;
        int slot;
        const char* text;
    };
    // Without hard mode slot n is labelled floor n + 2, so slot 3 reads "Floor 5". Hard mode puts
    // its own label on slot 0 and moves the rest along by one, so slot 4 reads "Floor 5".
    for (const Label& l :
         {Label{false, 0, "Floor 2"}, Label{false, 3, "Floor 5"}, Label{true, 0, "Hard mode"},
          Label{true, 1, "Floor 2"}, Label{true, 4, "Floor 5"}}) {
        RunRemixes::sethardmode(l.hard);
        EXPECT_EQ(Remixstate::emptyslotlabel(l.slot), l.text);
    }
}

TEST_F(RemixOffers, TheOfferShowsOneCardPerCandidateAndNeverAnEmptyScreen) {
    struct Case {
        Names list;
        bool random;
        Names shown;
    };
    // With the flag set, a second candidate is hidden behind "Random"; a lone candidate is shown
    // as it is.
    const Case cases[] = {
        {{"Cold Snap", "Sharp Edges"}, true, {"Cold Snap", "Random"}},
        {{"Cold Snap", "Sharp Edges"}, false, {"Cold Snap", "Sharp Edges"}},
        {{"Cold Snap"}, true, {"Cold Snap"}},
    };
    for (const Case& c : cases) {
        Remixstate::offerremixes(c.list, c.random);
        Remixstate::run();
        EXPECT_EQ(names(Remixstate::state().remixoptions), c.shown);
        EXPECT_EQ(Remixstate::state().state, "selection");
    }
    // Without the "Random" row the second candidate shows plainly.
    auto rows = Gamedata::state().remixtemplates.vector();
    std::erase_if(rows, [](const auto& r) { return r->name == "Random"; });
    Gamedata::state().remixtemplates = rows;
    Remixstate::offerremixes({"Cold Snap", "Sharp Edges"});
    Remixstate::run();
    EXPECT_EQ(names(Remixstate::state().remixoptions), (Names{"Cold Snap", "Sharp Edges"}));
    // No candidate at all: the floor starts at once.
    Remixstate::state().state.clear();
    Remixstate::offerremixes({"Nothing Such"});
    Remixstate::run();
    EXPECT_TRUE(logged("No rule change to offer, starting the floor"));
    EXPECT_EQ(Remixstate::state().state, "");
}

TEST_F(RemixOffers, AChoiceAppliesAndFliesIntoTheFirstEmptySlot) {
    take(0, "Cold Snap");
    // Starts from 0, so the 1 below is the effect of Sharp Edges alone.
    Rules::state().bonusdamage = 0;
    Remixstate::addremix(Gamedata::getremixtemplate("Sharp Edges"), 2040, 744);
    EXPECT_EQ(Rules::state().bonusdamage, 1);
    EXPECT_EQ(Remixstate::state().state, "addremix");
    // The rule is already in force, but the slot is written only when the card lands.
    EXPECT_FALSE(RunRemixes::state().remixes[1]);
    remixframes(40);
    ASSERT_TRUE(RunRemixes::state().remixes[1]);
    EXPECT_EQ(RunRemixes::state().remixes[1]->name, "Sharp Edges");
    EXPECT_DOUBLE_EQ(Remixstate::state().elementpositions[0].x, Remixstate::slotx());
    // Slot 0 is taken, so the card has flown to the place of slot 1.
    EXPECT_DOUBLE_EQ(Remixstate::state().elementpositions[0].y, Remixstate::sloty(1));
    remixframes(40);
    EXPECT_EQ(Remixstate::state().scene, "dungeon");
}

TEST_F(RemixOffers, WithNoEmptySlotTheChoiceIsLoggedAndNoSlotWritten) {
    for (std::size_t i = 0; i < 4; ++i) take(i, "Cold Snap");
    Remixstate::addremix(Gamedata::getremixtemplate("Sharp Edges"), 0, 0);
    remixframes(80);
    EXPECT_TRUE(logged("No empty slot for the rule change Sharp Edges"));
    // The last slot is still empty, but it is closed without hard mode. The run goes on to the
    // dungeon all the same.
    EXPECT_EQ(names(RunRemixes::state().remixes),
              (Names{"Cold Snap", "Cold Snap", "Cold Snap", "Cold Snap", "null"}));
    EXPECT_EQ(Remixstate::state().scene, "dungeon");
}

TEST_F(RemixOffers, TheEpisodeScriptOffersItsChangesEnteringTheSecondFloor) {
    ASSERT_TRUE(states::Episodestate::startgameascharacter("Warrior"));
    EXPECT_EQ(RemixPublic::state().offeronfloor.count("2_"), 1u);
    EXPECT_EQ(Remixstate::state().state, "");
    // Forgets the first floor's start, so that floorstarting() below speaks of the second floor
    // alone.
    forgetfloorstart();
    states::Dungeon::descend();
    // Index 1 here is the floor that the offer table calls 2.
    EXPECT_EQ(Game::state().currentfloor, 1);
    EXPECT_EQ(Remixstate::state().state, "selection");
    EXPECT_EQ(names(Remixstate::state().remixoptions), (Names{"Sharp Edges", "Random"}));
    EXPECT_FALSE(floorstarting()) << "the floor waits for the rule change";
    // A continued run's first descent offers nothing.
    states::Dungeon::state().descendingfromcontinue = true;
    Remixstate::state().state.clear();
    states::Dungeon::descend();
    EXPECT_EQ(Remixstate::state().state, "");
    EXPECT_TRUE(floorstarting());
}

TEST_F(RemixOffers, ScriptsReachTheOfferTableAsRemix) {
    // The script clears the table first, so the counts below cover its own entries alone.
    Script::rungamescript("Remix.reset(); Remix.offer(4, \"Cold Snap\", [\"Big Gear\"]); "
                          "Remix.preventclash([\"Big Gear\", \"No Rares\"]);",
                          "test");
    // The message is built only when the check fails, that is when an error is set, so the
    // dereference is never reached without one.
    ASSERT_FALSE(Script::state().error) << *Script::state().error;
    // The key joins floor and condition with an underscore.
    EXPECT_EQ(RemixPublic::state().offeronfloor.at("4_Cold Snap"), Names{"Big Gear"});
    EXPECT_EQ(RemixPublic::state().clashlist.size(), 1u);
}

} // namespace
