/*
 * Runs the screen where the player picks one of six heroes by pointing and clicking. Setup fills
 * several lists in the order of one seat table, so a single index finds a hero's seat, name,
 * sprite and plate. Each frame draws the dimmed background, then lets the current phase decide
 * whether the pointer still moves the choice. A click freezes the choice and starts a fade, and
 * only when that completes is the hero's name handed on and the confirmation shown. Setup must run
 * before the first update, which uses the background and the dimming box without checking them.
 */
#include "states/runsetup/FinaleCharacterSelection.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/GameDisplayView.h"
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

// The name does three jobs: lowercased it is the sprite's JSON file name, it is the key for
// translation, and it is the value stored as the selected player. Changing one therefore touches
// all three.
struct Seat {
    const char* name;
    double x, y;
};
// In hit-test order, which is also the line-up's order: the heroes' middles, one row on the
// boards between the side curtains as the line-up's picture stands them.
constexpr double ROW = 1512;
constexpr Seat SEATS[] = {{"Witch", 902, ROW},     {"Thief", 1313, ROW}, {"Warrior", 1724, ROW},
                          {"Inventor", 2135, ROW}, {"Robot", 2546, ROW}, {"Jester", 2957, ROW}};
// The name plates stand on the boards under the heroes' pools of light, one width for all
// (the longest name's), no wider than a seat, the names in one size (smaller where a long
// one needs it); the prompt under the title.
constexpr double PLATETOP = 1868, PLATEHEIGHT = 124, NAMEDROP = 12, PLATEPADDING = 44,
                 PLATEMAXWIDTH = 395, PROMPTY = 820;
// Largest first, since the fitting loop stops at the first size that fits and the first entry is
// also the reference for lowering smaller text.
constexpr const char* NAMESIZES[] = {"[170%]", "[150%]", "[135%]", "[120%]", "[110%]"};
// The title and its prompt stand over the heroes' heads, the ceiling's bulbs and lamps above
// them, where a dark band lay between the prompt and the heroes; the title large in the
// curtain's upper half, where it stood small under a bare one.
constexpr double TITLEY = 450;
// The chosen hero's plate stands in a gold rim LITRIM wide, plain beside the others.
constexpr double LITRIM = 12;
constexpr int LITGOLD = 0xF2C230;
constexpr std::int32_t HEROES = static_cast<std::int32_t>(std::size(SEATS));

// The atlas comes first because every sprite is loaded against it. Sprites are appended in
// charlist's order, which keeps their indices equal to the seats'.
void loadlineup(Selection::State& s) {
    s.lineup = Art::gettextureatlaspck(
        LINEUP + (Screen::state().use4kassets ? "pack_4k.pck" : "pack_1080.pck"));
    for (const std::string& name : s.charlist)
        s.characteroption.push_back(displayobjects::AnimatedAESprite::loadFromJSON(
            LINEUP + lumenkit::S::lowercase(name) + ".json", s.lineup, true));
}

// A negative selection turns into a huge unsigned index, so the one comparison rejects both ends
// and yields null, as it does when no sprites are loaded.
std::shared_ptr<displayobjects::AnimatedAESprite> lit() {
    const Selection::State& s = Selection::state();
    const auto i = static_cast<std::size_t>(s.characterselection);
    return i < s.characteroption.size() ? s.characteroption[i] : nullptr;
}

} // namespace

// Assigns in place, so the addresses of the fields bound in reflection stay valid.
void FinaleCharacterSelection::State::reset() { *this = State(); }

// Where two circles overlap the later seat wins, as the loop runs to the end. A point outside them
// all keeps the current choice, and the clamp holds the result within 0 to 5 even if the value
// passed in was not.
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
    // The lists are appended to below, so entering twice without clearing would give twelve names
    // and sprites for six seats.
    s.textboxes.clear();
    s.characteroption.clear();
    s.charlist.clear();
    for (const Seat& seat : SEATS) s.charlist.emplace_back(seat.name);
    loadlineup(s);
    // The far-off point touches no seat, so only the clamp acts on the starting guess, which is
    // the pointer's sixth of the stage. On a stage 3840 wide, x = 1500 gives 1500 / 640, or 2, the
    // Warrior; x = 3840 gives 6, held to 5.
    s.characterselection = hit(
        -1e9, -1e9, static_cast<std::int32_t>(screen.mousex / (StageSize::current().width / 6.0)));
    if (!s.background) s.background = std::make_shared<displayobjects::AnimatedBackground>();
    s.background->load(elements::FloorStyle::BOSS, elements::DungeonPlace::EQUIPMENT, true);
    s.alphabox = std::make_shared<displayobjects::FillRect>();
    s.nameplates.clear();
    for (std::size_t i = 0; i < s.charlist.size(); ++i)
        s.nameplates.push_back(GameDisplayView::createbackingpanel());
    if (!s.uioffset) s.uioffset = utils::Point::make(0, StageSize::current().heightmid);
    if (!s.playeroffset) s.playeroffset = utils::Point::make();
}

void FinaleCharacterSelection::drawlineup() {
    const auto hero = lit();
    // Only the chosen hero is advanced and drawn, the advance before endupdate and the drawing
    // between startrender and endrender.
    if (hero) hero->update();
    Screen::endupdate();
    Screen::startrender();
    if (hero) hero->draw();
    // The title stands on the dark stage: the lamps' gold reads there, the signs' red does not.
    Art::gettextfield().drawno_translate(StageSize::current().widthmid, TITLEY,
                                         "[400%]" + MyLocale::translate("Final Showdown") + "\n",
                                         lumenkit::Col::YELLOW, 1.0, MyLocale::state().headerfont,
                                         lumenkit::Text::CENTER);
    Art::gettextfield("finaleprompt")
        .drawno_translate(StageSize::current().widthmid, PROMPTY,
                          "[190%]" + MyLocale::translate("Choose your hero"), lumenkit::Col::WHITE,
                          1.0, MyLocale::state().headerfont, lumenkit::Text::CENTER);
    drawnameplates();
    Screen::endrender();
}

// Each hero's name on a framed plate, the lit one's in gold.
void FinaleCharacterSelection::drawnameplates() {
    State& s = state();
    const auto& font = MyLocale::state().headerfont;
    const char* size = NAMESIZES[std::size(NAMESIZES) - 1];
    double widest = 0;
    // All names are measured at each size, because the plates share one width. A widest name of
    // 320 needs 320 + 88 = 408 and moves on to the next size; 300 needs 388 and stops. If none
    // fits, the smallest size stays and the width is capped at 395, so the text eats into the
    // padding.
    for (const char* tried : NAMESIZES) {
        widest = 0;
        for (const Seat& seat : SEATS)
            widest = std::max<double>(widest,
                                      Symbol::width(tried + MyLocale::translate(seat.name), font));
        size = tried;
        if (widest + 2 * PLATEPADDING <= PLATEMAXWIDTH) break;
    }
    const double width = std::min(widest + 2 * PLATEPADDING, PLATEMAXWIDTH);
    // A smaller size's line sits as low as the largest's middle.
    const double drop = NAMEDROP + (Symbol::bounds(std::string(NAMESIZES[0]) + "Ag", font).height -
                                    Symbol::bounds(std::string(size) + "Ag", font).height) /
                                       2;
    for (std::size_t i = 0; i < s.nameplates.size() && i < std::size(SEATS); ++i) {
        const std::string name = size + MyLocale::translate(SEATS[i].name);
        const bool lit = static_cast<std::int32_t>(i) == s.characterselection;
        // Drawn before the plate, which then covers the middle and leaves the rim showing.
        if (lit)
            Art::getfillrect("finalelitplate")
                .show(SEATS[i].x - width / 2 - LITRIM, PLATETOP - LITRIM, width + 2 * LITRIM,
                      PLATEHEIGHT + 2 * LITRIM, LITGOLD, 1.0);
        auto& plate = *s.nameplates[i];
        plate.x = SEATS[i].x - width / 2;
        plate.y = PLATETOP;
        plate.set_width(width);
        plate.set_height(PLATEHEIGHT);
        plate.set_alpha(1.0);
        plate.draw();
        Art::gettextfield("finalename" + std::to_string(i))
            .drawno_translate(SEATS[i].x, PLATETOP + drop, name,
                              lit ? lumenkit::Col::YELLOW : lumenkit::Col::WHITE, 1.0, font,
                              lumenkit::Text::CENTER);
    }
}

void FinaleCharacterSelection::choose() {
    if (!lumenkit::Mouse::leftclick()) return;
    // Leaving CHOOSING at once stops later frames from moving the selection or taking a second
    // click, so the callback reads the hero that was clicked.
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
        // The hit test precedes the click test, so a click takes the hero under the pointer in
        // this same frame.
        s.characterselection = hit(screen.mousex, screen.mousey, s.characterselection);
        drawlineup();
        choose();
        break;
    case CHOSEN: drawlineup(); break;
    default: drawhero(); break;
    }
    fitwindow();
}

// Reloads nothing: it relies on the line-up still being loaded, and the earlier selection stands
// until the pointer touches another seat.
void FinaleCharacterSelection::changetoselectionscreen() {
    state().phase = CHOOSING;
    FadeControl::fadein();
}

// Sprites are disposed before the atlas they were loaded with. The background's pointer is kept,
// and screeninit loads into that same object again.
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
    for (const auto& plate : s.nameplates)
        if (plate) plate->dispose();
    s.nameplates.clear();
    if (s.playersprite) s.playersprite->dispose();
    s.playersprite.reset();
}

const dyn::Class& FinaleCharacterSelection::reflection() {
    // Built once, on the first call. The fields are bound by address to the shared state, so reads
    // and writes through reflection act on the live values, and the phase goes by the name "state"
    // there.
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
