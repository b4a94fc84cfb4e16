/*
 * Draws equipment cards and then inspects what the drawing left behind: the card's panel with its
 * flags and description printers, the health bar and the small dice for its uses. A test takes a
 * card from card(), sets the fields that choose its face, calls draw() or render() and compares
 * positions worked out from the card's place and size. Confusion, the draw scale, fonts and text
 * alignment are shared state outside the card, so the fixture renews the game contexts on both
 * sides of a test.
 */
#include "lumenkit/GfxFixture.h"

#include <algorithm>
#include <filesystem>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Convert.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "states/fight/Combat.h"
#include "support/game/FreshContexts.h"

namespace {

using elements::DiceSlotType;
using elements::Equipment;

// Card faces drawn on GL at a twentieth of their size, so a card fits the small test screen,
// with what each card handed to its panel.
class CardFace : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        freshgamecontexts();
        // Set after the contexts are renewed, so that the renewal cannot undo it.
        Screen::state().drawscale = 0.05;
    }
    void TearDown() override {
        freshgamecontexts();
        GfxFixture::TearDown();
    }
    kit::app::FakeClock clock;
    // The guard is given the clock, so the clock must be declared first: members are built in this
    // order and destroyed in reverse.
    kit::app::ClockGuard guard{clock};
    static std::shared_ptr<Equipment> card(int slots = 1, int size = 1) {
        auto c = std::make_shared<Equipment>();
        c->size = size;
        // The expected positions in the tests build on these numbers: a card at 100, 100 that is
        // 900 high for size 2 and 612 high otherwise, so its foot is at 1000 or 712.
        c->height = size == 2 ? 900 : 612;
        c->equipmentcol = 2;
        c->fulldescription = "Do damage.";
        c->addslots(DiceSlotType::NORMAL, slots);
        c->arrangeslots();
        c->x = c->y = 100;
        return c;
    }
    static displayobjects::EquipmentPanel& panel(Equipment& c) {
        return displayobjects::EquipmentPanel::of(c);
    }
    // Where the card's panel was last put, or nowhere before it was built.
    static std::pair<double, double> drawnat(Equipment& c) {
        const auto& image = panel(c).panelimage;
        return image ? std::pair{image->x, image->y} : std::pair{-1.0, -1.0};
    }
    static displayobjects::Healthbar* bar(Equipment& c) {
        // Null when the card has no bar, which lets the tests use the result as a check that one
        // was made.
        return dynamic_cast<displayobjects::Healthbar*>(c.healthbar.get());
    }
    // The i-th small die's sprite once drawn.
    static displayobjects::LumenkitSprite* tiny(Equipment& c, std::size_t i) {
        // The list may be shorter than i, as when the uses are not drawn, and an entry may hold no
        // die; both give null.
        if (i >= c.rustcounter->size()) return nullptr;
        const auto die = dyn::Convert<std::shared_ptr<displayobjects::TinyDiceGraphic>>::from(
            (*c.rustcounter)[i]);
        return die ? die->dicegfx.get() : nullptr;
    }
};

TEST_F(CardFace, AnAvailableCardIsDrawnAtItsTruncatedPlaceInItsColour) {
    auto c = card();
    // The fraction is cut off, not rounded: 100.7 is drawn at 100.
    c->x = 100.7;
    c->draw();
    EXPECT_EQ(c->tx, 100);
    EXPECT_EQ(c->ty, 100);
    EXPECT_EQ(c->currentheight, 612 - 30);
    EXPECT_EQ(drawnat(*c), std::pair(100.0, 100.0));
    EXPECT_EQ(panel(*c).col, 2) << "the card's colour";
    EXPECT_FALSE(panel(*c).showflash || panel(*c).showshock);
    ASSERT_EQ(panel(*c).description.size(), 1u);
    // Size 1, one line, no total: 18 above the foot, centred on the card.
    EXPECT_EQ(panel(*c).description[0]->get_x(), 100 + 20 + 384);
    EXPECT_EQ(panel(*c).description[0]->get_y(), 100 + 612 - 18 - 168);
}

TEST_F(CardFace, ShockedUnavailableLockedAndNonInteractiveFacesShowAloneOrWithoutText) {
    using Panel = displayobjects::EquipmentPanel;
    struct Case {
        const char* face;
        void (*set)(Equipment&);
        bool colours;
        // A pointer to member, so that each row can name the panel flag it expects to be set.
        bool Panel::*shown;
        bool description;
    } cases[] = {
        {"drawshock", [](Equipment& c) { c.shockedsetting = 1; }, true, &Panel::showshock, false},
        {"drawunavailable", [](Equipment& c) { c.availablethisturn = false; }, true,
         &Panel::showunavailable, false},
        {"drawlockedpanel", [](Equipment& c) { c.locked = 1; }, true, &Panel::showlocked, false},
        {"show_noninteractive", [](Equipment&) {}, false, &Panel::shownoninteractive, true},
    };
    for (const auto& k : cases) {
        auto c = card();
        // Uses and a health bar are given to every card, so where they are absent the face has
        // left them out. Three uses fit on one die, hence the expected size of 1 below.
        c->totalusesremaining = 3;
        c->showhealthbar = true;
        k.set(*c);
        c->render(-1000, -1000, k.colours, 1.0);
        EXPECT_TRUE(panel(*c).*k.shown) << k.face;
        EXPECT_EQ(panel(*c).description.size(), k.description ? 1u : 0u) << k.face;
        // The locked face drops the description but keeps uses and health bar; the shocked and
        // unavailable faces drop all three, and the non-interactive one keeps them all.
        const bool rest = k.description || std::string(k.face) == "drawlockedpanel";
        EXPECT_EQ(c->rustcounter->size(), rest ? 1u : 0u) << k.face;
        EXPECT_EQ(bar(*c) != nullptr, rest) << k.face;
    }
}

TEST_F(CardFace, AShockEndingShrinksItsWhiteFrameToTheCard) {
    auto c = card();
    c->shockedsetting = 1;
    c->unshockingtimer = 0.25; // a quarter turn: 360 beyond each edge
    c->render(-1000, -1000, true, 1.0);
    const auto& box = *panel(*c).shockbox;
    ASSERT_TRUE(box.quads[0]);
    // The frame's corner is 100 - 360 = -260 both ways, and its width is 792 + 2 * 360 = 1512.
    EXPECT_EQ(box.quads[0]->x, -260);
    EXPECT_EQ(box.quads[0]->y, -260);
    EXPECT_EQ(box.quads[0]->get_width(), 1512);
    // The outer height runs from the top of quad 0 to the foot of quad 1: 612 + 2 * 360 = 1332.
    EXPECT_EQ(box.quads[1]->y + box.quads[1]->get_height() - box.quads[0]->y, 1332);
}

TEST_F(CardFace, TheDescriptionOffsetFollowsLinesSizeSlotsAndTotal) {
    struct Case {
        int size, slots, lines;
        bool total;
        // offset lifts the last line from the card's foot, so a negative one lowers it; spacing is
        // the step between the first two lines and is not checked for a single line.
        double offset, spacing;
    } cases[] = {
        {2, 2, 1, true, 48, 72},  {2, 3, 1, true, 36, 72},   {2, 2, 2, true, 0, 72},
        {2, 3, 2, true, -6, 72},  {2, 3, 3, true, -6, 72},   {1, 1, 1, true, 18, 72},
        {1, 1, 2, true, -28, 60}, {1, 1, 3, true, 0, 72},    {2, 3, 1, false, 24, 72},
        {2, 2, 2, false, 0, 72},  {1, 1, 2, false, -6, 72},  {1, 1, 3, false, -28, 60},
        {1, 1, 4, false, 0, 72},  {1, 0, 2, false, 132, 72},
    };
    for (const auto& k : cases) {
        auto c = card(k.slots, k.size);
        c->needstotal = k.total ? 1 : 0;
        // Indexed by the number of lines; a bar in the text starts a new line.
        static const char* const kDescriptions[] = {"", "a", "a|a", "a|a|a", "a|a|a|a"};
        c->fulldescription = kDescriptions[k.lines];
        c->render(-1000, -1000, true, 1.0);
        const auto& printers = panel(*c).description;
        ASSERT_EQ(printers.size(), std::size_t(k.lines));
        const double last = 100 + c->height - k.offset - 168;
        EXPECT_EQ(printers.back()->get_y(), last) << k.size << " " << k.slots << " " << k.lines;
        if (k.lines > 1) {
            EXPECT_EQ(printers[1]->get_y() - printers[0]->get_y(), k.spacing);
        }
    }
}

TEST_F(CardFace, UsesLeftShowAsTinyDice) {
    struct Case {
        int uses;
        // Frames count from 0, so 3 uses show frame 2. Above six a second die joins in: 7 is
        // frames 5 and 0, 12 is 5 and 5. Thirteen is more than two dice can show and falls back to
        // a single die with frame 6.
        int face0, face1; // -1: no second die shown
        // The first die sits 110 in from the card's right edge when alone and 60 in when there are
        // two.
        double x0;
    } cases[] = {
        {3, 2, -1, 792 - 110}, {7, 5, 0, 792 - 60}, {12, 5, 5, 792 - 60}, {13, 6, -1, 792 - 110}};
    std::filesystem::create_directories(folder_ / "data" / "graphics" / "ui" / "dice");
    // The pictures are written before the card is first drawn, so the dice have frames to load.
    for (const char* face : {"1", "2", "3", "4", "5", "6", "empty", "solid"})
        writepicture(std::string("ui/dice/lildie_") + face, 6, 6, 0xFFFFFFFF);
    // One card goes through all the rows, so the second die made for 7 and 12 uses still exists at
    // 13. That is why the check below asks whether it is attached and not only whether it is
    // there.
    auto c = card();
    for (const auto& k : cases) {
        c->totalusesremaining = k.uses;
        c->render(-1000, -1000, true, 1.0);
        ASSERT_TRUE(tiny(*c, 0));
        EXPECT_EQ(tiny(*c, 0)->get_frame(), k.face0) << k.uses;
        EXPECT_EQ(tiny(*c, 0)->x, 100 + k.x0) << k.uses;
        EXPECT_EQ(tiny(*c, 0)->y, 100 - 18);
        const auto second = tiny(*c, 1);
        EXPECT_EQ(second && second->attached, k.face1 >= 0) << k.uses;
        if (k.face1 >= 0) {
            EXPECT_EQ(second->get_frame(), k.face1);
        }
    }
    c->totalusesremaining = 1;
    // The limits start the wrong way round so that the first sample replaces both. With a single
    // use left the die's alpha swings between 0.8 and 1, and the 120 frames must be long enough to
    // reach both ends.
    double low = 1, high = 0;
    for (int i = 0; i < 120; ++i) {
        clock.advanceFrames(1);
        c->render(-1000, -1000, true, 1.0);
        low = std::min(low, tiny(*c, 0)->get_alpha());
        high = std::max(high, tiny(*c, 0)->get_alpha());
    }
    EXPECT_NEAR(low, 0.8, 0.01);
    EXPECT_NEAR(high, 1.0, 0.01);
}

TEST_F(CardFace, ConfusionHidesEveryDescriptionButNotUsesOrHealth) {
    // Confusion belongs to the combat state and not to the card, so it must be set before the card
    // is rendered.
    states::Combat::state().isconfused = true;
    auto c = card();
    c->totalusesremaining = 2;
    c->showhealthbar = true;
    c->render(-1000, -1000, true, 1.0);
    EXPECT_TRUE(panel(*c).description.empty());
    EXPECT_TRUE(tiny(*c, 0));
    ASSERT_TRUE(bar(*c));
    EXPECT_EQ(bar(*c)->healthbarback->x, 202); // 100 + (792 - 600) / 2 + 6
}

TEST_F(CardFace, AStolenCardsStandInDrawsTheStolenCardAndNothingOfItsOwn) {
    auto thief = std::make_shared<elements::Fighter>();
    auto stolen = card();
    stolen->equipmentcol = 1;
    stolen->size = 2;
    stolen->height = 900;
    stolen->y = 700;
    thief->hasstolencard = true;
    thief->stolencard = stolen;
    auto standin = card();
    standin->equippedby = thief;
    standin->skillcard = "normal";
    standin->skillcard_special = true;
    standin->stolencard = true;
    standin->x = 300;
    standin->draw();
    EXPECT_EQ(standin->height, 900);
    EXPECT_EQ(stolen->x, 300);
    EXPECT_EQ(stolen->y, 700) << "its height stays its own";
    EXPECT_EQ(drawnat(*stolen), std::pair(300.0, 700.0));
    EXPECT_EQ(panel(*stolen).col, 1) << "in its own colour";
    EXPECT_FALSE(panel(*standin).created);
    EXPECT_TRUE(panel(*standin).description.empty());
}

TEST_F(CardFace, ByNameTheRestrictionLeavesTheSmallFontLeftAligned) {
    Equipment::reflection();
    auto c = card();
    MyLocale::state().gamefontsmall = std::make_shared<LocaleFont>("", "", 24, "small", 24);
    // Starts from RIGHT so that finding LEFT afterwards proves the call changed it.
    lumenkit::Text::align() = lumenkit::Text::RIGHT;
    const dyn::Value v = dyn::Value::instance(c);
    dyn::Reflect::call(dyn::Reflect::get(v, "showrestriction"),
                       std::array<dyn::Value, 5>{dyn::Value(0.0), dyn::Value(792.0),
                                                 dyn::Value(10.0), dyn::Value("Needs a 6!"),
                                                 dyn::Value(0xFFFFFF)});
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT);
    EXPECT_EQ(MyLocale::state().currentfont, MyLocale::state().gamefontsmall);
    dyn::Reflect::call(dyn::Reflect::get(v, "draw"), std::array<dyn::Value, 0>{});
    EXPECT_EQ(drawnat(*c), std::pair(100.0, 100.0));
    // Alignment and font are shared by all text, so they are put back before the next test.
    lumenkit::Text::reset();
}

} // namespace
