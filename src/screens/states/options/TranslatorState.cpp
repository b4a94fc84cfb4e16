/*
 * Runs a screen for checking game text, as a small state machine: update draws the backdrop and
 * then the page named by State::state. The main menu's buttons either fade out to another scene or
 * call viewenemies or viewitems, which fill equiplist, clear the old selection and switch page.
 * Both pages share list, which hands a click or arrow key to selectenemy or selectitem; the page
 * then draws the pick, an enemy held by Game or cards held in State. screeninit makes the backdrop
 * and decompose takes it down.
 */
#include "states/options/TranslatorState.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterView.h"
#include "elements/display/FighterWords.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using elements::Fighter;
// WHITE is a text colour; GREEN and GRAY are button styles, handed to showanddraw.
constexpr int WHITE = 0xFFFFFF, GREEN = 3, GRAY = 0;

std::shared_ptr<Fighter> monster() { return Game::monster(); }

void fadeoutthen(std::function<void()> steps) {
    FadeControl::fadeout(FadeControl::completion(std::move(steps)));
}

void leavefor(const dyn::Class* next) {
    // With no scene to go to, this one stays, and fading in again keeps the screen from being left
    // faded out.
    if (next) TranslatorState::changescene(*next);
    FadeControl::fadein();
}

void centred(double x, double y, const std::string& text, int col = WHITE) {
    Art::gettextfield(text).drawtranslate(x, y, text, col, 1.0, MyLocale::state().gamefont,
                                          lumenkit::Text::CENTER);
}

bool variant(const std::string& name) {
    // Names with these endings are kept off the item list; itempage makes the upgraded and
    // weakened cards from the plain name.
    return !name.empty() && (name.back() == '+' || name.back() == '-');
}

} // namespace

void TranslatorState::reset() {
    screeninit();
    state().state = "mainmenu";
}

void TranslatorState::screeninit() {
    Art::initdisplayobjects();
    state().backdrop.dispose();
    state().backdrop.make();
}

void TranslatorState::update() {
    State& s = state();
    Screen::startupdate();
    s.backdrop.draw();
    // The branch is chosen before the page runs, so a button that changes s.state shows its new
    // page on the next update.
    if (s.state == "mainmenu")
        mainmenu();
    else if (s.state == "enemies")
        enemypage();
    else if (s.state == "items")
        itempage();
    closeframe();
}

void TranslatorState::mainmenu() {
    const double mid = StageSize::current().widthmid,
                 x = mid - ExtendedGui::state().halfbuttonwidth;
    centred(mid, 60, "Translator Testing Mode");
    Gui::moveto(x, 600);
    if (Art::getbutton().showanddraw("Cutscene Test", GREEN))
        fadeoutthen([] {
            audio::AudioControl::play("stopallmusic");
            leavefor(SceneSwitch::find("states.ViewCutscene"));
        });
    Gui::moveto(x, 840);
    if (Art::getbutton().showanddraw("Play Tutorial", GREEN))
        fadeoutthen([] {
            decompose();
            // decompose has already taken this screen down, so if the tutorial does not start, the
            // way out is the title and not back to this menu.
            if (!Title::starttutorial()) leavefor(&Title::reflection());
        });
    Gui::moveto(x, 1080);
    if (Art::getbutton().showanddraw("View Enemies", GREEN)) viewenemies();
    Gui::moveto(x, 1320);
    if (Art::getbutton().showanddraw("View Items", GREEN)) viewitems();
    Gui::moveto(x, 1800);
    if (Art::getbutton().showanddraw("Back to Title", GRAY))
        fadeoutthen([] { leavefor(&Title::reflection()); });
}

void TranslatorState::viewenemies() {
    State& s = state();
    // A copy, so sorting it leaves the order in Gamedata alone.
    s.equiplist = Gamedata::state().fighterlist;
    std::sort(s.equiplist.begin(), s.equiplist.end());
    s.equipmentlistscrollbar = 0;
    s.selectedequipment.clear();
    Game::set_monster(nullptr);
    s.enemyspeaking_firstwords = s.enemyspeaking_lastwords = false;
    s.state = "enemies";
}

void TranslatorState::viewitems() {
    State& s = state();
    s.equiplist.clear();
    for (const auto& name : Gamedata::state().completeequipmentlist)
        if (!variant(name)) s.equiplist.push_back(name);
    std::sort(s.equiplist.begin(), s.equiplist.end());
    s.selectedequipment.clear();
    dropcard(s.selectedequip);
    dropcard(s.selectedequip_upgraded);
    dropcard(s.selectedequip_weakened);
    s.equipmentlistscrollbar = 0;
    s.state = "items";
}

// A card no longer shown leaves the screen with its widgets.
void TranslatorState::dropcard(Card& card) {
    if (card) card->dispose();
    card.reset();
}

std::string TranslatorState::arrowpick(int step) {
    const auto& l = state().equiplist;
    if (l.empty()) return "";
    const auto it = std::find(l.begin(), l.end(), state().selectedequipment);
    const int n = static_cast<int>(l.size());
    if (it == l.end()) return step < 0 ? l.back() : l.front();
    const int i = static_cast<int>(it - l.begin());
    // Adding n before the second % keeps the index from going negative: with 5 entries, up from 0
    // gives (-1 + 5) % 5 = 4, and down from 4 gives 5 % 5 = 0.
    return l[static_cast<std::size_t>(((i + step) % n + n) % n)];
}

double TranslatorState::scrolled(double position, int wheel) {
    const int n = static_cast<int>(state().equiplist.size());
    if (n <= ROWS) return 0;
    if (wheel > 0) position -= 1;
    if (wheel < 0) position += 1;
    // The furthest top row still fills the page: 40 entries in 30 rows stop at 10.
    return std::clamp(position, 0.0, static_cast<double>(n - ROWS));
}

void TranslatorState::list(bool enemies) {
    State& s = state();
    const auto& sc = Screen::state();
    auto& panel = Art::getfillrect("translatorpanel");
    panel.show(0, 0, LISTWIDTH, StageSize::current().height, lumenkit::Col::BLACK, 0.5);
    panel.draw();
    const int n = static_cast<int>(s.equiplist.size());
    if (n > ROWS) {
        s.equipmentlistscrollbar =
            scrolled(s.equipmentlistscrollbar, lumenkit::Mouse::mousewheel());
        Gui::moveto(LISTWIDTH, 0);
        s.equipmentlistscrollbar =
            Art::getgui("translatorscroll")
                .scrollbar(StageSize::current().height, 0, n - ROWS, s.equipmentlistscrollbar);
    }
    const std::string id = enemies ? "enemylist" : "equiplist";
    for (int row = 0; row < ROWS; ++row) {
        // The position can be fractional and the cast drops the fraction, so 2.7 puts entry 2 in
        // the top row.
        const int i = static_cast<int>(row + s.equipmentlistscrollbar);
        if (i < 0 || i >= n) continue;
        const std::string entry = s.equiplist[static_cast<std::size_t>(i)];
        const bool under =
            !lumenkit::Input::suppress() &&
            lumenkit::Geom::inbox(sc.mousex, sc.mousey, 0, row * ROWHEIGHT, 840, ROWHEIGHT);
        // This selects again on each call while the button is held, and follows the mouse over the
        // rows. Both select methods therefore keep the fighter or base card they have when the
        // name has not changed.
        if (under && lumenkit::Mouse::leftheld()) enemies ? selectenemy(entry) : selectitem(entry);
        const bool lit = under || entry == s.selectedequipment;
        Art::gettextfield(id + std::to_string(row))
            .drawtranslate(12, row * ROWHEIGHT - 24, entry, lit ? WHITE : 0xBBBBBB, 1.0,
                           MyLocale::state().gamefontsmall, lumenkit::Text::LEFT);
    }
    if (lumenkit::Input::delaypressed(lumenkit::Key::UP, 6)) {
        const std::string pick = arrowpick(-1);
        if (!pick.empty()) enemies ? selectenemy(pick) : selectitem(pick);
    } else if (lumenkit::Input::delaypressed(lumenkit::Key::DOWN, 6)) {
        const std::string pick = arrowpick(1);
        if (!pick.empty()) enemies ? selectenemy(pick, true) : selectitem(pick);
    }
}

void TranslatorState::selectenemy(const std::string& name, bool bykey) {
    state().selectedequipment = name;
    // The same enemy is kept as it is, with its graphic and any line it is speaking; making it
    // anew would start it over.
    if (const auto m = monster(); m && m->name == name) return;
    // The old monster is taken away first, so it is no longer in Game while the new one is made.
    // Should make return nothing, enemypage draws just the list and Back.
    Game::set_monster(nullptr);
    Game::set_monster(Fighter::make(name));
    if (bykey) Art::clearalltextboxes();
}

void TranslatorState::selectitem(const std::string& name) {
    State& s = state();
    s.selectedequipment = name;
    // The two other forms are dropped even for the same name: itempage makes them again and places
    // them beside wherever the base card now stands.
    dropcard(s.selectedequip_upgraded);
    dropcard(s.selectedequip_weakened);
    if (!s.selectedequip || s.selectedequip->name != name) {
        dropcard(s.selectedequip);
        s.selectedequip = elements::Equipment::makeorreport(name);
    }
    // With no card made, the entry stays selected in the list and itempage draws no card.
    if (!s.selectedequip) return;
    auto& card = *s.selectedequip;
    if (BuildConfig::state().show_upgradedandweakenedineditor) {
        card.x = StageSize::current().widthmid - card.width - 2;
        card.y = StageSize::current().heightmid - card.height - 2;
        return;
    }
    // Centred in the space right of the list: on a stage 3840 wide that space runs from 960 to
    // 3840, its middle is 2400, and a card 600 wide starts at 2100.
    card.x = static_cast<int>((StageSize::current().width - LISTWIDTH) * 0.5) + LISTWIDTH -
             static_cast<int>(card.width * 0.5);
    card.y = 1110 - static_cast<int>(card.height * 0.5);
}

std::vector<std::pair<std::string, std::string>> TranslatorState::speechlines(const Fighter& f) {
    const std::pair<const std::string*, std::pair<std::string, std::string>> all[] = {
        {&f.firstwords, {"First Words", "firstwords1"}},
        {&f.lastwords1, {"Last Words 1", "lastwords1"}},
        {&f.lastwords2, {"Last Words 2", "lastwords2"}},
        {&f.lastwords3, {"Last Words 3", "lastwords3"}},
        {&f.lastwords_endgame, {"End Game", "lastwords_endgame"}},
        {&f.lastwords_iftheywin, {"If they win", "lastwords_iftheywin"}},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [text, line] : all)
        if (!text->empty()) out.push_back(line);
    return out;
}

void TranslatorState::speak(Fighter& f, const std::string& key) {
    State& s = state();
    // The line being spoken is cleaned up before the new key and state 0 start the next one from
    // its beginning.
    f.cleanuplastwords();
    // This is the one key for first words; any other key is taken as last words, unchecked.
    if (key == "firstwords1") {
        s.enemyspeaking_firstwords = true;
        f.firstwords_selected = key;
        f.firstwordstate = 0;
        return;
    }
    s.enemyspeaking_lastwords = true;
    f.lastwords_selected = key;
    f.lastwordstate = 0;
}

void TranslatorState::enemypage() {
    State& s = state();
    list(true);
    if (const auto f = monster()) {
        // The graphic is made when a newly picked enemy is first drawn; without the test it would
        // be made again on each call.
        if (!f->graphic) Art::changemonster(*f);
        f->x = StageSize::current().widthmid - 400;
        f->y = 780;
        elements::FighterView::show(*f, 0, 0, 0);
        f->update();
        const double x = StageSize::current().widthmid + 540;
        if (f->hassuper) {
            centred(x, 1520, "Super " + f->name);
        } else {
            centred(x, 1520, f->name);
            Art::gettextfield("englishname")
                .drawno_translate(x, 1598, "English name: " + f->name, lumenkit::Col::GRAY, 1.0,
                                  MyLocale::state().gamefont, lumenkit::Text::CENTER);
        }
        double y = 120;
        // Lines the fighter lacks are not in the list, so the buttons close up: the first three
        // stand at 120, 300 and 480.
        for (const auto& [label, key] : speechlines(*f)) {
            Gui::moveto(StageSize::current().width - 1.2 * ExtendedGui::state().buttonwidth, y);
            if (Art::getbutton("speech" + key).showanddraw(label, GRAY)) speak(*f, key);
            y += 180;
        }
        if (s.enemyspeaking_firstwords || s.enemyspeaking_lastwords)
            elements::FighterWords::showfirstandlastwords(*f, lumenkit::Text::CENTER);
        // Lowering the flag once the line is done is what stops the drawing above, which goes on
        // while either flag is up.
        if (s.enemyspeaking_firstwords && f->firstwordscomplete()) {
            f->cleanuplastwords();
            s.enemyspeaking_firstwords = false;
        }
        if (s.enemyspeaking_lastwords && f->lastwordscomplete(f->lastwords_selected)) {
            f->cleanuplastwords();
            s.enemyspeaking_lastwords = false;
        }
    }
    backbutton(StageSize::current().widthmid - ExtendedGui::state().halfbuttonwidth + 540);
}

void TranslatorState::itempage() {
    State& s = state();
    list(false);
    backbutton(static_cast<int>((StageSize::current().width - LISTWIDTH) * 0.5) -
               ExtendedGui::state().halfbuttonwidth + LISTWIDTH);
    // Back is drawn before this return, so the page can be left with nothing selected.
    if (!s.selectedequip) return;
    auto& card = *s.selectedequip;
    card.draw();
    // Missing after each selectitem, and kept from then on. With a base card at 2100 and 600 wide,
    // this one stands at 1470 and the weakened one at 2730, which is 30 pixels past the base
    // card's right edge.
    if (!s.selectedequip_upgraded) {
        s.selectedequip_upgraded = elements::Equipment::makeorreport(card.name, true);
        if (s.selectedequip_upgraded) {
            s.selectedequip_upgraded->x = card.x - card.width - 30;
            s.selectedequip_upgraded->y = card.y;
        }
    }
    if (!s.selectedequip_weakened) {
        // A second card of the plain name is made for downgrade to work on, so that the base card
        // keeps its own form.
        s.selectedequip_weakened = elements::Equipment::makeorreport(card.name);
        if (s.selectedequip_weakened) {
            s.selectedequip_weakened->downgrade();
            s.selectedequip_weakened->x = card.x + card.width + 30;
            s.selectedequip_weakened->y = card.y;
        }
    }
    for (const auto& c : {s.selectedequip_upgraded, s.selectedequip_weakened})
        if (c) c->draw();
}

void TranslatorState::backbutton(double x) {
    Gui::moveto(x, 1800);
    if (!Art::getbutton("translatorback").showanddraw("Back", GRAY)) return;
    // Only the page and the name of the selection change here; the cards or the monster stay until
    // viewitems or viewenemies next opens its page.
    state().state = "mainmenu";
    state().selectedequipment.clear();
}

void TranslatorState::decompose() {
    Art::clearupdisplayobjects();
    state().backdrop.dispose();
}

const dyn::Class& TranslatorState::reflection() {
    State& s = state();
    // Built once, on the first call. The fields are bound by address, which still holds after
    // State::reset, since that assigns into the same object.
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<TranslatorState>("states.TranslatorState"))
            .staticField("state", &s.state)
            .staticField("selectedequipment", &s.selectedequipment)
            .build();
    return cls;
}

} // namespace states
