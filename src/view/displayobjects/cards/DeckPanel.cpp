/*
 * Draws a deck character's skill card: a panel listing the upcoming cards, and a snap button at
 * its foot. Each draw first makes sure the panel is built, then reads the look-ahead, the snap
 * style and the cards afresh from the shared deck state. The look-ahead decides the layout, since
 * without one the list is left out and the button moves down. A press is noticed while the button
 * is drawn and goes straight to the deck.
 */
#include "displayobjects/cards/DeckPanel.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Pal.h"
#include "lumenkit/Col.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

constexpr std::size_t BACKUPPREFIX = 16;
// The readable face (the small one is 8 pixels tall on a 1280 x 720 window) is taller: the
// count sits level with the title, on the panel rather than above it, and a row's words
// in the middle of their strip rather than on its top edge.
constexpr double COUNTDOWN = 6, ROWDOWN = 140;
// How much of the top edge the title's plate takes, from the left.
constexpr double PLATESHARE = 0.6;

struct SnapStyle {
    const char* name;
    const char* label;
    const char* reason;
    int colour;
    bool throwsdice; // pressable while dice are left, not when cards match
};

constexpr SnapStyle snapstyles[] = {
    {"discard", "Discard", "Discard matching cards", 0, false},
    {"cards", "Snap!", "Activate matching cards", 2, false},
    {"dice", "Snap!", "Exchange matchs for dice", 0, false},
    {"witch", "Throw Dice", "Do [sword]1 damage", 0, true},
};

// Gives a pointer into the constant table, so it stays valid, or null for a name that matches no
// entry exactly.
const SnapStyle* snapstyle(const std::string& name) {
    for (const SnapStyle& s : snapstyles)
        if (name == s.name) return &s;
    return nullptr;
}

bool pressable(const SnapStyle& style) {
    // Styles that act on cards need a match in the hand; the dice-throwing one needs a player with
    // at least one die left, so without a player it stays closed.
    if (!style.throwsdice) return elements::Deck::matchingcards();
    const auto player = Game::player();
    return player && player->remainingdice() > 0;
}

// The strip behind a row takes the second colour of the card's palette entry.
int stripcolour(int equipmentcol) {
    // A colour index outside the palette, or an entry with fewer than two colours, gives 0 instead
    // of reading past the end.
    const auto& palette = ExtendedGui::state().buttonpalette;
    if (equipmentcol < 0 || static_cast<std::size_t>(equipmentcol) >= palette.size()) return 0;
    const auto& entry = palette[static_cast<std::size_t>(equipmentcol)];
    return entry.size() < 2 ? 0 : entry[1];
}

} // namespace

DeckPanel::DeckPanel() = default;
DeckPanel::~DeckPanel() { DeckPanel::remove(); }

// Each row takes 120 and the rest is 180 for the head and foot. With a look-ahead of 3 the panel
// is 540 tall and the last strip, from 360 to 468, leaves 72 under it.
int DeckPanel::listheight() { return 120 * elements::DeckPublic::state().lookahead + 180; }

void DeckPanel::create(int colour, Card& e) {
    // draw calls this every frame with colour 0, so the guard is what keeps the first build, and
    // the colour it was given, in place.
    if (created) return;
    remainingcards = std::make_unique<Print>();
    col = colour;
    normalimage = weakenedimage = Pal::getnormalpaneltileset(colour);
    upgradedimage = Pal::getupgradedpaneltileset(colour);
    // Only a weakened card that is not upgraded is drawn at half strength.
    alphamult = !e.upgraded && e.weakened ? 0.5 : 1.0;
    panelimage = ninesliced(e.upgraded ? upgradedimage : normalimage, e.width, listheight());
    buildfoot();
    buildtitle(e.name);
    created = true;
}

void DeckPanel::draw(Card& e, double x, double y, double alpha) {
    create(0, e);
    const auto& deck = elements::DeckPublic::state();
    if (deck.lookahead > 0) {
        drawnextup(e, x, y, alpha);
        if (deck.snapbutton) drawsnapbutton(e, x, y, alpha);
    } else if (deck.snapbutton) {
        // drawsnapbutton lifts the button 360 above the card's foot; adding 360 here cancels that,
        // so without a list the button is placed from the foot itself.
        drawsnapbutton(e, x, y + 360, alpha);
    }
}

void DeckPanel::nextuppaneldraw(Card& e, double x, double y, double alpha) {
    drawpanel(x, y, e.width, listheight(), alphamult * alpha);
}

// The plate starts at the inset and ends at 0.6 of the card's width: on a card 600 wide with an
// inset of 20 it is 340 wide and ends at 360.
double DeckPanel::nextupplate(const Card& e) { return PLATESHARE * e.width - plateinset(); }

// The count's print is made in create, so create must have run before this is called.
void DeckPanel::drawnextup(Card& e, double x, double y, double alpha) {
    nextuppaneldraw(e, x, y, alpha);
    // The plate takes the left of the top edge; the count keeps the right.
    const double left = x + plateinset(), width = nextupplate(e);
    drawplated(left, width, left + 0.5 * width, y, MyLocale::translate("Next up"), alpha);
    // The sentence is translated with its placeholder still in it and the number filled in
    // afterwards, so a translation can put the number where its grammar wants it.
    auto values = std::make_shared<dyn::Dict>();
    values->set("remainingcards", dyn::Value(elements::Deck::remainingcards()));
    remainingcards->internalprint(
        x + e.width - 60, y + COUNTDOWN,
        MyLocale::variablestring(MyLocale::translate("({remainingcards} left)"),
                                 dyn::Value::object(values)),
        lumenkit::Col::WHITE, alpha, MyLocale::state().readablefont, lumenkit::Text::RIGHT);
    remainingcards->draw();
    for (int i = 0; i < elements::DeckPublic::state().lookahead; ++i) drawrow(x, y, e.width, i);
}

std::string DeckPanel::upcomingname(const Card& e) {
    // A name containing "Backup" loses its first 16 characters before translation, and its
    // modifier is not added. The min keeps a shorter name from making substr throw; it leaves an
    // empty string instead.
    if (lumenkit::S::isinstring(e.name, "Backup"))
        return MyLocale::translate(e.name.substr(std::min(BACKUPPREFIX, e.name.size())));
    return MyLocale::translate(e.name) + e.namemodifier;
}

void DeckPanel::drawrow(double x, double y, double w, int i) {
    const auto upcoming = elements::Deck::nextup(i);
    // A missing card leaves its row blank. The rows after it do not move up, as each place comes
    // from the index alone.
    if (!upcoming || !upcoming->equipment) return;
    const Card& e = *upcoming->equipment;
    const double r = y + 120 * i;
    const std::string id = std::to_string(i);
    // The row number in the key keeps the rows' strips and prints apart, and the same keys come
    // back on the next frame.
    FillRect& strip = Art::getfillrect("jesterupcoming" + id);
    // Strips are 108 tall on a step of 120, which leaves 12 between rows: row 0 covers 120 to 228
    // and row 1 starts at 240.
    strip.show(x + 48, r + 120, w - 96, 108, stripcolour(e.equipmentcol), 0.5);
    const auto& font = MyLocale::state().readablefont;
    Print& name = Art::gettextfield("jesterupcoming" + id);
    name.internalprint(x + 60, r + ROWDOWN, upcomingname(e), lumenkit::Col::WHITE, 1.0, font,
                       lumenkit::Text::LEFT);
    name.draw();
    // Final cards are marked at the right end of the row, but backups are not, even when their
    // category is final.
    if (e.category != elements::ItemCategory::FINAL || lumenkit::S::isinstring(e.name, "Backup"))
        return;
    Print& finale = Art::gettextfield("jesterupcomingfinale" + id);
    finale.internalprint(x + w - 60, r + ROWDOWN, MyLocale::translate("Finale"),
                         lumenkit::Col::WHITE, 1.0, font, lumenkit::Text::RIGHT);
    finale.draw();
}

DeckPanel::FootButton DeckPanel::snaplook() {
    const std::string& name = elements::DeckPublic::state().snapstyle;
    const SnapStyle* style = snapstyle(name);
    if (style) return {style->label, style->colour, style->reason, pressable(*style)};
    // This runs every frame, so the last unknown name is remembered to log it once. A different
    // unknown name is logged in its turn.
    if (reportedstyle != name) {
        lumenkit::Debug::log("Unknown snapstyle: \"" + name +
                             "\". Available: cards, dice, discard");
        reportedstyle = name;
    }
    return {"Snap!", 0, "", false};
}

void DeckPanel::drawsnapbutton(Card& e, double x, double y, double) {
    const FootButton button = snaplook();
    // drawfoot both draws the button and tells whether it was pressed, so the deck acts in the
    // same frame.
    if (drawfoot(e, x, y + e.height - 360, 54, 348, button)) elements::Deck::presssnapbutton();
}

void DeckPanel::remove() {
    // The print is released and its pointer cleared, so when the destructor calls this after an
    // earlier remove it skips that part.
    if (created && remainingcards) {
        remainingcards->dispose();
        remainingcards.reset();
    }
    FootButtonPanel::remove();
}

const dyn::Class& DeckPanel::reflection() {
    using T = DeckPanel;
    // Built on the first call and shared from then on; the parent's class is fetched first to link
    // the two.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.DeckPanel", &EquipmentPanel::reflection())
            .constructor<>()
            .method("remove", &T::remove)
            .build();
    return cls;
}

} // namespace displayobjects
