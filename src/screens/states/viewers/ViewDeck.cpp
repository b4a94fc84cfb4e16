/*
 * Draws the deck as a scrolling row of cards and carries out one deck service on the chosen card:
 * copy, destroy or upgrade. The mode string viewtype steers everything: updateframe() picks the
 * row or the upgrade confirmation by it, the title and the bottom buttons depend on it, and
 * pressing a button rewrites it, for example "upgrade" to "upgrade_confirm" to "upgrade_complete".
 * Cards are read straight from the deck's master list, so each service ends with
 * Deck::remakelists(). screeninit() must run before a frame is drawn, since it creates the panel
 * used for finale cards.
 */
#include "states/viewers/ViewDeck.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

using elements::Deck;
using CardPtr = std::shared_ptr<elements::Card>;

// The deck's own list by reference, not a copy. A service changes the deck while a frame is being
// drawn, so code that still needs a card afterwards holds its shared pointer, not a reference into
// this list.
const Deck::Pile& cards() { return Deck::state().mastercardlist; }

bool isfinal(const elements::Equipment& e) { return e.category == elements::ItemCategory::FINAL; }

// For display only: Deck::createcard() is given the bare name, without the modifier.
std::string fullname(const elements::Equipment& e) { return e.name + e.namemodifier; }

// A translated line with one placeholder filled by a translated name.
std::string filled(const std::string& text, const char* key, const std::string& name) {
    // The sentence is translated with its placeholder still in it and filled afterwards, so a
    // translation may put the name wherever its grammar wants it.
    dyn::Value vars = dyn::Value::object();
    vars.asDict().set(key, dyn::Value(MyLocale::translate(name)));
    return MyLocale::variablestring(MyLocale::translate(text), vars);
}

void print(const std::string& id, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font) {
    Art::gettextfield(id).drawno_translate(x, y, text, 0xFFFFFF, 1.0, font, lumenkit::Text::CENTER);
}

// Draws the button with its reason and reports no press, so callers have nothing to act on.
void unavailable(const std::string& id, const std::string& label, const std::string& reason) {
    displayobjects::Button& button = Art::getbutton(id);
    button.unavailableshow(label, reason);
    button.draw();
}

void shout() {
    Screen::flasheffect();
    Screen::shake();
}

// Matches whole names only: "upgrade_confirm" and the "_complete" modes are not service modes,
// which is why drawbottom() lists the latter separately.
bool servicemode(const std::string& v) {
    return v == "copyshop" || v == "delete" || v == "upgrade";
}

} // namespace

// The carousel's last argument is true for "viewdeck" and the three starting service modes, and
// false for a later step such as "delete_complete". A preview left from an earlier visit is
// disposed but its pointer stays set, until the next press of "Upgrade" replaces it.
void ViewDeck::open(const std::string& viewtype, const std::string& returnscene) {
    State& s = state();
    s.open(viewtype, returnscene, viewtype == "viewdeck" || servicemode(viewtype));
    if (s.upgradedcard) s.upgradedcard->dispose();
}

void ViewDeck::reset() {
    screeninit();
    Deck::remakelists();
    state().actualscrollposition = state().targetscrollposition = 0;
}

void ViewDeck::screeninit() {
    State& s = state();
    s.build();
    s.finalebacking = GameDisplayView::createbackingpanel();
}

// Uses the position the row is heading for, not the one it shows, and clamps it to the list: with
// 5 cards a target of 7 gives index 4 and a target of -1 gives index 0. The clamp also keeps the
// index valid after a card was removed from the end. Null only for an empty deck.
CardPtr ViewDeck::chosencard() {
    if (cards().empty()) return nullptr;
    // At most the last card: the count itself would read one past the list.
    const double last = static_cast<double>(cards().size() - 1);
    return cards()[static_cast<std::size_t>(
        std::min(std::max(state().targetscrollposition, 0.0), last))];
}

void ViewDeck::drawtitle() {
    const State& s = state();
    const auto& v = s.viewtype;
    const auto& l = MyLocale::state();
    // Stays empty in modes without a sentence of their own; those containing "viewdeck" then get
    // the plain heading instead.
    std::string text;
    if (v == "copyshop") text = MyLocale::translate("Select a card to copy");
    if (v == "copyshop_complete")
        text = filled("{copiedcard} copied!", "copiedcard", s.selectedcardname);
    if (v == "delete") text = MyLocale::translate("Select a card to destroy");
    if (v == "delete_complete")
        text = filled("{destroyedcard} destroyed!", "destroyedcard", s.selectedcardname);
    if (v == "upgrade") text = MyLocale::translate("Select a card to upgrade");
    if (v == "upgrade_confirm")
        text = filled("Upgrade {upgradedcard}?", "upgradedcard", s.selectedcardname);
    if (v == "upgrade_complete")
        text = filled("{upgradedcard} upgraded!", "upgradedcard", s.selectedcardname);
    if (text.empty() && v.find("viewdeck") != std::string::npos)
        ViewerFrame::heading("viewdecktitle", MyLocale::translate("Deck"));
    else if (!text.empty())
        print("viewdecktitle", StageSize::current().widthmid, 120, text, l.gamefont);
}

// Expects a deck with cards in it, as updateframe() ensures: the chosen card is used without a
// null check.
void ViewDeck::drawconfirmation() {
    const State& s = state();
    const auto& l = MyLocale::state();
    const CardPtr card = chosencard();
    auto& e = *card->equipment;
    // The two cards stand mirrored about the middle. At a width of 400 the old one spans mid - 480
    // to mid - 80, and the new one starts at mid - 120 + 200, which is mid + 80.
    e.x = StageSize::current().widthmid - static_cast<int>(1.5 * e.width) + 120;
    e.y = s.deckyoffset + StageSize::current().heightmid - static_cast<int>(e.height / 2);
    e.draw();
    if (!e.upgradetype.empty() && s.upgradedcard) {
        Art::getdrawimage().show(StageSize::current().widthmid - 90,
                                 StageSize::current().heightmid - 90, "combat/endturnarrow");
        auto& u = *s.upgradedcard->equipment;
        u.x = StageSize::current().widthmid - 120 + static_cast<int>(u.width / 2);
        u.y = s.deckyoffset + StageSize::current().heightmid - static_cast<int>(u.height / 2);
        u.draw();
    } else if (e.upgradetype.empty()) {
        print("viewdeckcannot", StageSize::current().width * 2 / 3, 540,
              MyLocale::translate("Cannot upgrade"), l.gamefontsmall);
    }
    const std::string effect = Gamedata::upgradeeffect(e.upgradetype);
    // The default holds for a name that already contains '+'. Without one, an empty effect text
    // means the card has no upgrade at all, and otherwise the effect is described.
    std::string line = "{equipname} cannot be upgraded any further.";
    if (e.name.find('+') == std::string::npos)
        line = effect.empty() ? "{equipname} cannot be upgraded."
                              : "Upgrading {equipname} {upgradedescription}.";
    dyn::Value vars = dyn::Value::object();
    vars.asDict().set("equipname", dyn::Value(MyLocale::translate(e.name)));
    vars.asDict().set("upgradedescription", dyn::Value(MyLocale::translate(effect)));
    print("viewdeckexplain", StageSize::current().widthmid, 252,
          MyLocale::variablestring(MyLocale::translate(line), vars), l.gamefontsmall);
}

// x, y and width are those of the card below. The panel starts 336 above the card's top and is 288
// high, so 48 remain between them: for a card at y 600 it runs from 264 to 552. One backing serves
// the whole row, being moved and resized before each draw.
void ViewDeck::drawfinalepanel(double x, double y, double width) {
    const State& s = state();
    const auto& l = MyLocale::state();
    auto& panel = *s.finalebacking;
    panel.x = x;
    panel.y = y - 336;
    panel.set_width(width);
    panel.set_height(288);
    panel.set_alpha(0.5);
    panel.draw();
    const double mid = static_cast<int>(panel.x + static_cast<int>(width / 2));
    print("viewdeckfinale0", mid, panel.y, MyLocale::translate("FINALE CARD"), l.headerfont);
    print("viewdeckfinale1", mid, panel.y + 72, MyLocale::translate("Play every card in a"),
          l.gamefontsmall);
    print("viewdeckfinale2", mid, panel.y + 144, MyLocale::translate("single turn to use"),
          l.gamefontsmall);
}

void ViewDeck::drawrow() {
    const State& s = state();
    // A "_complete" mode is no service mode, so the row takes the smaller lift once the service is
    // done.
    const double lift = servicemode(s.viewtype) ? 192 : 48;
    for (std::size_t i = 0; i < cards().size(); ++i) {
        const CardPtr& card = cards()[i];
        auto& e = *card->equipment;
        // x has to be set before place() is asked, and the finale panel below reads the card's
        // position only after it.
        e.x = s.offset(i, cards().size()) + StageSize::current().widthmid -
              static_cast<int>(e.width / 2);
        if (!s.place(e, lift)) {
            // Far cards keep no display objects: a large deck costs only what is on screen.
            card->dispose();
            continue;
        }
        if (i == s.centred()) s.markchosen(e, cards().size());
        e.draw();
        if (isfinal(e)) drawfinalepanel(e.x, e.y, e.width);
    }
}

// Offers the service only while the row rests, so the button can't act on a card that is still
// sliding in. The "_complete" modes match no branch, which limits a visit to one service. The row
// is already drawn by now, so the deck's list may change here.
void ViewDeck::drawservice() {
    const State& s = state();
    const CardPtr card = chosencard();
    if (!card || !s.atrest()) return;
    s.movetoservice(cards().size());
    const auto& e = *card->equipment;
    if (s.viewtype == "copyshop") {
        if (isfinal(e))
            unavailable("copyunavailable", "Copy", "Cannot copy");
        else if (Art::getbutton().showanddraw("Copy"))
            copy();
    } else if (s.viewtype == "delete") {
        if (Art::getbutton().showanddraw("Destroy")) destroy();
    } else if (s.viewtype == "upgrade") {
        if (e.upgradetype.empty()) {
            unavailable("upgradeunavailable", "Upgrade", "Cannot upgrade");
        } else if (Art::getbutton().showanddraw("Upgrade")) {
            State& m = state();
            // The name is kept now because the confirmation title shows it. The preview is a
            // separate card that never joins the deck; confirmupgrade() creates the one that does.
            m.selectedcardname = fullname(e);
            if (m.upgradedcard) m.upgradedcard->dispose();
            m.upgradedcard = Deck::createcard(e.name, true);
            m.viewtype = "upgrade_confirm";
        }
    }
}

// Needs a chosen card, which drawservice() has checked. The copy is made anew from the name and
// the upgraded flag, so an upgraded card yields an upgraded copy.
void ViewDeck::copy() {
    State& s = state();
    const CardPtr card = chosencard();
    shout();
    s.selectedcardname = fullname(*card->equipment);
    Deck::addtodiscard(Deck::createcard(card->equipment->name, card->equipment->upgraded));
    s.viewtype = "copyshop_complete";
    // Both positions move by the same step, so the distance between them is unchanged and the row
    // doesn't start to slide.
    s.actualscrollposition += 1;
    s.targetscrollposition += 1;
    Deck::remakelists();
}

// Destroying the last card leaves the deck empty: updateframe() then shows the empty message,
// while drawbottom() still offers "Leave".
void ViewDeck::destroy() {
    State& s = state();
    const CardPtr card = chosencard();
    shout();
    s.selectedcardname = fullname(*card->equipment);
    Deck::removecard(card);
    s.viewtype = "delete_complete";
    Deck::remakelists();
}

void ViewDeck::confirmupgrade() {
    State& s = state();
    // This pointer keeps the old card alive after its removal, as its name is still needed for the
    // replacement and the title.
    const CardPtr card = chosencard();
    shout();
    Deck::removecard(card);
    Deck::addtodiscard(Deck::createcard(card->equipment->name, true));
    s.selectedcardname = fullname(*card->equipment);
    s.viewtype = "upgrade_complete";
    Deck::remakelists();
}

void ViewDeck::leave(bool service) {
    // The flag is captured by value, since the function may run after leave() has returned. The
    // mode is read when it runs.
    fadeto([service] {
        if (service) Deck::remakelists();
        const std::string& v = state().viewtype;
        // 9 is the length of "_complete": "delete_complete" has 15 characters, so the comparison
        // starts at 6.
        const bool done = v.size() > 9 && v.compare(v.size() - 9, 9, "_complete") == 0;
        // A map node's service is used up only once it was used.
        if (service && done && state().returnscene == "dungeon") Game::removeandclearfog();
        backtodungeon();
    });
}

void ViewDeck::drawbottom() {
    const State& s = state();
    const auto& gui = ExtendedGui::state();
    const double y = StageSize::current().height - 192;
    const auto& v = s.viewtype;
    // With another return scene the buttons are still drawn, because each is asked before this
    // flag, but pressing them does nothing.
    const bool known = s.returnscene == "dungeon" || s.returnscene == "shop";
    if (v == "viewdeck") {
        s.drawstatusbar();
        if (ViewerFrame::back() && known) leave(false);
    } else if (v == "upgrade_confirm") {
        Gui::moveto(StageSize::current().widthmid - gui.buttonwidth * 1.3, y);
        if (Art::getbutton().showanddraw("Confirm")) confirmupgrade();
        Gui::moveto(StageSize::current().widthmid + gui.buttonwidth * 0.3, y);
        if (Art::getbutton().showanddraw("Back")) state().viewtype = "upgrade";
    } else if (servicemode(v) || v == "copyshop_complete" || v == "delete_complete" ||
               v == "upgrade_complete") {
        Gui::moveto(StageSize::current().widthmid - gui.halfbuttonwidth, y);
        if (Art::getbutton().showanddraw("Leave") && known) leave(true);
    }
}

void ViewDeck::updateframe() {
    State& s = state();
    s.drawbackground();
    if (cards().empty()) {
        print("viewdeckempty", StageSize::current().widthmid, StageSize::current().heightmid,
              MyLocale::translate("Oh no! You've got no cards left!"), MyLocale::state().gamefont);
    } else {
        drawtitle();
        // If "Upgrade" is pressed in drawservice(), the confirmation appears with the next frame,
        // though drawbottom() already sees the new mode in this one.
        if (s.viewtype == "upgrade_confirm") {
            drawconfirmation();
        } else {
            drawrow();
            drawservice();
            s.navigate(static_cast<int>(cards().size()), "Card {currentcard}/{totalcards}",
                       "currentcard", "totalcards");
        }
    }
    drawbottom();
}

// The cards stay in the deck; only the panel is removed and the cards disposed. The panel and the
// preview may be null, when no screen was built or no upgrade was begun.
void ViewDeck::disposecontent() {
    const State& s = state();
    if (s.finalebacking) s.finalebacking->remove();
    for (const CardPtr& card : cards()) card->dispose();
    if (s.upgradedcard) s.upgradedcard->dispose();
}

// Built once, on first use. It keeps the address of a state field, which stays valid over
// State::reset() because that assigns in place.
const dyn::Class& ViewDeck::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        return Carousel::reflect(leavablelifecycle(dyn::ClassBuilder<ViewDeck>("states.ViewDeck")),
                                 s)
            .staticField("selectedcardname", &s.selectedcardname)
            .build();
    }();
    return cls;
}

} // namespace states
