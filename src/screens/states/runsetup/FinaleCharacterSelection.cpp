#include "states/runsetup/FinaleCharacterSelection.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Selection = FinaleCharacterSelection;

const std::string LINEUP = "data/graphics/characterselect/endgame/";

struct Seat {
    const char* name;
    double x, y;
};
// In hit-test order, which is also the line-up's order.
constexpr Seat SEATS[] = {{"Witch", 455, 1825},     {"Thief", 990, 1598},  {"Warrior", 1570, 1598},
                          {"Inventor", 2200, 1598}, {"Robot", 2885, 1598}, {"Jester", 3370, 1825}};
constexpr std::int32_t HEROES = static_cast<std::int32_t>(std::size(SEATS));

void loadlineup(Selection::State& s) {
    s.lineup = Art::gettextureatlaspck(
        LINEUP + (Screen::state().use4kassets ? "pack_4k.pck" : "pack_1080.pck"));
    for (const std::string& name : s.charlist)
        s.characteroption.push_back(displayobjects::AnimatedAESprite::loadFromJSON(
            LINEUP + lumenkit::S::lowercase(name) + ".json", s.lineup, true));
}

std::shared_ptr<displayobjects::AnimatedAESprite> lit() {
    const Selection::State& s = Selection::state();
    const auto i = static_cast<std::size_t>(s.characterselection);
    return i < s.characteroption.size() ? s.characteroption[i] : nullptr;
}

} // namespace

void FinaleCharacterSelection::State::reset() { *this = State(); }

std::int32_t FinaleCharacterSelection::hit(double x, double y, std::int32_t current) {
    for (std::int32_t i = 0; i < HEROES; ++i)
        if (std::hypot(x - SEATS[i].x, y - SEATS[i].y) < RADIUS) current = i;
    return std::clamp(current, 0, HEROES - 1);
}

void FinaleCharacterSelection::reset() {
    screeninit();
    state().textboxprogress = 0;
    state().phase = CHOOSING;
}

void FinaleCharacterSelection::screeninit() {
    State& s = state();
    const auto& screen = Screen::state();
    Art::initdisplayobjects();
    s.textboxes.clear();
    s.characteroption.clear();
    s.charlist.clear();
    for (const Seat& seat : SEATS) s.charlist.emplace_back(seat.name);
    loadlineup(s);
    s.characterselection = hit(
        -1e9, -1e9, static_cast<std::int32_t>(screen.mousex / (StageSize::current().width / 6.0)));
    if (!s.background) s.background = std::make_shared<displayobjects::AnimatedBackground>();
    s.background->load(elements::FloorStyle::BOSS, elements::DungeonPlace::EQUIPMENT, true);
    s.alphabox = std::make_shared<displayobjects::FillRect>();
    if (!s.uioffset) s.uioffset = utils::Point::make(0, StageSize::current().heightmid);
    if (!s.playeroffset) s.playeroffset = utils::Point::make();
}

void FinaleCharacterSelection::drawlineup() {
    const auto hero = lit();
    if (hero) hero->update();
    Screen::endupdate();
    Screen::startrender();
    if (hero) hero->draw();
    // The title stands on the dark stage: the lamps' gold reads there, the signs' red does not.
    Art::gettextfield().drawno_translate(
        StageSize::current().widthmid, 100, "[300%]" + MyLocale::translate("Final Showdown") + "\n",
        lumenkit::Col::YELLOW, 1.0, MyLocale::state().headerfont, lumenkit::Text::CENTER);
    Screen::endrender();
}

void FinaleCharacterSelection::choose() {
    if (!lumenkit::Mouse::leftclick()) return;
    state().phase = CHOSEN;
    FadeControl::fadeout(FadeControl::completion([] {
        const State& s = state();
        elements::Monstermode::state().selectedplayer =
            s.charlist.at(static_cast<std::size_t>(s.characterselection));
        changetoconfirmationscreen();
        FadeControl::fadein();
    }));
}

void FinaleCharacterSelection::update() {
    State& s = state();
    const auto& screen = Screen::state();
    Screen::startupdate();
    s.background->update();
    s.background->draw();
    s.alphabox->show(0, 0, StageSize::current().width, StageSize::current().height, 0, 0.5);
    switch (s.phase) {
    case CHOOSING:
        s.characterselection = hit(screen.mousex, screen.mousey, s.characterselection);
        drawlineup();
        choose();
        break;
    case CHOSEN: drawlineup(); break;
    default: drawhero(); break;
    }
    fitwindow();
}

void FinaleCharacterSelection::changetoselectionscreen() {
    state().phase = CHOOSING;
    FadeControl::fadein();
}

void FinaleCharacterSelection::decompose() {
    State& s = state();
    Art::clearupdisplayobjects();
    for (const auto& box : s.textboxes) box->dispose();
    s.textboxes.clear();
    for (const auto& a : s.characteroption)
        if (a) a->dispose();
    s.characteroption.clear();
    if (s.lineup) s.lineup->dispose();
    s.lineup.reset();
    if (s.background) s.background->dispose();
    if (s.alphabox) s.alphabox->dispose();
    if (s.playersprite) s.playersprite->dispose();
    s.playersprite.reset();
}

const dyn::Class& FinaleCharacterSelection::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        return leavablelifecycle(
                   dyn::ClassBuilder<FinaleCharacterSelection>("states.FinaleCharacterSelection"))
            .staticMethod("changetoconfirmationscreen", &changetoconfirmationscreen)
            .staticMethod("changetoselectionscreen", &changetoselectionscreen)
            .staticField("characterselection", &s.characterselection)
            .staticField("textboxprogress", &s.textboxprogress)
            .staticField("state", &s.phase)
            .staticField("twidth", &s.twidth)
            .staticField("charlist", &s.charlist)
            .staticField("translatedwords", &s.translatedwords)
            .staticField("playeroffset", &s.playeroffset)
            .staticField("uioffset", &s.uioffset)
            .build();
    }();
    return cls;
}

} // namespace states
