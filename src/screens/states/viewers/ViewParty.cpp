/*
 * Shows the party as a scrolling row of preview cards and, in "apple" mode, lets the player heal
 * one member. The row draws previews built by screeninit(), while healing acts on the party's own
 * list, so the previews have to be rebuilt when that list changes. A heal switches the mode to
 * "apple_complete", which keeps the title but offers no second heal.
 */
#include "states/viewers/ViewParty.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Statusbar.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Party = elements::Monstermode;

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

// Prints the text as given: callers translate it first.
void print(const std::string& id, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font) {
    displayobjects::Print& p = Art::gettextfield(id);
    p.internalprint(x, y, text, 0xFFFFFF, 1.0, font, lumenkit::Text::CENTER);
    p.draw();
}

// The member the row is moving to, or null past the party.
elements::Monstermodecard::Ptr chosenmember() {
    const auto& list = Party::state().cardlist;
    // A negative target counts as 0, since converting a negative double to an unsigned index is
    // undefined. Unlike the deck's chosencard(), a target past the end gives null rather than the
    // last entry.
    const auto index =
        static_cast<std::size_t>(std::max(ViewParty::state().targetscrollposition, 0.0));
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

// The flag is true for the two starting modes only; "apple_complete" gets false.
void ViewParty::open(const std::string& viewtype, const std::string& returnscene) {
    state().open(viewtype, returnscene, viewtype == "apple" || viewtype == "viewparty");
}

void ViewParty::reset() {
    // Sorting comes before screeninit(), which builds the previews in the list's order. The other
    // way round, the row would show one order and the heal would follow another.
    Party::sortcards();
    screeninit();
    state().actualscrollposition = state().targetscrollposition = 0;
}

void ViewParty::screeninit() {
    State& s = state();
    // Must come first: the status bar is dereferenced right after it.
    s.build();
    // The counter over the bar tells the party's size already: the bar says it no second time.
    s.statusbar->partyline = false;
    // Emptied first, or a second call would add the whole party to the row again.
    s.previewcards.clear();
    for (const auto& member : Party::state().cardlist)
        if (member) s.previewcards.push_back(Party::createpreviewequipment(member->name));
}

void ViewParty::heal() {
    const auto member = chosenmember();
    if (!member) return;
    audio::AudioControl::play("_heal");
    // The map node is used up at the heal itself, whereas the deck's services leave this until the
    // player goes.
    Game::removeandclearfog();
    // Capped at the maximum: if HEAL is 10, a member at 25 of 30 ends at 30, not 35.
    member->hp = std::min(member->hp + HEAL, member->maxhp);
    // The member in play, with or without "The " on either side.
    const std::string& played = Party::state().selectedplayer;
    // The fighter in play has its own hp, so it is given the healed value too; otherwise the two
    // would differ. There may be no player, hence the null check.
    if (const auto p = player(); p && (member->matches(played) || "The " + member->name == played))
        p->hp = member->hp;
    state().viewtype = "apple_complete";
}

void ViewParty::drawtitle() {
    const State& s = state();
    const auto& l = MyLocale::state();
    // Searching for part of the mode lets "apple_complete" keep the apple title.
    if (s.viewtype.find("viewparty") != std::string::npos)
        ViewerFrame::heading("viewpartytitle", MyLocale::translate("Party"));
    else if (s.viewtype.find("apple") != std::string::npos)
        print("viewpartytitle", StageSize::current().widthmid, 120,
              "[110%]" + MyLocale::translate("Select a teammate to restore [heart]10 health"),
              l.gamefont);
}

void ViewParty::drawcards() {
    const State& s = state();
    for (std::size_t i = 0; i < s.previewcards.size(); ++i) {
        auto& card = *s.previewcards[i];
        const std::size_t count = s.previewcards.size();
        card.x =
            StageSize::current().widthmid - static_cast<int>(card.width * 0.5) + s.offset(i, count);
        // x is set before place() is asked; a card it turns down is disposed and skipped for this
        // frame.
        if (!s.place(card, s.viewtype == "apple" ? 192 : 48)) {
            card.dispose();
            continue;
        }
        if (i == s.centred()) s.markchosen(card, count);
        card.drawwithoutskills();
    }
}

void ViewParty::drawheal() {
    const State& s = state();
    // An exact match, so the button is gone once heal() has set "apple_complete". It also waits
    // until the row has stopped.
    if (s.viewtype != "apple" || !s.atrest()) return;
    const auto member = chosenmember();
    if (!member) return;
    s.movetoservice(s.previewcards.size());
    if (member->hp == member->maxhp) {
        displayobjects::Button& b = Art::getbutton("appleunavailable");
        b.unavailableshow("Heal", "At max health");
        b.draw();
    } else if (Art::getbutton().showanddraw("Heal")) {
        heal();
    }
}

void ViewParty::drawback() {
    // The button is asked first and so is drawn whatever the return scene, but only "dungeon"
    // leads anywhere.
    if (ViewerFrame::back() && state().returnscene == "dungeon") fadeto(backtodungeon);
}

void ViewParty::updateframe() {
    State& s = state();
    s.drawbackground();
    const int size = static_cast<int>(Party::state().cardlist.size());
    if (size == 0) {
        print("viewpartyempty", StageSize::current().widthmid, StageSize::current().heightmid - 60,
              MyLocale::translate("Oh no! You've got no cards left!"), MyLocale::state().gamefont);
    } else {
        drawtitle();
        drawcards();
        drawheal();
        s.navigate(size, "Party {currentpartymember}/{totalpartysize}", "currentpartymember",
                   "totalpartysize");
    }
    // Outside the branch above, so an empty party still gets the bar and a way back.
    if (s.viewtype == "viewparty" || s.viewtype.starts_with("apple")) s.drawstatusbar();
    drawback();
}

// The previews are disposed but stay in the list until screeninit() clears it.
void ViewParty::disposecontent() {
    for (const auto& card : state().previewcards) card->dispose();
}

const dyn::Class& ViewParty::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        return Carousel::reflect(
                   leavablelifecycle(dyn::ClassBuilder<ViewParty>("states.ViewParty")), s)
            .build();
    }();
    return cls;
}

} // namespace states
