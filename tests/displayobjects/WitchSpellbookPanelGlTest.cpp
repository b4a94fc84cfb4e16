/*
 * Tests the spellbook card's panel: the Throw Dice button at its foot, the viewer form, the
 * shocked form, and the legibility of its texts on the shipped art. Most tests use one-colour
 * pictures and compare positions worked out from the card's place and size. The foot button
 * depends on the current player's dice, so player and monster are put into the shared game state
 * before drawing and taken out afterwards.
 */
#include "WidgetFixture.h"

#include "displayobjects/Button.h"
#include "displayobjects/Diceslot.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/LumenkitTextField.h"
#include "displayobjects/Print.h"
#include "displayobjects/WitchSpellbookPanel.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/display/SkillCardView.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/templates/SpellTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/Symbol.h"
#include "support/game/ScreenLayout.h"
#include "utils/Point.h"

using displayobjects::WitchSpellbookPanel;

namespace {

// The spellbook card, 912 x 1274 at (100, 40), for a player with a monster to throw at.
class WitchSpellbookPanelGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        elements::Fighter::registerclass();
        picture("ui/panels/small_grey", 836, 661, 0x606060FF);
        picture("ui/panels/witch/button_panel", 912, 300, 0x303030FF);
        // Both colours of the foot button need their pictures, the open one and the unavailable
        // one.
        for (int col : {0, 10})
            for (const auto& look : displayobjects::Button::lookimages(col))
                picture(look, 628, 152, 0x808080FF);
        card->name = card->rawname = "Witch Spellbook";
        card->width = 912;
        card->height = 1274;
        card->skillcard = "witch";
        Game::set_player(player);
        Game::set_monster(monster);
        // Fixes the time step at a sixtieth of a second, so a run of draws advances the button by
        // a known time: 30 draws are half a second.
        lumenkit::Core::state().delta = 1.0 / 60;
    }
    // The panel is dropped while the display still exists. The shared player and monster are
    // cleared as well, or the next test would start with these fighters.
    void TearDown() override {
        card->equipmentpanel.reset();
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        WidgetFixture::TearDown();
    }
    WitchSpellbookPanel& panel() {
        // Casting to a reference throws if the card was given a panel of another type, so a wrong
        // choice of panel fails at once.
        return dynamic_cast<WitchSpellbookPanel&>(displayobjects::EquipmentPanel::of(*card));
    }
    // A frame with the pointer over the Throw Dice button.
    void draw(int left = 0) {
        // The pointer lands at x 656 and y 1116: half the card's width plus 100 across, and 42 +
        // 60 below the top of the foot, which starts 300 above the card's bottom edge.
        pointer(100 + 456 + 100, 40 + 1274 - 300 + 42 + 60, left);
        Gui::prepare();
        panel().draw(*card, 100, 40);
        Gui::finish();
    }
    // Slots and positions are parallel lists, one position for each shocked slot. The title flag
    // decides whether the card's own name replaces the word in the title.
    void shock(const std::string& text, bool title) {
        card->shocked_slots = {elements::DiceSlotType::NORMAL};
        card->shocked_slotpositions = {utils::Point::make(200, 300)};
        card->shockedtext = text;
        card->shocked_showtitle = title;
        drawnframe([&] { panel().drawshock(*card, 100, 40); });
    }
    // A button counts as shown when it exists, has its image and that image is attached, so a
    // button that was not built simply reads as off.
    static bool onscreen(const std::unique_ptr<displayobjects::Button>& b) {
        return b && b->buttonimage && b->buttonimage->attached;
    }
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
    std::shared_ptr<elements::Fighter> player = std::make_shared<elements::Fighter>();
    std::shared_ptr<elements::Fighter> monster = std::make_shared<elements::Fighter>();
};

TEST_F(WitchSpellbookPanelGlTest, ThrowDiceOpensWhileADieIsLeftAndAPressThrowsIt) {
    draw();
    EXPECT_TRUE(onscreen(panel().footbutton_unavailable));
    EXPECT_FALSE(onscreen(panel().footbutton));
    EXPECT_EQ(panel().footbutton_unavailable->reason->get_text(), "Do [sword]1 damage");
    player->dicepool.push_back(std::make_shared<elements::Dice>());
    // Gives the change from one button to the other half a second of frames to finish.
    for (int i = 0; i < 30; ++i) draw();
    EXPECT_TRUE(onscreen(panel().footbutton));
    EXPECT_FALSE(onscreen(panel().footbutton_unavailable)) << "never both";
    // Thirty frames of hovering must not throw anything; the throw needs the press and release
    // below.
    EXPECT_EQ(player->getvar("throwndicecount").toInt(), 0);
    draw(2);
    draw(0);
    EXPECT_EQ(player->getvar("throwndicecount").toInt(), 1) << "the die flies at the monster";
}

// On the shipped art and faces, the fight's spellbook with one spell and its placing hint,
// seen on a 1280 x 720 window: the spell's name, the hint and the foot button's reason read
// at 12 pixels or more, clear of each other (they were drawn 7 and 8 pixels tall).
TEST_F(WitchSpellbookPanelGlTest, ItsWordsReadOnTheShippedArt) {
    const auto shots = useshippedart("test/shots/cards");
    Symbol::init(); // the sword of the button's reason
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    ExtendedGui::init();
    auto spell = elements::templates::SpellTemplate::alloc();
    spell->name = "Fireball";
    spell->requirements = 1;
    // The template has to be in the game data before the spell is learned, since learnspell is
    // given no more than its name.
    Gamedata::state().spelltemplates = {spell};
    elements::Spellbook::reset();
    elements::Spellbook::learnspell("Fireball", 1);
    elements::SpellbookPublic::state().showspellbookinstructions = true;
    card->x = 2300;
    card->y = 450;
    oneframe([&] { elements::SkillCardView::witchskillcard(card, card->x, card->y, false); });
    const auto shot = thirdshot();
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "spellbook.png").string(), error)) << error;
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    EXPECT_EQ(layout.smalltexts(12), "");
    EXPECT_EQ(layout.problems(), "");
    // A bar closes each text, so "Fireball|" matches a text ending in that word and not one that
    // runs on.
    std::string shown;
    for (const auto& b : layout.texts()) shown += b.what + "|";
    for (const char* what : {"Fireball|", "Place dice anywhere|", "Do [sword]1 damage|"})
        EXPECT_NE(shown.find(what), std::string::npos) << what << " in " << shown;
    // The refused throw's reason lies on the foot's backing, not hanging below it (the
    // backing at its own size held the button's left end only).
    auto& back = *panel().buttonbacking;
    // This loop checks nothing if the reason is absent, but the search above has already required
    // it to be shown.
    for (const auto& b : layout.texts()) {
        if (b.what != "Do [sword]1 damage") continue;
        EXPECT_GE(b.x, back.x / 3);
        EXPECT_LE(b.right(), (back.x + back.get_width()) / 3);
        EXPECT_GE(b.y, back.y / 3);
        EXPECT_LE(b.bottom(), (back.y + back.get_height()) / 3) << "the reason hangs below";
    }
    // The spellbook and the templates are shared state, so they are emptied for the tests that
    // follow.
    elements::Spellbook::reset();
    Gamedata::state().spelltemplates.clear();
}

// Red, upgraded and weakened are all set, and the panel still has to use the grey picture.
// Creating it gives a height of 1274 - 300 = 974, and the draw then settles on 1274 - 294 = 980.
TEST_F(WitchSpellbookPanelGlTest, TheGreyPanelIsShorterThanTheCardWhateverItsState) {
    card->equipmentcol = 2;
    card->upgraded = true;
    card->weakened = true;
    panel().create(2, *card);
    EXPECT_DOUBLE_EQ(panel().panelimage->get_height(), 1274 - 300);
    draw();
    EXPECT_EQ(panel().normalimage, "ui/panels/small_grey");
    EXPECT_EQ(panel().upgradedimage, "ui/panels/small_grey");
    EXPECT_DOUBLE_EQ(panel().panelimage->get_height(), 1274 - 294);
    EXPECT_EQ(panel().titletext->get_text(), "Spellbook");
    EXPECT_DOUBLE_EQ(panel().titletext->x, 100 + 20 + 444);
    EXPECT_DOUBLE_EQ(panel().buttonbacking->y, 40 + 1274 - 300);
}

TEST_F(WitchSpellbookPanelGlTest, TheViewersSeeThePanelAndTitleOnly) {
    drawnframe([&] { panel().inventorydraw(*card, 100, 40); });
    EXPECT_TRUE(panel().panelimage->attached);
    EXPECT_TRUE(panel().titletext->attached);
    // The backing has been built, so it can be read here, but it is not attached in the viewers.
    EXPECT_FALSE(panel().buttonbacking->attached);
    EXPECT_FALSE(onscreen(panel().footbutton) || onscreen(panel().footbutton_unavailable));
}

TEST_F(WitchSpellbookPanelGlTest, TheShockedFormCoversTheCardAndPrintsEachLine) {
    // A normal draw first, so the button backing has its place and the shock's cover can be
    // compared with it.
    draw();
    shock("Shocked|Roll a six|to free it", false);
    ASSERT_TRUE(panel().showshock);
    EXPECT_TRUE(panel().shockimg->attached);
    EXPECT_DOUBLE_EQ(panel().extrashockimg->y, panel().buttonbacking->y);
    ASSERT_EQ(panel().shocktext.size(), 3u) << "a third print for the third line";
    // Lines start 252 below the slot's own y of 300 and step by 72, giving 592, 664 and 736.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(panel().shocktext[i]->get_y(), 40 + 300 + 252 + 72 * i);
    ASSERT_EQ(panel().shockeddiceslot.size(), 1u);
    EXPECT_DOUBLE_EQ(panel().shockeddiceslot[0]->get_x(), 100 + 200 + 20);
    EXPECT_EQ(panel().titletext->get_text(), "Spellbook") << "no title while shocked";
    // Clears the first shock so that the second is set up with the title on. The title then joins
    // the full name and the modifier.
    panel().hideshock();
    card->namemodifier = "+";
    shock("Shocked", true);
    EXPECT_EQ(panel().titletext->get_text(), "Witch Spellbook+");
}

TEST_F(WitchSpellbookPanelGlTest, TheBackingsCoverLeavesWithTheShock) {
    draw();
    shock("Shocked", false);
    // A raw pointer, valid only until hideshock() frees the cover, so it is not used after that
    // call.
    auto* cover = panel().extrashockimg.get();
    ASSERT_TRUE(cover->attached);
    panel().hideshock();
    EXPECT_FALSE(panel().extrashockimg);
    // The second round leaves through remove() instead of hideshock(), and the cover has to go on
    // that way too.
    draw();
    shock("Shocked", false);
    panel().remove();
    EXPECT_FALSE(panel().extrashockimg);
    EXPECT_FALSE(panel().showshock);
}

// No slot was given, so there is nothing to place the two lines by, and no print may be attached.
TEST_F(WitchSpellbookPanelGlTest, AShockTextWithoutAShockedSlotPrintsNothing) {
    card->shockedtext = "Shocked|twice";
    drawnframe([&] { panel().drawshock(*card, 100, 40); });
    EXPECT_TRUE(panel().shockeddiceslot.empty());
    for (const auto& p : panel().shocktext) EXPECT_FALSE(p->textfield && p->textfield->attached);
}

} // namespace
