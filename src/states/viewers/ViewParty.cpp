/*
 * Runs the party screen: a sliding row of preview cards, with a heal button in "apple" mode. A
 * caller sets the mode through open; reset then sorts the party, builds the previews and puts the
 * row at its first card. After that update handles a frame's input and drawing together, and tests
 * on viewtype decide what is shown. Health is read and changed in Monstermode's cardlist while the
 * row draws previewcards, both by position. Leaving goes through changescene, which takes the
 * display objects down before the switch.
 */
#include "states/viewers/ViewParty.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/AnimatedBackground.h"
#include "displayobjects/Button.h"
#include "displayobjects/Print.h"
#include "displayobjects/Statusbar.h"
#include "dyn/ClassBuilder.h"
#include "elements/dungeon/Floor.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "states/viewers/Carousel.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Party = elements::Monstermode;

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

void print(const std::string& id, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font) {
    displayobjects::Print& p = Art::gettextfield(id);
    p.internalprint(x, y, text, 0xFFFFFF, 1.0, font, lumenkit::Text::CENTER);
    p.draw();
}

// Rounds halves up, so the lifted card changes midway through a glide: 1.4 gives card 1, 1.5 gives
// card 2.
std::size_t nearest() {
    return static_cast<std::size_t>(std::floor(ViewParty::state().actualscrollposition + 0.5));
}

} // namespace

ViewParty::State& ViewParty::state() {
    static State s;
    return s;
}

void ViewParty::open(const std::string& viewtype, const std::string& returnscene) {
    State& s = state();
    s.viewtype = viewtype;
    s.returnscene = returnscene;
    // Other modes keep the offsets as they were, since reset doesn't touch them either.
    if (viewtype == "apple" || viewtype == "viewparty") s.deckyoffset = s.controlsyoffset = 0;
}

void ViewParty::reset() {
    // Sorted first, because screeninit builds previewcards in the order of cardlist.
    Party::sortcards();
    screeninit();
    state().actualscrollposition = state().targetscrollposition = 0;
}

void ViewParty::screeninit() {
    State& s = state();
    const auto floor = Dungeon::currentfloor();
    s.background =
        floor && floor->style ? Art::getanimateddungeonbackground(*floor->style) : nullptr;
    Art::initdisplayobjects();
    s.statusbar = std::make_shared<displayobjects::Statusbar>();
    // Emptied first, so that a second screeninit doesn't add the party twice; a null member gets
    // no preview.
    s.previewcards.clear();
    for (const auto& member : Party::state().cardlist)
        if (member) s.previewcards.push_back(Party::createpreviewequipment(member->name));
}

void ViewParty::heal() {
    auto& list = Party::state().cardlist;
    // The target is used, not the drawn position, and a negative one counts as card 0; the next
    // check also covers an empty party.
    const auto index = static_cast<std::size_t>(std::max(state().targetscrollposition, 0.0));
    if (index >= list.size()) return;
    auto& member = list[index];
    if (!member) return;
    audio::AudioControl::play("_heal");
    Game::removeandclearfog();
    // A member at 18 of 24 ends at min(28, 24) = 24.
    member->hp = std::min(member->hp + HEAL, member->maxhp);
    // The member in play, with or without "The " on either side.
    const std::string& played = Party::state().selectedplayer;
    // The player takes the member's new total instead of adding HEAL itself, so the two agree even
    // after the cap.
    if (const auto p = player(); p && (member->matches(played) || "The " + member->name == played))
        p->hp = member->hp;
    // drawheal wants exactly "apple", so this ends healing until the mode is set again, while
    // update still finds "apple" in it and keeps the title.
    state().viewtype = "apple_complete";
}

void ViewParty::drawbackground() {
    const State& s = state();
    if (s.background) s.background->updateanddraw(Screen::state().enabledisplay_backgrounds);
}

void ViewParty::drawcards() {
    const State& s = state();
    for (std::size_t i = 0; i < s.previewcards.size(); ++i) {
        auto& card = *s.previewcards[i];
        // At scroll position 1.25, card 1 is centred 240 left of the middle and card 2 is centred
        // 720 right of it.
        card.x = StageSize::current().widthmid - static_cast<int>(card.width * 0.5) +
                 (static_cast<double>(i) - s.actualscrollposition) * Carousel::SPACING;
        card.y =
            StageSize::current().heightmid + s.deckyoffset - static_cast<int>(card.height * 0.5);
        // The nearest card is raised by 192 only in plain "apple" mode; after the heal it drops
        // back to 48.
        if (i == nearest()) card.y -= s.viewtype == "apple" ? 192 : 48;
        const bool seen = lumenkit::Geom::inbox(card.x, card.y, -card.width, -card.height,
                                                StageSize::current().width + card.width,
                                                StageSize::current().height + card.height);
        if (seen && !lumenkit::Input::suppress())
            card.drawwithoutskills();
        else
            card.dispose();
    }
}

void ViewParty::drawheal() {
    const State& s = state();
    // The button waits until the glide ends exactly on its target, so it can't act on a card still
    // sliding in.
    if (s.viewtype != "apple" || s.targetscrollposition != s.actualscrollposition) return;
    const auto& list = Party::state().cardlist;
    const auto index = static_cast<std::size_t>(std::max(s.targetscrollposition, 0.0));
    if (index >= list.size() || !list[index]) return;
    Gui::moveto(StageSize::current().widthmid - ExtendedGui::state().halfbuttonwidth,
                StageSize::current().heightmid + 300 + s.deckyoffset + s.controlsyoffset);
    // At full health the button is only shown and its result isn't read, so the one heal isn't
    // spent for nothing.
    if (list[index]->hp == list[index]->maxhp) {
        displayobjects::Button& b = Art::getbutton("appleunavailable");
        b.unavailableshow("Heal", "At max health");
        b.draw();
    } else if (Art::getbutton().showanddraw("Heal")) {
        heal();
    }
}

void ViewParty::drawback() {
    Gui::moveto(2350, StageSize::current().height - 192);
    // The button is drawn before returnscene is tested; with the tests swapped it would vanish for
    // other return scenes.
    if (!Art::getbutton().showanddraw("Back") || state().returnscene != "dungeon") return;
    // The switch waits in the fade's completion, and fading in starts only after changescene has
    // returned.
    FadeControl::fadeout(FadeControl::completion([] {
        Game::endcombatmusic();
        changescene(Dungeon::reflection());
        FadeControl::fadein();
    }));
}

void ViewParty::update() {
    State& s = state();
    const auto& l = MyLocale::state();
    Screen::startupdate();
    drawbackground();
    const int size = static_cast<int>(Party::state().cardlist.size());
    if (size == 0) {
        print("viewpartyempty", StageSize::current().widthmid, StageSize::current().heightmid - 60,
              MyLocale::translate("Oh no! You've got no cards left!"), l.gamefont);
    } else {
        if (s.viewtype.find("viewparty") != std::string::npos)
            print("viewpartytitle", StageSize::current().widthmid, 120,
                  "[huge]" + MyLocale::translate("Party"), l.headerfont);
        else if (s.viewtype.find("apple") != std::string::npos)
            print("viewpartytitle", StageSize::current().widthmid, 120,
                  "[110%]" + MyLocale::translate("Select a teammate to restore [heart]10 health"),
                  l.gamefont);
        drawcards();
        drawheal();
        // Tested after drawheal, so a heal made in this frame already hides the controls.
        if (s.viewtype.find("_complete") == std::string::npos)
            Carousel::navigate(s.actualscrollposition, s.targetscrollposition, size,
                               s.deckyoffset + s.controlsyoffset,
                               "Party {currentpartymember}/{totalpartysize}", "currentpartymember",
                               "totalpartysize");
    }
    if (s.statusbar && (s.viewtype == "viewparty" || s.viewtype.starts_with("apple")))
        s.statusbar->draw(player().get());
    drawback();
    Screen::endupdate();
    // Everything was drawn during the update, so the render step is opened and closed empty.
    Screen::startrender();
    Screen::endrender();
    if (lumenkit::Gfx::onwindowresized()) localresize();
}

void ViewParty::decompose() {
    State& s = state();
    // The objects are taken down but stay in the state until screeninit replaces them.
    if (s.background) s.background->remove();
    Art::clearupdisplayobjects();
    for (const auto& card : s.previewcards) card->dispose();
    if (s.statusbar) s.statusbar->remove(player().get());
}

void ViewParty::changescene(const dyn::Class& next) {
    decompose();
    SceneSwitch::to(next);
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
