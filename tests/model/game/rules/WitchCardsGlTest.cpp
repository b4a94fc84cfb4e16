/*
 * Renders spell rows and the witch's card and checks them twice over: by the pixels of the
 * finished frame and by the state of the sprites and prints behind it. SetUp supplies one-colour
 * pictures, fonts and two spell templates, Fireball with one die and Twinbolt with two. A test
 * then draws inside drawnframe(), whose bitmap at() samples, while shown(), text() and die() read
 * the widgets. The spellbook is shared state and is reset on both sides of a test, because rows
 * take their availability from it.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spell.h"
#include "elements/templates/SpellTemplate.h"
#include "game/data/Gamedata.h"
#include "game/ui/Pal.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "lumenkit/LumenkitImage.h"

namespace {

using elements::Spell;
using V = dyn::Value;

constexpr int RED = 3; // the colour index of the test's spells
// Opaque yellow, red and green full and blue zero, so a blend over the black stage can be worked
// out per channel.
constexpr std::uint32_t BACKING = 0xFFFF00FF;

// Spell rows and the witch's card drawn on Mesa: the row colours, the unavailable row, the
// highlight and the little dice are pictures of one colour each, so a pixel tells them
// apart. A column is 60 logical units; a row 60 too, starting 6 rows down.
class WitchCardsGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the pictures would be built on a fixture that is not ready.
        if (HasFatalFailure()) return;
        MyLocale::state().headerfontsmall = font("headersmall");
        MyLocale::state().captionfont = font("caption");
        picture(Pal::getspellbookslot(RED), 828, 120, 0xFF0000FF);
        picture(Pal::getspellbookslot(0), 828, 120, 0xFF0000FF);
        // Painted blue in spite of its name: real black could not be told from the bare stage,
        // which reads as black once a row is removed.
        picture("ui/panels/witch/spellbookslot_black", 828, 120, 0x0000FFFF);
        picture("ui/panels/witch/spellbookslot_white", 828, 120, 0xFFFFFFFF);
        for (int d = 1; d <= 6; ++d)
            picture("ui/dice/lildie_" + std::to_string(d), 120, 120, 0x00FF00FF);
        picture("ui/dice/lildie_empty", 120, 120, 0x808080FF);
        picture("witchtest/backing", 100, 100, BACKING);
        Gamedata::registerclasses();
        addspell("Fireball", 1);
        addspell("Twinbolt", 2);
        elements::Spellbook::reset();
    }
    void TearDown() override {
        elements::Spellbook::reset();
        WidgetFixture::TearDown();
    }
    // The template decides how many dice a spell takes, so Twinbolt becomes a double spell when
    // learned by name. Names are stored with a capital first letter, the form a Spell gives its
    // own name before it is compared.
    static void addspell(const std::string& name, int dice) {
        auto t = elements::templates::SpellTemplate::alloc();
        t->name = name;
        t->requirements = dice;
        t->color = RED;
        Gamedata::state().spelltemplates.push_back(t);
    }
    // Built directly and not through make(), so the card has just the fields set here. Its x and y
    // stay at 0 until a test or the drawing code places it.
    static std::shared_ptr<elements::Equipment> spellbook(double width, double height) {
        auto c = std::make_shared<elements::Equipment>();
        c->name = "Witch Spellbook";
        c->skillcard = "witch";
        c->skillcard_special = true;
        c->width = static_cast<std::int32_t>(width);
        c->height = static_cast<std::int32_t>(height);
        return c;
    }
    // The cast drops the fraction, so any point within a 60-unit cell reads the same pixel. (1030,
    // 670) gives column 17 and row 11 + 6 = 17; (1590, 700) gives column 26, which covers exactly
    // x 1560 to 1620.
    static std::array<int, 4> at(const kit::gpu::Bitmap& px, double x, double y) {
        return rgba(px, static_cast<int>(x / 60), static_cast<int>(y / 60) + 6);
    }
    bool shown(const std::shared_ptr<displayobjects::LumenkitSprite>& s) const {
        return s && s->attached;
    }
    bool shown(const std::shared_ptr<displayobjects::Print>& p) const {
        return p && p->textfield && onscreen(p->textfield->kitfield());
    }
    static std::string text(const std::shared_ptr<displayobjects::Print>& p) {
        return p && p->textfield ? p->textfield->get_text() : "";
    }
    // Names the picture the die shows now, or gives an empty string if no die is on the stage. The
    // row keeps an entry for a second die even when the spell takes one, so index 1 can be asked
    // of a single spell without at() throwing.
    static std::string die(const Spell& s, std::size_t i) {
        const auto& sprite = s.img_tinydice.at(i)->dicegfx;
        if (!sprite || !sprite->attached) return "";
        return sprite->frames.at(static_cast<std::size_t>(sprite->get_frame()))->name;
    }
    // Frames take the time this clock is given, never the machine's.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(WitchCardsGlTest, ARowShowsItsColourHighlightFlashAndTheUnavailableForm) {
    // The game clock counts whole milliseconds: frames drawn within one would take no time.
    kit::app::FakeClock clock;
    // These locals hide the fixture's members of the same names, so the advanceFrames() call below
    // moves the clock this guard was given.
    kit::app::ClockGuard guard{clock};
    Spell s("fireball", 1, false);
    EXPECT_EQ(s.name, "Fireball") << "the first letter upper-cased";
    auto px = drawnframe([&] { s.draw(600, 600, true, false, 0); });
    // The row spans x 624..1452, y 612..732.
    EXPECT_TRUE(near(at(px, 1030, 670), {0x40, 0, 0, 255}, 3)) << "a quarter of its colour";
    EXPECT_EQ(text(s.img_spellname), "Fireball");
    EXPECT_DOUBLE_EQ(s.img_spellname->get_x(), 960);

    px = drawnframe([&] { s.draw(600, 600, true, true, 0); });
    EXPECT_TRUE(shown(s.img_highlightspellbackground));
    // Green is the channel to look at: the red row by itself leaves it at 0, so a value above 30
    // has to come from the white picture.
    EXPECT_GT(at(px, 1030, 670)[1], 30) << "the white highlight under the colour";

    s.flash = 1;
    clock.advanceFrames(1);
    px = drawnframe([&] { s.draw(600, 600, true, false, 0); });
    EXPECT_FALSE(shown(s.img_highlightspellbackground));
    EXPECT_TRUE(near(at(px, 1030, 670), {0xFF, 0, 0, 255}, 3)) << "a full flash";
    // Without this the next check would prove nothing, as a frame of zero length leaves the flash
    // at 1 and the two sides still agree.
    ASSERT_GT(Game::state().deltatime, 0);
    EXPECT_DOUBLE_EQ(s.flash, 1 - Game::state().deltatime) << "the flash decays while drawn";

    // The spell was made on its own and not learned, yet it obeys the spellbook: availability is
    // looked up by slot number. Slots count from 1 and the list from 0, so slot 1 reads entry 0.
    elements::Spellbook::state().spells_availablethisturn[0] = false;
    s.flash = 0;
    px = drawnframe([&] { s.draw(600, 600, true, false, 0); });
    EXPECT_TRUE(near(at(px, 1030, 670), {0, 0, 0xFF, 255}, 3));
    EXPECT_EQ(text(s.img_unavailablespellname), "Unavailable");
    EXPECT_FALSE(shown(s.img_spellname)) << "no name on an unavailable row";
    EXPECT_EQ(die(s, 0), "") << "nor dice";

    // Back to available, nothing of the unavailable form stays behind.
    elements::Spellbook::state().spells_availablethisturn[0] = true;
    px = drawnframe([&] { s.draw(600, 600, true, false, 0); });
    EXPECT_TRUE(near(at(px, 1030, 670), {0x40, 0, 0, 255}, 3));
    EXPECT_FALSE(shown(s.img_unavailablespellname));
    EXPECT_TRUE(shown(s.img_spellname));

    // A row taken off while unavailable leaves nothing; a freed one is built again.
    elements::Spellbook::state().spells_availablethisturn[0] = false;
    drawnframe([&] { s.draw(600, 600, true, false, 0); });
    s.remove();
    px = drawnframe([] {});
    EXPECT_TRUE(near(at(px, 1030, 670), {0, 0, 0, 255}, 3));
    EXPECT_FALSE(shown(s.img_unavailablespellname));
    s.dispose();
    EXPECT_FALSE(s.created);
    drawnframe([&] { s.draw(600, 600, true, false, 0); });
    EXPECT_TRUE(s.created);
    EXPECT_TRUE(shown(s.img_unavailablespellbackground));
}

// A die shows the slot's number as its face while its requirement is unmatched and showdice is
// set; matched or hidden, it turns into the empty die, and a matched one is also half transparent.
// Twinbolt in slot 5 with {true, false} thus shows an empty die and then a 5. Slot 7 has no face,
// so no die appears.
TEST_F(WitchCardsGlTest, DiceShowTheFaceToPlaceOrAnEmptyDie) {
    struct Case {
        const char* name;
        int slot;
        bool isdouble, showdice;
        std::vector<bool> matched;
        std::string first, second;
    };
    const Case cases[] = {
        {"", 4, false, true, {false}, "ui/dice/lildie_4", ""},
        {"Fireball", 2, false, true, {true}, "ui/dice/lildie_empty", ""},
        {"Fireball", 2, false, false, {false}, "ui/dice/lildie_empty", ""},
        {"Twinbolt", 5, true, true, {true, false}, "ui/dice/lildie_empty", "ui/dice/lildie_5"},
        {"Twinbolt",
         5,
         true,
         false,
         {false, false},
         "ui/dice/lildie_empty",
         "ui/dice/lildie_empty"},
        {"Fireball", 7, false, true, {false}, "", ""},
        // Flags a script left short count as unmatched.
        {"Twinbolt", 5, true, true, {}, "ui/dice/lildie_5", "ui/dice/lildie_5"},
    };
    for (const Case& c : cases) {
        Spell s(c.name, c.slot, c.isdouble);
        s.requirementsmatched = c.matched;
        drawnframe([&] { s.draw(600, 600, c.showdice, false, 0); });
        SCOPED_TRACE(std::string(c.name) + " in slot " + std::to_string(c.slot));
        EXPECT_EQ(die(s, 0), c.first);
        EXPECT_EQ(die(s, 1), c.second);
        if (!c.first.empty()) {
            // A double spell's first die starts at the row's left edge, 600 + 24; a single die
            // stands 72 further in.
            EXPECT_DOUBLE_EQ(s.img_tinydice[0]->get_x(), c.isdouble ? 624 : 696);
        }
        if (!c.first.empty()) {
            EXPECT_DOUBLE_EQ(s.img_tinydice[0]->dicegfx->get_alpha(),
                             !c.matched.empty() && c.matched[0] ? 0.5 : 1);
        }
    }
    Spell empty("", 4, false);
    // Called with its optional arguments left out, which shows the dice: the sampled pixel is the
    // green of a die face.
    const auto px = drawnframe([&] { empty.draw(600, 600); });
    EXPECT_EQ(text(empty.img_spellname), "Empty Slot");
    EXPECT_EQ(empty.img_spellname->textfield->get_col(), 0xAAAAAA);
    EXPECT_TRUE(near(at(px, 750, 630), {0, 0xFF, 0, 255}, 3)) << "the face of its slot";
}

// Slots 1 and 3 are learned, so the chosen spells[2] is Twinbolt. The rows keep the offsets 54 and
// 264 from the card's corner, and the sixth is at 620 + 264 + 620 = 1504.
TEST_F(WitchCardsGlTest, TheViewerShowsSixSpellsWithTheChosenOneHighlighted) {
    elements::Spellbook::learnspell("Fireball", 1);
    elements::Spellbook::learnspell("Twinbolt", 3);
    const auto& spells = elements::Spellbook::state().spells;
    auto card = spellbook(900, 1100);
    card->x = 1800;
    card->y = 620;
    double cursorx = 0, cursory = 0;
    drawnframe([&] {
        Game::inventorywitchskillcard(card, spells[2]);
        // Read inside the frame, straight after the call, while the cursor is still where the
        // viewer left it.
        cursorx = Gui::get_x();
        cursory = Gui::get_y();
    });
    auto& panel = displayobjects::EquipmentPanel::of(*card);
    EXPECT_DOUBLE_EQ(panel.panelimage->x, 1800);
    EXPECT_DOUBLE_EQ(panel.panelimage->y, 620 + 180);
    EXPECT_EQ(displayobjects::CardTitle::unmarked(panel.titletext->get_text()), "Spellbook");
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(spells[i]->img_spellbackground->x, 1854);
        EXPECT_DOUBLE_EQ(spells[i]->img_spellbackground->y, 620 + 264 + 124.0 * i);
        EXPECT_EQ(shown(spells[i]->img_highlightspellbackground), i == 2);
    }
    EXPECT_EQ(spells[2]->requirements.size(), 2u) << "a two-dice template is a double spell";
    EXPECT_EQ(card->equipmentcol, 0);
    EXPECT_EQ(card->currentheight, 1100);
    EXPECT_DOUBLE_EQ(cursorx, 1800 + 180 - ExtendedGui::state().buttonwidth * 0.5);
    EXPECT_DOUBLE_EQ(cursory, 620 + 168);

    drawnframe([&] { Game::inventorywitchskillcard(card, nullptr); });
    EXPECT_FALSE(shown(spells[2]->img_highlightspellbackground)) << "no spell, no highlight";
    const auto before = stage->children().size();
    drawnframe([&] { Game::inventorywitchskillcard(nullptr, spells[0]); });
    EXPECT_EQ(stage->children().size(), before);
}

// The template has to be found before the slot is touched: learning an unknown name over slot 2
// throws, and Fireball is still there afterwards.
TEST_F(WitchCardsGlTest, ASpellWithoutATemplateIsAnErrorAndLeavesItsSlotAlone) {
    elements::Spellbook::learnspell("Fireball", 2);
    EXPECT_THROW(elements::Spellbook::learnspell("Nosuchspell", 2), dyn::Error);
    EXPECT_EQ(elements::Spellbook::spellat(2)->name, "Fireball");
    EXPECT_THROW(Spell("Nosuchspell", 2, false), dyn::Error) << "a spell itself needs one";
}

// The given x is the middle of the card: 1920 - 600 / 2 = 1620. The backing reaches 60 past the
// card on the left, right and top, hence 1560, 240 and a width of 720. Its height of 1200 ends at
// 1440, leaving 240 under the card, where the spell's row runs from 1242 to 1362.
TEST_F(WitchCardsGlTest, APickupCentresTheCardOverItsBackingWithTheSpellBelow) {
    elements::SpellbookPublic::state().showspellbookinstructions = false;
    auto offered = std::make_shared<Spell>("Fireball", -1, false);
    auto card = spellbook(600, 900);
    auto backing = std::make_shared<displayobjects::LumenkitSprite>(0, 0, "witchtest/backing");
    const auto px =
        drawnframe([&] { Game::drawwitchpickup(1920, 300, offered, card, backing, true); });
    EXPECT_DOUBLE_EQ(card->x, 1620);
    EXPECT_DOUBLE_EQ(card->y, 300);
    EXPECT_DOUBLE_EQ(backing->x, 1560);
    EXPECT_DOUBLE_EQ(backing->y, 240);
    EXPECT_DOUBLE_EQ(backing->get_width(), 720);
    EXPECT_DOUBLE_EQ(backing->get_height(), 1200);
    // Over the black stage this makes 255 * 0.6 = 153 in red and green, the pixel checked below.
    EXPECT_DOUBLE_EQ(backing->get_alpha(), 0.6);
    // The backing shows left of the card, 60 units wide.
    EXPECT_TRUE(near(at(px, 1590, 700), {153, 153, 0, 255}, 3));
    EXPECT_TRUE(displayobjects::EquipmentPanel::of(*card).created) << "the card is drawn";
    // The spell's pick-up row: 60 in from the card, 30 under it, less the row's own 91.
    EXPECT_DOUBLE_EQ(offered->img_spellbackground->x, 1620 + 60 - 91 + 24);
    EXPECT_DOUBLE_EQ(offered->img_spellbackground->y, 1200 + 30 + 12);
    EXPECT_EQ(die(*offered, 0), "") << "a display spell's slot -1 is no face: no die shows";

    // With either the card or the spell absent nothing is drawn: the stage gains no child, the
    // backing stays off it and a card that was passed is not moved.
    for (const bool nocard : {true, false}) {
        auto other = spellbook(600, 900);
        auto otherbacking =
            std::make_shared<displayobjects::LumenkitSprite>(0, 0, "witchtest/backing");
        const auto before = stage->children().size();
        drawnframe([&] {
            Game::drawwitchpickup(100, 100, nocard ? offered : nullptr, nocard ? nullptr : other,
                                  otherbacking, true);
        });
        EXPECT_EQ(stage->children().size(), before) << (nocard ? "no card" : "no spell");
        EXPECT_FALSE(otherbacking->attached);
        EXPECT_DOUBLE_EQ(other->x, 0);
    }
}

// Goes through the reflected names a script would use and expects the same results as the direct
// calls: a first letter raised to upper case on creation and a card centred at 1620.
TEST_F(WitchCardsGlTest, BothDrawingsAndTheSpellAreReachableByName) {
    const dyn::Class* spellclass = dyn::Registry::global().find("elements.Spell");
    ASSERT_NE(spellclass, nullptr);
    V spell = spellclass->create(std::vector<V>{V("twinbolt"), V(2), V(true)});
    EXPECT_EQ(spellclass->call(spell, "toString", std::vector<V>{}).asString(), "Twinbolt");
    auto card = spellbook(600, 900);
    auto backing = std::make_shared<displayobjects::LumenkitSprite>(0, 0, "witchtest/backing");
    const auto& game = Game::reflection();
    drawnframe([&] {
        game.callStatic("drawwitchpickup",
                        std::vector<V>{V(1920.0), V(300.0), spell, V::instance(card),
                                       V::instance(backing), V(false)});
    });
    EXPECT_DOUBLE_EQ(card->x, 1620);
    // A plain pointer into the object that the spell value holds, so it is valid as long as that
    // value is.
    auto* s = dynamic_cast<Spell*>(spell.asInstance());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(die(*s, 0), "ui/dice/lildie_empty") << "the flag hides the dice";
    card->x = 50;
    drawnframe([&] {
        game.callStatic("inventorywitchskillcard", std::vector<V>{V::instance(card), V()});
    });
    EXPECT_DOUBLE_EQ(displayobjects::EquipmentPanel::of(*card).panelimage->x, 50);
    // The card's y is still the 300 the pick-up gave it, since just x was changed in between.
    EXPECT_DOUBLE_EQ(displayobjects::EquipmentPanel::of(*card).panelimage->y, 300 + 180);
    // A drawn row by name, its optional flags left out.
    drawnframe([&] { spellclass->call(spell, "draw", std::vector<V>{V(10.0), V(20.0)}); });
    EXPECT_DOUBLE_EQ(s->img_spellbackground->x, 34);
    // A script reads the row's objects but cannot take them away under it.
    EXPECT_FALSE(spellclass->get(spell, "img_spellname").isNull());
    EXPECT_THROW(spellclass->set(spell, "img_spellname", V()), dyn::Error);
    EXPECT_THROW(spellclass->set(spell, "created", V(false)), dyn::Error);
    spellclass->set(spell, "flash", V(0.5));
    EXPECT_DOUBLE_EQ(s->flash, 0.5);
}

} // namespace
