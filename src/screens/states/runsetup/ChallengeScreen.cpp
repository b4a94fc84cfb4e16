#include "states/runsetup/ChallengeScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/ChallengeTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "dyn/Dict.h"
#include "game/locale/LineFit.h"
#include "game/locale/Symbol.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "states/runsetup/ChallengeButton.h"
#include "states/frontend/SceneSwitch.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

using Tooltips = displayobjects::TooltipManager;
constexpr double W = 3840, H = 2160, MIDX = 1920, MIDY = 1080;
// The selected challenge's panel, across the stage above the strip: its condition on top,
// below it what collecting it brings and how many are done. CONDITIONH is the condition's band.
// It spans the bunting above it, clear of the Back button, and stands a little below the
// bunting; its condition's band is no taller than two lines need, its reward one line. Its
// foot stands high enough that a card's tooltip, hanging from the raised card, keeps a clear
// band of stage between them.
constexpr double PANELX = 760, PANELY = 375, PANELW = W - 2 * PANELX, PANELH = 770,
                 CONDITIONH = 330, REWARDY = 300, REWARDLINE = 96, LINE = 72;
// The condition's band starts this far inside the panel's rim: at its top the heading pressed
// against the rim.
constexpr double TITLEDROP = 36;
constexpr double RAISE = ChallengeButton::RAISE;
// Under the reward, the line that says a challenge is not yet done or the button that collects
// a done one, and the panel's foot with the tally of those done.
constexpr double STATUSY = 532, FOOTH = 92;
constexpr int STATUSINK = 0xC9BFE0;
// A revealed enemy and its facts side by side on the open stage, between the curtains that
// hid the enemy and the sheet's title at the stage's far edges. The enemy stands on a plinth
// whose foot stands on the stage's floor behind the cards, where it floated over it; its facts
// beside it, their centre at FACTSY;
// the pair stands in the stage's middle, where left of it they left a bare strip by the curtain.
constexpr double GROUPSHIFT = 195, MONSTERX = MIDX / 2 - 390 + GROUPSHIFT, MONSTERY = MIDY - 309,
                 FACTSX = MIDX - 350 + GROUPSHIFT, FACTSY = MIDY + 90;
// The plinth: its middle under the enemy, its width, its top under the enemy's feet (the
// enemy's own shadow lies on it) and its foot on the line where the back wall meets the floor.
constexpr double PLINTHMID = MONSTERX + 560, PLINTHW = 660, PLINTHTOP = MIDY + 75,
                 PLINTHFOOT = 1700;
// The facts sheet is as wide as its longest line needs, between a least and a most width,
// centred where the widest one stands; its name tab as wide as the sheet and on its top.
constexpr double FACTSW = 1464, FACTSMINW = 840, FACTSPAD = 96, TABH = 180, TABPAD = 240;
// A fact's heading in the display face at a size read 14 pixels or more, and the rows.
constexpr const char* FACTHEADSIZE = "[135%]";
constexpr double FACTHEADROW = 110, FACTROW = 90, FACTGAP = 60;
// The cards' slider under the strip, in its margin above the screen's foot, and the arrows
// beside the strip, their middle on the cards': the band above the cards is the tooltip's.
// A card's tooltip hangs from the card it tells of on a point TAILH tall
// whose tip stops short of the raised card's gold frame; its heading this size.
constexpr double SLIDERX = 360, SLIDERY = ChallengeScreen::CARDTOP + ChallengeButton::HEIGHT + 42,
                 ARROWH = 300,
                 ARROWY = ChallengeScreen::CARDTOP + (ChallengeButton::HEIGHT - ARROWH) / 2,
                 TAILH = 42, TAILW = 132, TIPFOOT = ChallengeScreen::CARDTOP - RAISE - 18 - TAILH;
constexpr int TAILINK = 0x29243A;
constexpr const char* TIPHEADSIZE = "[130%]";

std::int32_t count() {
    return static_cast<std::int32_t>(ChallengeScreen::state().challengepanel.size());
}

void print(const std::string& id, double x, double y, const std::string& text,
           const std::shared_ptr<LocaleFont>& font, int align) {
    Art::gettextfield(id).drawno_translate(x, y, text, lumenkit::Col::WHITE, 1.0, font, align);
}

// The enemy's combat graphic where the screen shows it, lifted while it arrives.
void placemonster() {
    const ChallengeScreen::State& s = ChallengeScreen::state();
    if (!s.displaymonster || !s.displaymonster->graphic || !s.currentmonster) return;
    const auto& off = *s.currentmonster->imageoffset;
    const double x = MONSTERX + s.displaymonster->graphicxoff + off.x;
    const double y = MONSTERY + s.displaymonster->graphicyoff + off.y - s.monsterlift;
    if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(s.displaymonster->graphic.get()))
        a->x = x, a->y = y;
    else if (auto* l =
                 dynamic_cast<displayobjects::LumenkitSprite*>(s.displaymonster->graphic.get()))
        l->x = x, l->y = y;
}

// A stone plinth the revealed enemy stands on: a lit top and a moulded cap with a gold band,
// a body of staggered blocks of varied stone shaded under the cap and down its right side, a
// wider base and its shadow. It waits on the stage for the enemy to land.
struct Slab {
    double x, y, w, h;
    int colour;
    double alpha;
};

void drawslabs(const std::string& id, const std::vector<Slab>& slabs) {
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const Slab& p = slabs[i];
        Art::getfillrect(id + std::to_string(i)).show(p.x, p.y, p.w, p.h, p.colour, p.alpha);
    }
}

// The body's blocks: rows of them, every other row shifted half a block, each block its own
// stone under a lit top edge and a shaded foot, the mortar showing between.
std::vector<Slab> plinthblocks(double left, double top, double w, double h) {
    constexpr int STONES[] = {0x4E4568, 0x564D72, 0x484062, 0x524A6E, 0x4B4366};
    constexpr int MORTAR = 0x241F33;
    constexpr double BLOCKW = 190, JOINT = 8, BLOCKH = 95;
    std::vector<Slab> out = {{left, top, w, h, MORTAR, 1.0}};
    const int ROWS = std::max(1, static_cast<int>(std::lround(h / BLOCKH)));
    const double rowh = h / ROWS;
    int stone = 0;
    for (int row = 0; row < ROWS; ++row) {
        const double y = top + row * rowh + JOINT / 2, bh = rowh - JOINT;
        for (double x = left - (row % 2) * BLOCKW / 2; x < left + w; x += BLOCKW) {
            const double bx = std::max(x, left) + JOINT / 2,
                         bw = std::min(x + BLOCKW, left + w) - std::max(x, left) - JOINT;
            if (bw <= 0) continue;
            out.push_back({bx, y, bw, bh, STONES[stone++ % 5], 1.0});
            out.push_back({bx, y, bw, 6, lumenkit::Col::WHITE, 0.14});
            out.push_back({bx, y + bh - 8, bw, 8, lumenkit::Col::BLACK, 0.18});
        }
    }
    return out;
}

void drawplinth() {
    const double top = PLINTHTOP, left = PLINTHMID - PLINTHW / 2, foot = PLINTHFOOT;
    const double inset = 54, bodytop = top + 96, basetop = foot - 54;
    const std::vector<Slab> frame = {
        {left - 12, foot - 6, PLINTHW + 24, 18, lumenkit::Col::BLACK, 0.18},
        {left + 30, foot + 12, PLINTHW - 60, 9, lumenkit::Col::BLACK, 0.1},
        {left + 12, basetop, PLINTHW - 24, foot - basetop, 0x5A5076, 1.0},
        {left + 12, basetop, PLINTHW - 24, 6, 0x8278A2, 1.0},
        {left + 12, foot - 10, PLINTHW - 24, 10, lumenkit::Col::BLACK, 0.3},
    };
    drawslabs("plinthframe", frame);
    drawslabs("plinthblock",
              plinthblocks(left + inset, bodytop, PLINTHW - 2 * inset, basetop - bodytop));
    const std::vector<Slab> cap = {
        {left + inset, bodytop, PLINTHW - 2 * inset, 24, lumenkit::Col::BLACK, 0.35},
        {PLINTHMID + PLINTHW / 2 - inset - 96, bodytop, 96, basetop - bodytop, lumenkit::Col::BLACK,
         0.25},
        {left + inset, bodytop, 24, basetop - bodytop, lumenkit::Col::WHITE, 0.08},
        {left, top, PLINTHW, 36, 0x8E84AE, 1.0},
        {left, top, PLINTHW, 6, 0xB4AAD0, 1.0},
        {left, top + 36, PLINTHW, 44, 0x5E5482, 1.0},
        {left + PLINTHW - 120, top + 36, 120, 44, lumenkit::Col::BLACK, 0.2},
        {left, top + 80, PLINTHW, 16, 0xC9A24A, 1.0},
        {left, top + 80, PLINTHW, 4, 0xEED27A, 1.0},
    };
    drawslabs("plinthcap", cap);
}

void disposemonster() {
    auto& m = ChallengeScreen::state().displaymonster;
    if (m && m->graphic) m->graphic->remove();
    m.reset();
}

} // namespace

double ChallengeScreen::cardx(std::int32_t i, double scroll, std::int32_t n) {
    // An empty strip has no cards to spread: no division by its count.
    const double spread = n > 0 ? (W - 600) * scroll / n : 0;
    return (i - scroll) * CARDSTEP + 180 + spread;
}

double ChallengeScreen::stripshift(std::int32_t n) {
    if (n <= 0 || !allfit(n)) return 0;
    const double span = (n - 1) * CARDSTEP + ChallengeButton::WIDTH;
    return (W - span) / 2 - cardx(0, 0, n);
}

bool ChallengeScreen::allfit(std::int32_t n) {
    return n <= 0 || cardx(n - 1, 0, n) + ChallengeButton::WIDTH <= W - 180;
}

std::int32_t ChallengeScreen::scrollfor(std::int32_t s, std::int32_t n) {
    std::int32_t best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::int32_t j = 0; j < n; ++j) {
        const double d = std::abs(1188 - ((s - j) * CARDSTEP + 360 + (W - 600) * j / n));
        if (d < nearest) nearest = d, best = j;
    }
    return best;
}

void ChallengeScreen::reset() {
    screeninit();
    ProgressTracking::checkchallengestatus();
    State& s = state();
    s.challengetooltip.reset();
    s.currentmonsterindex = -1;
    s.actualscrollposition = s.targetscrollposition = 0;
    s.factsheetoffset = {};
    s.monsterlift = 0;
    changeenemy(0);
}

void ChallengeScreen::screeninit() {
    Art::initdisplayobjects();
    State& s = state();
    s.tooltipsset = false;
    s.background = displayobjects::AnimatedAESprite::loadFromJSON(
        std::string("data/graphics/cutscenes/intro/background_stage") + ".json",
        Art::gettextureatlaspck("data/graphics/cutscenes/intro/background_stage.pck"));
    // Right-aligned: the stage's right edge on the screen's.
    if (s.background) s.background->x = W - s.background->get_width();
    s.factsbacking = GameDisplayView::createbackingpanel();
    s.titlebacking = GameDisplayView::createbackingpanel("ui/panels/borderless_pink");
    s.challengepanel.clear();
    for (const auto& t : Gamedata::state().challengetemplates)
        s.challengepanel.push_back(std::make_shared<ChallengeButton>(t, count() + 1));
}

void ChallengeScreen::changeenemy(std::int32_t index) {
    State& s = state();
    if (index == s.currentmonsterindex || index < 0 || index >= count()) return;
    disposemonster();
    s.currentmonster = s.challengepanel[static_cast<std::size_t>(index)]->challenge;
    s.currentmonsterindex = index;
    try {
        s.displaymonster = elements::Fighter::make(s.currentmonster->name);
        Art::changemonster(*s.displaymonster);
    } catch (const dyn::Error& e) {
        kit::log::Log::trace("No fighter to show for the challenge: " + std::string(e.what()));
    }
    placemonster();
}

void ChallengeScreen::setcursorto(const std::string& challenge) {
    State& s = state();
    std::int32_t selected = -1;
    for (std::int32_t i = 0; i < count(); ++i)
        if (s.challengepanel[static_cast<std::size_t>(i)]->challenge->challenge == challenge) {
            selected = i;
            break;
        }
    if (selected != -1) changeenemy(selected);
    s.actualscrollposition = s.targetscrollposition = scrollfor(selected, count());
}

void ChallengeScreen::dounlockanimation() {
    State& s = state();
    const double seconds = 0.5 / BuildConfig::state().speed;
    static const auto key = std::make_shared<int>(0);
    kit::tween::Tweens::Spec spec;
    spec.seconds = seconds;
    spec.curve = &lumenkitaddons::Easing::easeOutCubic;
    s.monsterlift = H;
    s.factsheetoffset = {W, 0};
    kit::tween::Tweens::shared().to(
        key,
        {{"lift", [] { return state().monsterlift; }, [](double v) { state().monsterlift = v; }, 0},
         {"facts", [] { return state().factsheetoffset.x; },
          [](double v) { state().factsheetoffset.x = v; }, 0}},
        spec);
}

void ChallengeScreen::drawselected() {
    State& s = state();
    const auto& c = s.currentmonster;
    if (!c) return;
    if (c->unlocked && c->accepted) {
        drawplinth();
        return drawfacts(FACTSX + s.factsheetoffset.x, FACTSY + s.factsheetoffset.y);
    }
    // Solid under its text: the curtains' stripes ran through a see-through one. A completed
    // one keeps the game's dark panel, its heading gold, where a bright pink slab stood.
    GameDisplayView::showbackingpanel(*s.factsbacking, PANELX, PANELY, PANELW, PANELH);
    elements::Locked::showchallengecondition(PANELX, PANELY + TITLEDROP, PANELW,
                                             CONDITIONH - TITLEDROP * 2 / 3, c->challenge,
                                             c->unlocked);
    drawreward();
    // One not done says so in a line of its panel: a greyed button under it read as one
    // that could be pressed some other way.
    auto& status = Art::gettextfield("challengestatus");
    if (!c->unlocked)
        return status.drawno_translate(
            MIDX, PANELY + STATUSY, "[lock] " + MyLocale::translate("Not Yet Complete"), STATUSINK,
            1.0, MyLocale::state().notefont, lumenkit::Text::CENTER);
    status.remove();
    Gui::moveto(PANELX + PANELW / 2 - ExtendedGui::state().halfbuttonwidth, PANELY + STATUSY - 30);
    if (Art::getbutton("collect").showanddraw("Collect")) {
        c->accepted = true;
        Savedata::setflag("accepted_" + c->challenge);
        dounlockanimation();
    }
}

void ChallengeScreen::drawreward() {
    const MyLocale::State& l = MyLocale::state();
    const int ink = lumenkit::Col::WHITE, tally = 0xFFE36A;
    const auto write = [](const std::string& id, double y, const std::string& text, int colour,
                          const std::shared_ptr<LocaleFont>& font) {
        Art::gettextfield(id).drawno_translate(MIDX, y, text, colour, 1.0, font,
                                               lumenkit::Text::CENTER);
    };
    Art::getfillrect("challengerule")
        .show(PANELX + 150, PANELY + REWARDY - 24, PANELW - 300, 6, ink, 0.25);
    write("rewardheader", PANELY + REWARDY, MyLocale::translate("Reward"), ink, l.labelfont);
    const auto lines =
        LineFit::wrapped({MyLocale::translate("Collect it to reveal this enemy's card and facts.")},
                         PANELW - 160, l.readablefont);
    for (std::size_t i = 0; i < 3; ++i)
        write("rewardline" + std::to_string(i),
              PANELY + REWARDY + REWARDLINE + LINE * static_cast<double>(i),
              i < lines.size() ? lines[i] : "", ink, l.readablefont);
    std::int32_t done = 0;
    for (const auto& card : state().challengepanel) done += card->challenge->unlocked;
    dyn::Value counts = dyn::Value::object();
    counts.asDict().set("done", dyn::Value(done));
    counts.asDict().set("total", dyn::Value(count()));
    // The tally on the panel's darker foot, a band of its own under the reward.
    Art::getfillrect("challengetallyband")
        .show(PANELX + 24, PANELY + PANELH - FOOTH - 24, PANELW - 48, FOOTH, lumenkit::Col::BLACK,
              0.3);
    write("challengesdone", PANELY + PANELH - 24 - FOOTH + 22,
          MyLocale::variablestring(MyLocale::translate("Challenges complete: {done}/{total}"),
                                   counts),
          tally, l.readablefont);
}

void ChallengeScreen::drawchallengecards() {
    State& s = state();
    const double mx = Screen::state().mousex, my = Screen::state().mousey;
    const std::int32_t n = count();
    // A strip whose cards all stand on the screen has nothing to scroll: no arrows, no slider.
    if (allfit(n)) {
        s.actualscrollposition = s.targetscrollposition = 0;
        return;
    }
    for (auto [x, image, id, step] :
         {std::tuple{60.0, "combat/fleearrow", "previouscardbutton", -1},
          std::tuple{W - 240, "combat/endturnarrow", "nextcardbutton", 1}}) {
        const double y = ARROWY;
        const bool over = mx >= x - 100 && my >= y && mx < x + 270 && my < y + ARROWH &&
                          !lumenkit::Input::suppress();
        Art::getdrawimage(id).show(x, y, image, nullptr, over ? 1.0 : 0.7);
        if (over && lumenkit::Mouse::leftrepeatpressed(5))
            s.targetscrollposition = std::floor(s.targetscrollposition + step);
    }
    s.targetscrollposition = std::max(0.0, std::min(s.targetscrollposition, n - 1.0));
    Gui::moveto(SLIDERX, SLIDERY);
    const double before = s.actualscrollposition;
    s.actualscrollposition =
        Art::getgui("challengeslider")
            .gripslider(W - 720, 0, std::max(0, n - 1), s.actualscrollposition);
    if (s.actualscrollposition != before) {
        if (!lumenkit::Mouse::state().left.current)
            s.targetscrollposition = std::floor(s.actualscrollposition + 0.5);
        return;
    }
    const double stepnow = 10 * Game::state().deltatime, gap = s.targetscrollposition - before;
    s.actualscrollposition =
        std::abs(gap) <= stepnow ? s.targetscrollposition : before + (gap > 0 ? stepnow : -stepnow);
}

void ChallengeScreen::cardtooltip(std::int32_t hovered) {
    State& s = state();
    if (hovered == -1) {
        Tooltips::dispose();
        s.tooltipsset = false;
        s.challengetooltip.reset();
        return;
    }
    const auto& card = *s.challengepanel[static_cast<std::size_t>(hovered)];
    if (card.challenge != s.challengetooltip) Tooltips::dispose();
    s.challengetooltip = card.challenge;
    const std::string id = "challenge" + card.challenge->name;
    if (!Tooltips::hastooltip(id)) {
        // Its heading as large as the panel's, where it read 12 pixels tall.
        std::vector<std::string> lines = {
            std::string(TIPHEADSIZE) +
            MyLocale::translate(card.challenge->unlocked ? "Complete!" : "Challenge")};
        for (const auto& l : elements::Locked::getchallengetext(card.challenge->challenge))
            lines.push_back(l);
        Tooltips::addtooltip(id, lines, "challengedetails", MyLocale::state().legiblefont,
                             lumenkit::Col::WHITE, lumenkit::Text::CENTER);
        const auto& r = card.hotspot;
        Tooltips::updatehotspot(id, r.x, r.y, r.width, r.height);
        // Centred over the card it tells of, hanging from it in the band under the panel:
        // beside the card it covered its neighbours' names; standing free it read as a second
        // copy of the panel.
        Tooltips::setpositiontype(id, 1, r.x + r.width / 2, TIPFOOT, lumenkit::Text::CENTER,
                                  lumenkit::Text::BOTTOM);
    }
    s.tooltipsset = true;
}

void ChallengeScreen::drawtooltiptail(std::int32_t hovered) {
    // Rows narrowing down to the card: a point built of the few steps a 720-line window shows.
    constexpr int STEPS = 7;
    const bool shown = hovered != -1 && Tooltips::state().canshowtooltips;
    const double mid = shown ? [&] {
        const auto& r = state().challengepanel[static_cast<std::size_t>(hovered)]->hotspot;
        return r.x + r.width / 2;
    }()
                             : 0;
    for (int i = 0; i < STEPS; ++i) {
        auto& row = Art::getfillrect("challengetiptail" + std::to_string(i));
        if (!shown) {
            row.remove();
            continue;
        }
        const double w = TAILW * (STEPS - i) / STEPS, h = TAILH / STEPS;
        row.show(mid - w / 2, TIPFOOT - 6 + h * i, w, h + 6 * (i == 0), TAILINK);
    }
}

std::int32_t ChallengeScreen::drawcards() {
    State& s = state();
    const double mx = Screen::state().mousex, my = Screen::state().mousey;
    const std::int32_t n = count();
    std::int32_t hovered = -1;
    for (std::int32_t i = 0; i < n; ++i) {
        auto& card = *s.challengepanel[static_cast<std::size_t>(i)];
        const double x = cardx(i, s.actualscrollposition, n) + stripshift(n);
        const bool over = mx >= x && my >= CARDTOP && mx < x + ChallengeButton::WIDTH &&
                          my < CARDTOP + ChallengeButton::HEIGHT;
        if (over) {
            hovered = i;
            card.updatehotspot(x, CARDTOP, ChallengeButton::WIDTH, ChallengeButton::HEIGHT);
            if (lumenkit::Mouse::leftclick()) changeenemy(i);
        }
        const bool selected = i == s.currentmonsterindex;
        card.draw(x, CARDTOP - (selected ? RAISE : 0), over, selected);
    }
    cardtooltip(hovered);
    return hovered;
}

void ChallengeScreen::drawfacts(double x, double y) {
    const State& s = state();
    const MyLocale::State& l = MyLocale::state();
    struct Line {
        std::string id, text;
        double y;
        bool header;
    };
    std::vector<Line> lines;
    double r = 12;
    std::size_t texts = 0;
    for (std::size_t i = 0; i < s.currentmonster->facts.size(); ++i) {
        const auto& fact = *s.currentmonster->facts[i];
        lines.push_back({"factheader" + std::to_string(i),
                         FACTHEADSIZE + MyLocale::translate(fact.header) + ":[]", r, true});
        r += FACTHEADROW;
        for (const auto& t : Game::splittrimandtranslate(fact.text, "|")) {
            lines.push_back({"facttext" + std::to_string(texts++), t, r, false});
            r += FACTROW;
        }
        r += FACTGAP;
    }
    const std::string name = "[150%]" + MyLocale::translate(s.currentmonster->name) + "[]";
    double widest = Symbol::width(name, l.headerfont) + TABPAD - FACTSPAD;
    for (const auto& line : lines)
        widest =
            std::max(widest, Symbol::width(line.text, line.header ? l.headerfont : l.legiblefont));
    const double w = std::clamp(widest + FACTSPAD + 72, FACTSMINW, FACTSW);
    // The last fact's gap stays out of the sheet: under its last line it left a bare band.
    const double h = r - FACTGAP + 64, top = y - h / 2, left = x - 72 + (FACTSW - w) / 2;
    GameDisplayView::showbackingpanel(*s.factsbacking, left, top - 36, w, h);
    for (const auto& line : lines)
        print(line.id, left + 72, top + line.y, line.text,
              line.header ? l.headerfont : l.legiblefont, lumenkit::Text::LEFT);
    const double ty = top - 36 - TABH;
    GameDisplayView::showbackingpanel(*s.titlebacking, left, ty, w, TABH);
    print("facttitle", left + w / 2, ty, name, l.headerfont, lumenkit::Text::CENTER);
}

void ChallengeScreen::update() {
    Screen::startupdate();
    State& s = state();
    if (s.background) s.background->update();
    Screen::endupdate();
    Screen::startrender();
    if (!s.tooltipsset) Tooltips::dispose();
    if (s.background) s.background->draw();
    drawselected();
    drawchallengecards();
    const std::int32_t hovered = drawcards();
    const auto& c = s.currentmonster;
    if (c && c->unlocked && c->accepted && s.displaymonster && s.displaymonster->graphic) {
        placemonster();
        s.displaymonster->graphic->update();
        s.displaymonster->graphic->draw();
    }
    drawtooltiptail(hovered);
    Tooltips::draw();
    Gui::moveto(ExtendedGui::state().buttonwidth * 0.2, 120);
    if (Art::getbutton("back").showanddraw("Back")) gotocharacterselect();
    Screen::endrender();
}

void ChallengeScreen::gotocharacterselect() {
    FadeControl::fadeout(FadeControl::completion([] {
        audio::AudioControl::play("music_characterselect");
        if (const dyn::Class* next = SceneSwitch::find("states.CharacterSelect"))
            changescene(*next);
        FadeControl::fadein();
    }));
}

void ChallengeScreen::decompose() {
    Art::clearupdisplayobjects();
    State& s = state();
    if (s.background) s.background->dispose();
    s.background.reset();
    s.tooltipsset = false;
    Tooltips::dispose();
    for (auto* p : {&s.titlebacking, &s.factsbacking}) {
        if (*p) (*p)->dispose();
        p->reset();
    }
    for (const auto& card : s.challengepanel) card->dispose();
    s.challengepanel.clear();
    disposemonster();
}

const dyn::Class& ChallengeScreen::reflection() {
    State& s = state();
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<ChallengeScreen>("states.ChallengeScreen"))
            .staticField("currentmonsterindex", &s.currentmonsterindex)
            .staticField("actualscrollposition", &s.actualscrollposition)
            .staticField("targetscrollposition", &s.targetscrollposition)
            .staticMethod("changeenemy", &changeenemy)
            .staticMethod("setcursorto", &setcursorto)
            .build();
    return cls;
}

} // namespace states
