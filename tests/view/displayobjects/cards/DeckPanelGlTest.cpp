/*
 * Draws the jester's deck panel over a draw pile and checks its rows, count, snap button, fading
 * and teardown, on plain coloured pictures and once on the shipped art. A test fills the pile with
 * upcoming, sets the shared Deck and DeckPublic state or the card, and calls draw; results are
 * read from the panel's fields or, for the rows, from Art by text id. Where a setting changes
 * between two draws the tests mostly call remove first, so that the next draw builds the parts
 * anew.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/DeckPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/art/Art.h"
#include "game/ui/ExtendedGui.h"
#include "support/game/ScreenLayout.h"

using displayobjects::DeckPanel;

namespace {

// The jester's deck card, 792 x 900 at (100, 50), over a deck whose draw pile the test fills.
class DeckPanelGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The deck's state is static, so the pile and the snap settings of an earlier test would
        // otherwise show up in this one.
        elements::Deck::reset();
        elements::DeckPublic::state().reset();
        picture("ui/panels/small_grey", 836, 661, 0x606060FF);
        picture("ui/panels/usmall_grey", 836, 661, 0x909090FF);
        picture("ui/panels/witch/button_panel", 836, 661, 0x303030FF);
        for (int col : {0, 2, 10})
            for (const auto& look : displayobjects::Button::lookimages(col))
                picture(look, 628, 152, 0x808080FF);
        card->name = "Jester Deck";
        card->width = 792;
        card->height = 900;
        card->skillcard = "jester";
        Game::set_player(player);
    }
    void TearDown() override {
        card->equipmentpanel.reset();
        elements::Deck::reset();
        // The game must not keep this player as its own once the test is over.
        Game::set_player(nullptr);
        WidgetFixture::TearDown();
    }
    DeckPanel& panel() {
        // A cast to a reference throws std::bad_cast if the card's panel is of another kind, so a
        // wrong panel fails the test at once.
        return dynamic_cast<DeckPanel&>(displayobjects::EquipmentPanel::of(*card));
    }
    void draw(double alpha = 1.0) {
        drawnframe([&] { panel().draw(*card, 100, 50, alpha); });
    }
    // A card under the draw pile: cards come up in the order they were added.
    static void upcoming(const std::string& name,
                         elements::ItemCategory category = elements::ItemCategory::WEAPON) {
        auto e = std::make_shared<elements::Equipment>();
        e->name = name;
        e->namemodifier = "+";
        e->category = category;
        e->size = 2;
        auto& pile = elements::Deck::state().drawpile;
        // The pile is dealt from its back, so a new card goes in at the front to come up after
        // those already there: adding A, then B gives {B, A}, and A fills row 0.
        pile.insert(pile.begin(), std::make_shared<elements::Card>(e));
    }
    static std::string shown(const std::string& id) {
        // A text that was not built and one that is off the screen both read as empty here.
        const auto& p = Art::gettextfield(id);
        return p.textfield && p.textfield->attached ? p.textfield->get_text() : "";
    }
    static bool onscreen(const std::unique_ptr<displayobjects::Button>& b) {
        return b && b->buttonimage && b->buttonimage->attached;
    }
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
    std::shared_ptr<elements::Fighter> player = std::make_shared<elements::Fighter>();
};

TEST_F(DeckPanelGlTest, RowsNameTheUpcomingCardsAndAShortPileLeavesRowsEmpty) {
    upcoming("Sword");
    // "Backup Character" is 16 characters long, which leaves "Robot"; the "+" that upcoming gives
    // the card is not added to such a name.
    upcoming("Backup CharacterRobot");
    draw();
    EXPECT_EQ(shown("jesterupcoming0"), "Sword+");
    EXPECT_EQ(shown("jesterupcoming1"), "Robot") << "16 characters off, no modifier";
    EXPECT_EQ(shown("jesterupcoming2"), "");
    EXPECT_FALSE(Art::getfillrect("jesterupcoming2").created);
    const auto& strip = Art::getfillrect("jesterupcoming1");
    EXPECT_DOUBLE_EQ(strip.quad->x, 148);
    // The card's top at 50, 120 down to row 0, and 120 more for row 1: 290.
    EXPECT_DOUBLE_EQ(strip.quad->y, 50 + 120 + 120);
    EXPECT_EQ(displayobjects::CardTitle::unmarked(panel().titletext->get_text()), "Next up");
    EXPECT_EQ(panel().remainingcards->textfield->get_text(), "(2 left)");
    EXPECT_DOUBLE_EQ(panel().panelimage->get_height(), 120 * 3 + 180);
}

TEST_F(DeckPanelGlTest, AFinaleCardIsTaggedAndAShortBackupNameIsNotReadPast) {
    upcoming("Big Finish", elements::ItemCategory::FINAL);
    // Six characters, fewer than the 16 taken off a backup's name, so its row must come out empty
    // without reading past the end.
    upcoming("Backup");
    draw();
    // The deck deals its finale card last.
    EXPECT_EQ(shown("jesterupcoming1"), "Big Finish+");
    EXPECT_EQ(shown("jesterupcomingfinale1"), "Finale");
    EXPECT_EQ(shown("jesterupcoming0"), "");
    EXPECT_EQ(shown("jesterupcomingfinale0"), "");
}

TEST_F(DeckPanelGlTest, WithoutAListOnlyTheSnapSectionShowsLower) {
    elements::DeckPublic::state().lookahead = 0;
    draw();
    EXPECT_FALSE(panel().panelimage->attached);
    EXPECT_FALSE(panel().titletext->attached);
    EXPECT_TRUE(panel().buttonbacking->attached);
    // The two 360s cancel out, leaving 950: the card's top at 50 plus its height of 900.
    EXPECT_DOUBLE_EQ(panel().buttonbacking->y, 50 + 360 + 900 - 360);
    EXPECT_FLOAT_EQ(panel().buttonbacking->get_height(), 348);
    // Takes down the backing built with the button on, so that the next draw starts from the new
    // setting.
    panel().remove();
    elements::DeckPublic::state().snapbutton = false;
    draw();
    EXPECT_FALSE(panel().buttonbacking->attached);
    EXPECT_FALSE(onscreen(panel().footbutton) || onscreen(panel().footbutton_unavailable));
}

TEST_F(DeckPanelGlTest, TheSnapButtonOpensByStyle) {
    // No card is added to the deck here. With one die in the pool "discard" and "cards" stay
    // closed, while "witch" follows the pool: closed with 0 dice, open with 1.
    struct Case {
        const char* style;
        int dice;
        bool open;
    } cases[] = {
        {"discard", 1, false}, {"cards", 1, false}, {"witch", 0, false}, {"witch", 1, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.style) + std::to_string(k.dice));
        elements::DeckPublic::state().snapstyle = k.style;
        player->dicepool.clear();
        for (int i = 0; i < k.dice; ++i)
            player->dicepool.push_back(std::make_shared<elements::Dice>());
        draw();
        // The open and the unavailable button are separate objects, and exactly one of them may be
        // on the screen.
        EXPECT_EQ(onscreen(panel().footbutton), k.open);
        EXPECT_EQ(onscreen(panel().footbutton_unavailable), !k.open);
        panel().remove();
    }
}

TEST_F(DeckPanelGlTest, AnUnknownSnapStyleIsLoggedOnceAndItsButtonStaysClosed) {
    elements::DeckPublic::state().snapstyle = "juggle";
    // Emptied so that the search below sees nothing logged before these two draws.
    lumenkit::Debug::state().history.clear();
    draw();
    draw();
    const std::string logged = log();
    const std::string line = "Unknown snapstyle: \"juggle\". Available: cards, dice, discard";
    EXPECT_NE(logged.find(line), std::string::npos) << logged;
    // The first and last match are the same place when the line stands there once. Both would also
    // be npos if it were missing, which the check above rules out.
    EXPECT_EQ(logged.find(line), logged.rfind(line)) << "once";
    EXPECT_TRUE(onscreen(panel().footbutton_unavailable));
    EXPECT_FALSE(onscreen(panel().footbutton));
}

TEST_F(DeckPanelGlTest, AWeakenedCardFadesItsPanelAndCountButNotItsRows) {
    upcoming("Sword");
    card->weakened = true;
    draw(0.8);
    // Weakening halves the alpha passed in: 0.5 * 0.8 = 0.4. The count takes the 0.8 as it is, and
    // the row's name stays at 1.
    EXPECT_DOUBLE_EQ(panel().panelimage->get_alpha(), 0.5 * 0.8);
    EXPECT_DOUBLE_EQ(panel().remainingcards->textfield->alpha, 0.8);
    EXPECT_DOUBLE_EQ(Art::gettextfield("jesterupcoming0").textfield->alpha, 1.0);
    panel().remove();
    card->weakened = false;
    card->upgraded = true;
    draw();
    EXPECT_EQ(panel().upgradedimage, "ui/panels/usmall_grey");
    EXPECT_DOUBLE_EQ(panel().panelimage->get_alpha(), 1.0);
}

// On the shipped art and faces, the deck card where the fight puts it, seen on a 1280 x 720
// window: the count and the upcoming cards' names read at 12 pixels or more, the count on
// the panel and each name inside its strip (they were 8 pixels tall, the count above the
// panel and each name on its strip's top edge).
TEST_F(DeckPanelGlTest, ItsWordsReadInsideThePanelOnTheShippedArt) {
    const auto shots = useshippedart("test/shots/cards");
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    ExtendedGui::init();
    upcoming("Trick Flower");
    upcoming("Juggle");
    upcoming("Grand Finale", elements::ItemCategory::FINAL);
    const double x = 2940, y = 630;
    oneframe([&] { panel().draw(*card, x, y); });
    std::string error;
    EXPECT_TRUE(thirdshot().writePng((shots / "deck.png").string(), error)) << error;
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    EXPECT_EQ(layout.smalltexts(12), "");
    EXPECT_TRUE(layout.image("ui/panels/titleplate")) << "the title on its plate";
    EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1.0 / 3, 12), "");
    EXPECT_EQ(layout.problems(), "");
    // Layout boxes are in window pixels, a third of the stage's units: the panel runs from 2940 /
    // 3 = 980 to 3732 / 3 = 1244.
    const double left = x / 3, right = (x + card->width) / 3;
    const double top = y / 3, bottom = (y + DeckPanel::listheight()) / 3;
    std::string shown;
    for (const auto& b : layout.texts()) {
        shown += b.what + "|";
        if (b.what.rfind("Discard", 0) == 0) continue; // the snap button's, below the list
        SCOPED_TRACE(b.what);
        EXPECT_GE(b.x, left + 12);
        EXPECT_LE(b.right(), right - 12);
        EXPECT_GE(b.y, top - 3) << "no higher than the title on the panel's edge";
        EXPECT_LE(b.bottom(), bottom);
        if (displayobjects::CardTitle::unmarked(b.what) == "Next up" || b.what == "(3 left)")
            continue;
        // Row i's strip spans y + 120 (i + 1) down 108.
        const int i = b.what == "Trick Flower+" ? 0 : b.what == "Juggle+" ? 1 : 2;
        // For "Juggle+" in row 1 the strip runs from (630 + 240) / 3 = 290 to (630 + 240 + 108) /
        // 3 = 326. The finale's name and its tag both count as row 2.
        EXPECT_GE(b.y, (y + 120 * (i + 1)) / 3) << "inside its strip";
        EXPECT_LE(b.bottom(), (y + 120 * (i + 1) + 108) / 3) << "inside its strip";
    }
    // The closing bar pins the end of a text: "Finale|" finds the tag alone, since the card's own
    // name ends in "Finale+|".
    for (const char* what :
         {"(3 left)|", "Trick Flower+|", "Juggle+|", "Grand Finale+|", "Finale|"})
        EXPECT_NE(shown.find(what), std::string::npos) << what << " in " << shown;
}

TEST_F(DeckPanelGlTest, RemoveTakesThePartsDownAndTheNextDrawRebuilds) {
    draw();
    // A plain pointer into the panel, good until remove frees the backing.
    auto* backing = panel().buttonbacking.get();
    ASSERT_TRUE(backing->attached);
    panel().remove();
    EXPECT_FALSE(panel().created);
    EXPECT_FALSE(panel().buttonbacking || panel().remainingcards || panel().footbutton);
    // A second remove with nothing built has to pass without harm.
    panel().remove();
    draw();
    EXPECT_TRUE(panel().buttonbacking->attached);
}

} // namespace
