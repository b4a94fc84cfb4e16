#include "displayobjects/cards/RobotCalculatePanel.h"

#include <algorithm>
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/data/Rules.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

// Near-black: the target's plate is white, and a mid grey on it read faint at the label's size.
constexpr int PLATETEXT = 0x24222E;
enum UnitFrame { EMPTY, ZONE, COUNTED, REACHED, JACKPOT, ERROR };
// Units this far apart or more carry every count; closer ones each fifth and the target's.
constexpr int LABELLEDPITCH = 50, LABELSTEP = 5;
// Units this far apart or more carry their counts in the display face at COUNTSIZE, digits 17
// pixels tall at 1280 x 720 inside their 23-pixel units; closer ones in the readable face.
constexpr int LARGEPITCH = 66;
constexpr double COUNTSIZE = 72;
// The readable face's top and the display face's stand this far over the middle of the unit
// their count is on.
constexpr int LABELRISE = 36, LARGERISE = 47;
// The target's plate's height, its label's top and its value's top below the plate's top:
// the label clear under the plate's rim, where it touched it.
constexpr double TARGETHEIGHT = 210, TARGETLABEL = 26, TARGETVALUE = 96;
// The units stand inside the bar's rim; the bar's foot this far under their span. The units'
// foot stands FOOT over the card's, the cursor's count plate outside the bar's left rim.
constexpr double TOPROOM = 45;
constexpr double UNITWIDTH = RobotCalculatePanel::BARWIDTH - 24,
                 BARHEIGHT = RobotCalculatePanel::UNITSPAN + 43 + TOPROOM, CURSORWIDTH = 150;
// The units' span reaches down close over the help: a nine-unit counter's rows stand 24
// pixels apart at 1280 x 720, where 23 pressed its large counts together; the column's round
// top stands TOPROOM over the top unit, the rim clear of its pill where it read as cutting it.
constexpr int FOOT = 300;
// The help's top over the card's foot, between the bar's foot and the button.
constexpr double HELPRISE = 242;

// Near-black on the light units (the jackpot zone's and the counted pink), white on the dark
// empty ones and the lit ones.
int labelcolour(int frame) {
    return frame == ZONE || frame == COUNTED ? PLATETEXT : lumenkit::Col::WHITE;
}

// The unit and text nudges that keep the bar's labels clear of the target line.
std::pair<int, int> nudges(int target) {
    switch (target) {
    case 21: return {0, -12};
    case 20: return {6, -12};
    case 19: return {-6, -12};
    case 18:
    case 17: return {0, -6};
    case 16:
    case 15:
    case 14: return {6, -6};
    case 13: return {0, 0};
    case 12:
    case 11: return {6, 0};
    default: return {6, 6};
    }
}

// The cursor's plate reaches under the bar's left rim.
double cursorleft(int barmiddle) {
    return barmiddle - RobotCalculatePanel::BARWIDTH / 2 + 12 - CURSORWIDTH;
}

std::string targetrange(const elements::Fighter& robot) {
    if (robot.roll_range == 0) return std::to_string(robot.roll_target);
    return std::to_string(robot.roll_target - robot.roll_range) + "-" +
           std::to_string(robot.roll_target);
}

void say(Print& p, double x, double y, const std::string& text, int colour,
         const Print::FontPtr& font) {
    p.internalprint(x, y, text, colour, 1.0, font, lumenkit::Text::CENTER);
    p.draw();
}

} // namespace

RobotCalculatePanel::RobotCalculatePanel() : RobotCardPanel(5, true) {}
RobotCalculatePanel::~RobotCalculatePanel() { RobotCalculatePanel::remove(); }

EquipmentPanel::Sprite RobotCalculatePanel::newunit() {
    auto u =
        framed({"ui/panels/robot/calculate_grayunit", "ui/panels/robot/calculate_lightgrayunit",
                "ui/panels/robot/calculate_red2unit", "ui/panels/robot/calculate_redunit",
                "ui/panels/robot/calculate_yellowunit", "ui/panels/robot/calculate_blackunit"});
    u->scale9grid(10, 8, 202, 47);
    return u;
}

void RobotCalculatePanel::buildface(Card&) {
    blindpanel = overlay("ui/panels/small_silence");
    blindtext = newprints(2);
    backgroundbar =
        framed({"ui/panels/robot/calculate_graybar", "ui/panels/robot/calculate_blackbar",
                "ui/panels/robot/calculate_yellowbar"});
    targetinfo = framed({"ui/panels/robot/calculate_target", "ui/panels/robot/calculate_jackpot"});
    // Narrowed from its round ends' inside, to stand clear of the bar within the card's rim.
    targetinfo->scale9grid(50, 40, 150, 70);
    targetinfo->set_width(TARGETWIDTH);
    targetinfo->set_height(TARGETHEIGHT);
    backgroundbar->set_width(BARWIDTH);
    backgroundbar->set_height(BARHEIGHT);
    cursorinfo = newunit();
    cursorinfo->set_width(CURSORWIDTH);
    calculatebutton = std::make_unique<Button>();
    calculatebutton_unavailable = std::make_unique<Button>();
    unit.clear();
    for (int i = 0; i < UNITS; ++i) {
        unit.push_back(newunit());
        unit.back()->set_width(UNITWIDTH);
    }
    unitlabels = newprints(UNITS);
    unitheight = unit.front()->get_height();
}

void RobotCalculatePanel::resizeunits(int h) {
    if (unitheight == h) return;
    for (auto& u : unit) u->set_height(h);
    unitheight = h;
}

void RobotCalculatePanel::paneldraw(Card& e, double px, double py, double) {
    drawpanelat(e, px, py, std::nullopt);
}

void RobotCalculatePanel::drawface(Card& e, double px, double py, const elements::Fighter* robot) {
    if (!robot) return;
    const Bar b = layout(e, px, *robot);
    resizeunits(b.pitch - 6);
    drawmarkers(*robot, b);
    drawbutton(e, *robot, b);
    drawhelp(e, b);
    backgroundbar->set_frame(robot->roll_error ? 1 : (robot->roll_jackpot == 1 ? 2 : 0));
    drawunits(*robot, b);
    drawtexts(*robot, b);
    drawblind(*robot, b, px, py);
}

// A target outside the bar's units is drawn as the nearest one the bar has.
RobotCalculatePanel::Bar RobotCalculatePanel::layout(const Card& e, double x,
                                                     const elements::Fighter& robot) {
    Bar b;
    b.target = std::clamp<int>(robot.roll_target, 1, UNITS);
    // The bar and the target's plate stand as one group over the card's middle.
    b.mid = static_cast<int>(x + e.width * 0.5);
    b.X = static_cast<int>(b.mid - BARSHIFT);
    const auto [m, t] = nudges(b.target);
    b.textnudge = t;
    b.pitch = static_cast<int>(UNITSPAN) / b.target;
    b.B = m + e.y + e.height;
    b.T = static_cast<int>(b.B - FOOT - 6 - b.target * b.pitch - 12);
    const int reached = static_cast<int>(robot.roll_barposition / 100);
    b.C = static_cast<int>(b.B - FOOT - b.pitch * reached);
    return b;
}

void RobotCalculatePanel::drawmarkers(const elements::Fighter& robot, const Bar& b) {
    // The column's rounded top stands clear over the target's unit: at a fixed top its rim
    // met the highest unit's pill and read as cutting it.
    at(*backgroundbar, b.X - BARWIDTH / 2, b.T - TOPROOM);
    backgroundbar->set_frame(0);
    at(*targetinfo, b.X + TARGETMID - TARGETWIDTH / 2, b.T);
    targetinfo->set_frame(robot.roll_jackpot >= 1 ? 1 : 0);
    targetinfo->draw();
    at(*cursorinfo, cursorleft(b.X), b.C);
    if (robot.roll_error) {
        cursorinfo->set_frame(ERROR);
        cursorinfo->set_height(targetinfo->get_height());
        cursorinfo->y -= 12;
    } else {
        cursorinfo->set_frame(robot.roll_jackpot >= 1 ? JACKPOT : REACHED);
        cursorinfo->set_height(unitheight);
    }
    if (robot.roll_barposition > 0)
        cursorinfo->draw();
    else
        cursorinfo->remove();
    backgroundbar->draw();
}

void RobotCalculatePanel::drawbutton(Card& e, const elements::Fighter& robot, const Bar& b) {
    Gui::moveto(b.mid - 0.5 * ExtendedGui::state().buttonwidth, e.y + e.height - 150);
    bool allowed = robot.roll_jackpot == 0 && !robot.roll_error;
    if (Rules::state().robot_nogoingback && robot.equipmentused > 0) allowed = false;
    if (!allowed) {
        calculatebutton_unavailable->unavailableshow("Calculate");
        calculatebutton_unavailable->draw();
        calculatebutton->detach();
        return;
    }
    if (calculatebutton->showanddraw("Calculate", e.equipmentcol, "", true)) {
        auto roll = std::make_shared<elements::Skill>("Robot Roll");
        if (!elements::Fight::state().preventfurtheractions) {
            roll->execute(Game::get_player(), Game::get_monster());
            Script::callechoscripts(Game::get_player(), "calculate");
        }
    }
    calculatebutton_unavailable->detach();
}

// What "Calculate" does, between the bar's foot and the button.
void RobotCalculatePanel::drawhelp(const Card& e, const Bar& b) {
    say(*robottextfield[4], b.mid, e.y + e.height - HELPRISE,
        MyLocale::translate("Roll a die into the counter."), lumenkit::Col::WHITE,
        MyLocale::state().readablefont);
}

void RobotCalculatePanel::drawunits(const elements::Fighter& robot, const Bar& b) {
    const int reached = static_cast<int>(robot.roll_barposition / 100);
    for (int J = 0; J < b.target; ++J) {
        const int n = J + 1;
        const bool zone = n >= robot.roll_target - robot.roll_range && n <= robot.roll_target;
        int frame = zone ? ZONE : EMPTY;
        if (robot.roll_error)
            frame = ERROR;
        else if (robot.roll_jackpot == 1 && J < robot.roll_total)
            frame = JACKPOT;
        else if (robot.roll_jackpot != 1 && J < reached)
            frame = REACHED;
        else if (robot.roll_jackpot != 1 && J < robot.roll_total)
            frame = COUNTED;
        LumenkitSprite& u = *unit[static_cast<std::size_t>(J)];
        u.set_frame(frame);
        at(u, b.X - UNITWIDTH / 2, b.B - FOOT - J * b.pitch - b.pitch);
        u.draw();
        drawunitlabel(J, frame, b);
    }
    for (int J = b.target; J < UNITS; ++J) unitlabels[static_cast<std::size_t>(J)]->remove();
}

void RobotCalculatePanel::drawunitlabel(int J, int frame, const Bar& b) {
    Print& label = *unitlabels[static_cast<std::size_t>(J)];
    const int n = J + 1;
    if (b.pitch < LABELLEDPITCH && n % LABELSTEP != 0 && n != b.target) {
        label.remove();
        return;
    }
    const double middle = b.B - FOOT - J * b.pitch - b.pitch * 0.5 - 3;
    const int rise = b.pitch < LARGEPITCH ? LABELRISE : LARGERISE;
    say(label, b.X, middle - rise, std::to_string(n), labelcolour(frame), unitfont(b.pitch));
}

const std::shared_ptr<LocaleFont>& RobotCalculatePanel::unitfont(int pitch) {
    const auto& locale = MyLocale::state();
    if (pitch < LARGEPITCH || !locale.labelfont) return locale.readablefont;
    // Grown once for each language's label face.
    if (!countface || countfacefrom != locale.labelfont->cachename) {
        countface = locale.labelfont->atleast(COUNTSIZE);
        countfacefrom = locale.labelfont->cachename;
    }
    return countface;
}

// The readable face: the small one is drawn 8 pixels tall on a 1280 x 720 window.
void RobotCalculatePanel::drawtexts(const elements::Fighter& robot, const Bar& b) {
    const auto& font = MyLocale::state().readablefont;
    const int colour = robot.roll_jackpot >= 1 ? lumenkit::Col::WHITE : PLATETEXT;
    const auto& locale = MyLocale::state();
    say(*robottextfield[0], b.X + TARGETMID, b.T + TARGETLABEL, MyLocale::translate("Target"),
        colour, locale.countfont);
    say(*robottextfield[1], b.X + TARGETMID, b.T + TARGETVALUE, targetrange(robot), colour,
        locale.labelfont);
    const double cursormid = cursorleft(b.X) + CURSORWIDTH / 2;
    if (robot.roll_error) {
        say(*robottextfield[3], cursormid, b.C - 24, MyLocale::translate("Error"),
            lumenkit::Col::WHITE, font);
        say(*robottextfield[2], cursormid, b.C + 48, std::to_string(robot.roll_realtotal),
            lumenkit::Col::WHITE, font);
    } else if (robot.roll_jackpot == 1 || robot.roll_barposition >= 100) {
        say(*robottextfield[2], cursormid, b.textnudge + b.C - 30,
            std::to_string(static_cast<int>(robot.roll_barposition / 100)), lumenkit::Col::WHITE,
            font);
    }
}

void RobotCalculatePanel::drawblind(const elements::Fighter& robot, const Bar& b, double x,
                                    double y) {
    if (!robot.hasstatus("robotblinded") || robot.roll_jackpot == 1) return;
    at(*blindpanel, x + 30, y + 30);
    blindpanel->set_width(panelimage->get_width() - 60);
    blindpanel->set_height(panelimage->get_height() - 240 - 60);
    blindpanel->draw();
    say(*blindtext[0], b.mid, y + 360, MyLocale::translate("Blind"), lumenkit::Col::WHITE,
        MyLocale::state().headerfont);
    const std::string second = robot.roll_error
                                   ? MyLocale::translate("Error")
                                   : MyLocale::translate("Target") + ": " + targetrange(robot);
    say(*blindtext[1], b.mid, y + 450, MyLocale::translate(second), lumenkit::Col::WHITE,
        MyLocale::state().readablefont);
}

void RobotCalculatePanel::remove() {
    if (created) {
        calculatebutton->remove();
        calculatebutton_unavailable->remove();
        for (Sprite* s : {&backgroundbar, &targetinfo, &cursorinfo, &blindpanel})
            if (*s) (*s)->remove();
        takedown(blindtext);
        takedown(unitlabels);
        for (auto& u : unit) u->remove();
        unit.clear();
        unitheight = -1;
    }
    RobotCardPanel::remove();
}

const dyn::Class& RobotCalculatePanel::reflection() {
    using T = RobotCalculatePanel;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.RobotCalculatePanel", &EquipmentPanel::reflection())
            .constructor<>()
            .field("unitheight", &T::unitheight)
            .method("resizeunits", &T::resizeunits)
            .method("remove", &T::remove)
            .build();
    return cls;
}

} // namespace displayobjects
