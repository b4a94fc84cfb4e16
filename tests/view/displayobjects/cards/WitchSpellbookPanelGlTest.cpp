/*
 * Draws the witch's spellbook card through real frames and checks what lands on the stage: the
 * grey panel, the title, the foot button in its two forms and the shocked cover. One equipment
 * card and two fighters belong to the fixture, which hands the fighters to Game, and the tests
 * reach the panel through the card. Behaviour is checked on flat generated pictures, while the two
 * tests on the shipped art draw the whole skill card, take a shot at a third of the stage's size
 * and measure its words. Fighters and spells are global state here, so whatever a test puts there
 * has to be taken out again.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/cards/WitchSpellbookPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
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
        // A fatal assertion only leaves the function it fails in, so without this check the set-up
        // would go on over a half-made base fixture.
        if (HasFatalFailure()) return;
        elements::Fighter::registerclass();
        // This picture is 661 high while the tests expect the panel at 824 or 830, so a height
        // check passes only when the panel has really been resized.
        picture("ui/panels/small_grey", 836, 661, 0x606060FF);
        picture("ui/panels/witch/button_panel", 912, 300, 0x303030FF);
        for (int col : {0, 10})
            for (const auto& look : displayobjects::Button::lookimages(col))
                picture(look, 628, 152, 0x808080FF);
        // The ordinary title is expected to read just "Spellbook", and the shocked form to show
        // this full name with the card's modifier behind it.
        card->name = card->rawname = "Witch Spellbook";
        card->width = 912;
        card->height = 1274;
        card->skillcard = "witch";
        Game::set_player(player);
        Game::set_monster(monster);
        lumenkit::Core::state().delta = 1.0 / 60;
    }
    // The panel is dropped first, while Game still names the fighters and the base fixture is
    // still up. The two Game pointers are then cleared so that the next test does not find this
    // test's fighters.
    void TearDown() override {
        card->equipmentpanel.reset();
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        WidgetFixture::TearDown();
    }
    // Casting to a reference throws std::bad_cast if the card is given another kind of panel, so a
    // wrong choice fails the test instead of being read as this class.
    WitchSpellbookPanel& panel() {
        return dynamic_cast<WitchSpellbookPanel&>(displayobjects::EquipmentPanel::of(*card));
    }
    // A frame with the pointer over the Throw Dice button.
    void draw(int left = 0) {
        // This is (656, 1146): 100 right of the card's middle at 100 + 912 / 2, and 102 below the
        // top of the foot's backing at 40 + 1274 - 270 = 1044. A left of 0 is a released button
        // and 2 is the frame of the press.
        pointer(100 + 456 + 100, 40 + 1274 - 270 + 42 + 60, left);
        Gui::prepare();
        panel().draw(*card, 100, 40);
        Gui::finish();
    }
    // Shocks one slot at (200, 300), counted from the card's corner, and draws the shocked form
    // alone for one frame. The lines of text are parted by "|". Slot types and positions are two
    // lists that get one entry each, so keep them the same length.
    void shock(const std::string& text, bool title) {
        card->shocked_slots = {elements::DiceSlotType::NORMAL};
        card->shocked_slotpositions = {utils::Point::make(200, 300)};
        card->shockedtext = text;
        card->shocked_showtitle = title;
        drawnframe([&] { panel().drawshock(*card, 100, 40); });
    }
    // A button that was never made, has no image yet or has been taken off the stage counts as not
    // on screen, so a test may ask about either form at any moment.
    static bool onscreen(const std::unique_ptr<displayobjects::Button>& b) {
        return b && b->buttonimage && b->buttonimage->attached;
    }
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
    // A new fighter has no dice in its pool, which is why the first frame shows the refused form
    // of the foot button; a test that wants the live one adds a die.
    std::shared_ptr<elements::Fighter> player = std::make_shared<elements::Fighter>();
    std::shared_ptr<elements::Fighter> monster = std::make_shared<elements::Fighter>();
};

TEST_F(WitchSpellbookPanelGlTest, ThrowDiceOpensWhileADieIsLeftAndAPressThrowsIt) {
    draw();
    EXPECT_TRUE(onscreen(panel().footbutton_unavailable));
    EXPECT_FALSE(onscreen(panel().footbutton));
    EXPECT_EQ(panel().footbutton_unavailable->reason->get_text(), "Do [sword]1 damage");
    player->dicepool.push_back(std::make_shared<elements::Dice>());
    // Thirty frames at 1/60 second give the panel half a second to change from the refused button
    // to the live one before the press is tried.
    for (int i = 0; i < 30; ++i) draw();
    EXPECT_TRUE(onscreen(panel().footbutton));
    EXPECT_FALSE(onscreen(panel().footbutton_unavailable)) << "never both";
    EXPECT_EQ(player->getvar("throwndicecount").toInt(), 0);
    // A frame with the press and one with the release: the count is read after both, so the test
    // does not fix which of the two throws the die, only that one die goes.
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
    // learnspell is given only a name, so the template bearing that name is put into Gamedata
    // first.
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
    EXPECT_TRUE(layout.image("ui/panels/titleplate")) << "the title on its plate";
    EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1.0 / 3, 12), "");
    EXPECT_EQ(layout.problems(), "");
    // The bar closes each text, so a search for "Fireball|" cannot be met by a longer text that
    // merely begins with that word.
    std::string shown;
    for (const auto& b : layout.texts()) shown += b.what + "|";
    for (const char* what : {"Fireball|", "Place dice anywhere|", "Do [sword]1 damage|"})
        EXPECT_NE(shown.find(what), std::string::npos) << what << " in " << shown;
    // The refused throw's reason lies on the foot's backing, not hanging below it (the
    // backing at its own size held the button's left end only).
    auto& back = *panel().buttonbacking;
    // The loop would pass with nothing checked if the reason were absent, but the search above has
    // already demanded it.
    for (const auto& b : layout.texts()) {
        if (b.what != "Do [sword]1 damage") continue;
        // Boxes in the layout are in window pixels and the panel's own fields in stage units,
        // hence the division by 3840 / 1280 = 3.
        EXPECT_GE(b.x, back.x / 3);
        EXPECT_LE(b.right(), (back.x + back.get_width()) / 3);
        EXPECT_GE(b.y, back.y / 3);
        EXPECT_LE(b.bottom(), (back.y + back.get_height()) / 3) << "the reason hangs below";
    }
    elements::Spellbook::reset();
    Gamedata::state().spelltemplates.clear();
}

// The fight's spellbook card at its place (its box reaches over the enemy's feet), seen on
// a 1280 x 720 window with six spells and with two and the placing hint: nothing is drawn
// over the enemy's body (the frog's box, in window pixels), and every word reads at 12
// pixels or more on the grey backing, above the foot's backing.
TEST_F(WitchSpellbookPanelGlTest, TheEnemysBodyShowsAboveTheBookAndItsWordsStayOnIt) {
    const auto shots = useshippedart("test/shots/cards");
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    ExtendedGui::init();
    const std::vector<std::string> names = {"Fireball", "Frost", "Spark", "Hex", "Ward", "Bolt"};
    Gamedata::state().spelltemplates.clear();
    for (const auto& name : names) {
        auto spell = elements::templates::SpellTemplate::alloc();
        spell->name = name;
        spell->requirements = 2;
        Gamedata::state().spelltemplates.push_back(spell);
    }
    // This gives (2292, 443), about (764, 148) in the window. At a third of 912 the card is 304
    // pixels wide there, so its box spans the columns tested below and overlaps their lower rows.
    card->x = 1920 - 1308 + 1680;
    card->y = 1080 - 637;
    const struct {
        std::size_t spells;
        bool hint;
    } cases[] = {{6, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spells);
        // Learned spells outlive a case, so without this the second case would start with the six
        // spells of the first.
        elements::Spellbook::reset();
        for (std::size_t i = 0; i < c.spells; ++i)
            elements::Spellbook::learnspell(names[i], static_cast<std::int32_t>(i + 1));
        elements::SpellbookPublic::state().showspellbookinstructions = c.hint;
        oneframe([&] { elements::SkillCardView::witchskillcard(card, card->x, card->y, false); });
        const auto shot = thirdshot();
        std::string error;
        const auto name = "spellbook_" + std::to_string(c.spells) + ".png";
        EXPECT_TRUE(shot.writePng((shots / name).string(), error)) << error;
        int drawn = 0;
        // The enemy's box is columns 940 to 1049 and rows 110 to 200. The grey panel starts 180
        // below the card's top, at (443 + 180) / 3, about row 208, so it clears the box by some
        // seven pixels. The mask drops the lowest byte, and a pixel counts when one of the other
        // three is not zero.
        for (int y = 110; y < 201; ++y)
            for (int x = 940; x < 1050; ++x) drawn += (shot.pixel(x, y) & 0xFFFFFF00u) != 0;
        EXPECT_EQ(drawn, 0) << "pixels drawn over the enemy's body";
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_EQ(layout.problems(), "");
        auto& back = *panel().panelimage;
        const double foot = panel().buttonbacking->y / 3;
        int words = 0;
        for (const auto& b : layout.texts()) {
            // The foot button's label and reason lie on the other backing, so they are kept out of
            // both the bounds and the count.
            if (b.what == "Do [sword]1 damage" || b.what == "Throw Dice") continue;
            SCOPED_TRACE(b.what);
            ++words;
            EXPECT_GE(b.x, back.x / 3);
            EXPECT_LE(b.right(), (back.x + back.get_width()) / 3);
            EXPECT_GE(b.y, back.y / 3);
            EXPECT_LE(b.bottom(), foot) << "a word runs into the foot";
        }
        // The hint is laid out as three texts, so the cases come to 1 + 6 = 7 and 1 + 2 + 3 = 6
        // words. The exact count also keeps the loop from passing on an empty layout.
        EXPECT_EQ(words, c.hint ? 1 + 2 + 3 : 1 + 6) << "the title, the names, the hint";
    }
    elements::Spellbook::reset();
    Gamedata::state().spelltemplates.clear();
}

TEST_F(WitchSpellbookPanelGlTest, TheGreyPanelIsShorterThanTheCardWhateverItsState) {
    card->equipmentcol = 2;
    card->upgraded = true;
    card->weakened = true;
    panel().create(2, *card);
    // Creation gives a height of 824, which ends exactly at the top of the foot's backing. Drawing
    // makes it 830, so the panel then reaches six units past that edge.
    EXPECT_FLOAT_EQ(panel().panelimage->get_height(), 1274 - 180 - 270);
    draw();
    EXPECT_EQ(panel().normalimage, "ui/panels/small_grey");
    EXPECT_EQ(panel().upgradedimage, "ui/panels/small_grey");
    EXPECT_DOUBLE_EQ(panel().panelimage->y, 40 + 180) << "its top clear of the enemy's feet";
    EXPECT_FLOAT_EQ(panel().panelimage->get_height(), 1274 - 180 - 264);
    EXPECT_EQ(displayobjects::CardTitle::unmarked(panel().titletext->get_text()), "Spellbook");
    EXPECT_DOUBLE_EQ(panel().titletext->x, 100 + 20 + 444);
    EXPECT_DOUBLE_EQ(panel().buttonbacking->y, 40 + 1274 - 270);
}

TEST_F(WitchSpellbookPanelGlTest, TheViewersSeeThePanelAndTitleOnly) {
    drawnframe([&] { panel().inventorydraw(*card, 100, 40); });
    EXPECT_TRUE(panel().panelimage->attached);
    EXPECT_TRUE(panel().titletext->attached);
    // The backing is expected to exist even though this view does not draw it; the test reads its
    // flag through the pointer, so it must not be null here.
    EXPECT_FALSE(panel().buttonbacking->attached);
    EXPECT_FALSE(onscreen(panel().footbutton) || onscreen(panel().footbutton_unavailable));
}

TEST_F(WitchSpellbookPanelGlTest, TheShockedFormCoversTheCardAndPrintsEachLine) {
    draw();
    shock("Shocked|Roll a six|to free it", false);
    ASSERT_TRUE(panel().showshock);
    EXPECT_TRUE(panel().shockimg->attached);
    EXPECT_DOUBLE_EQ(panel().extrashockimg->y, panel().buttonbacking->y);
    ASSERT_EQ(panel().shocktext.size(), 3u) << "a third print for the third line";
    // The lines stand 72 apart below the slot: 40 + 300 + 252 = 592 for the first, then 664 and
    // 736.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(panel().shocktext[i]->get_y(), 40 + 300 + 252 + 72 * i);
    ASSERT_EQ(panel().shockeddiceslot.size(), 1u);
    EXPECT_DOUBLE_EQ(panel().shockeddiceslot[0]->get_x(), 100 + 200 + 20);
    // The text left by the ordinary draw is still there, which shows that the shocked form without
    // its title flag wrote no name over it.
    EXPECT_EQ(displayobjects::CardTitle::unmarked(panel().titletext->get_text()), "Spellbook")
        << "no title while shocked";
    panel().hideshock();
    card->namemodifier = "+";
    shock("Shocked", true);
    EXPECT_EQ(displayobjects::CardTitle::unmarked(panel().titletext->get_text()),
              "Witch Spellbook+");
}

TEST_F(WitchSpellbookPanelGlTest, TheBackingsCoverLeavesWithTheShock) {
    draw();
    shock("Shocked", false);
    // This plain pointer does not keep the cover alive, so it is read only before hideshock resets
    // its owner.
    auto* cover = panel().extrashockimg.get();
    ASSERT_TRUE(cover->attached);
    panel().hideshock();
    EXPECT_FALSE(panel().extrashockimg);
    draw();
    // The second round ends the shock through remove, which has to clear the cover and the flag
    // just as hideshock does.
    shock("Shocked", false);
    panel().remove();
    EXPECT_FALSE(panel().extrashockimg);
    EXPECT_FALSE(panel().showshock);
}

TEST_F(WitchSpellbookPanelGlTest, AShockTextWithoutAShockedSlotPrintsNothing) {
    card->shockedtext = "Shocked|twice";
    drawnframe([&] { panel().drawshock(*card, 100, 40); });
    EXPECT_TRUE(panel().shockeddiceslot.empty());
    // No print at all, a print without a text field and a field that is off the stage all mean
    // that nothing is shown, so each of them passes.
    for (const auto& p : panel().shocktext) EXPECT_FALSE(p->textfield && p->textfield->attached);
}

} // namespace
