#include "states/viewers/Carousel.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/PlatedLine.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "game/state/StageSize.h"
#include "utils/RowGlide.h"

namespace states {

void Carousel::open(const std::string& mode, const std::string& back, bool fresh) {
    viewtype = mode;
    returnscene = back;
    if (fresh) deckyoffset = controlsyoffset = 0;
}

std::size_t Carousel::centred() const {
    return static_cast<std::size_t>(std::floor(actualscrollposition + 0.5));
}

double Carousel::view(std::size_t count) const {
    const double n = static_cast<double>(count);
    const double whole = std::floor(StageSize::current().width / SPACING);
    const double first = (whole - 1) / 2, last = n - 1 - first;
    if (last < first) return (n - 1) / 2;
    // An even number on the screen rests between two cards: the chosen one a step right of
    // the middle, so that the row's ends stand whole, not halved by the screen's edges.
    const double lead = std::fmod(whole, 2.0) == 0 ? 0.5 : 0.0;
    return std::min(std::max(actualscrollposition - lead, first), last);
}

double Carousel::offset(std::size_t i, std::size_t count) const {
    return (static_cast<double>(i) - view(count)) * SPACING;
}

double Carousel::chosenoffset(std::size_t count) const {
    return (actualscrollposition - view(count)) * SPACING;
}

void Carousel::markchosen(const elements::Equipment& e, std::size_t count) const {
    auto& frame = Art::getdrawbox("chosencardframe");
    if (count < 2 || lumenkit::Input::suppress()) {
        frame.remove();
        return;
    }
    // Tight on the card's rim: wider, it stood within 18 pixels of the screen's edge, where the
    // row's far end kept 30.
    constexpr double MARGIN = 6, THICKNESS = 12;
    constexpr int GOLD = 0xFFD84A;
    const double x = StageSize::current().widthmid + chosenoffset(count) - e.width / 2.0;
    const double old = lumenkit::Gfx::get_linethickness();
    lumenkit::Gfx::set_linethickness(THICKNESS);
    frame.show(x - MARGIN, e.y - MARGIN, e.width + 2 * MARGIN, e.height + 2 * MARGIN, GOLD);
    lumenkit::Gfx::set_linethickness(old);
    frame.draw();
}

bool Carousel::place(elements::Equipment& e, double lift) const {
    const StageSize& stage = StageSize::current();
    e.y = deckyoffset + stage.heightmid - TALLEST / 2 - ROWRISE - lift;
    const bool whole = e.x >= 0 && e.x + e.width <= stage.width;
    return e.x >= -e.width && e.x < stage.width && e.y >= -e.height && e.y < stage.height &&
           (whole || !atrest()) && !lumenkit::Input::suppress();
}

void Carousel::movetoservice(std::size_t count) const {
    Gui::moveto(StageSize::current().widthmid + chosenoffset(count) -
                    ExtendedGui::state().halfbuttonwidth,
                StageSize::current().heightmid + 300 + deckyoffset + controlsyoffset);
}

void Carousel::arrow(double x, double y, const char* image, const char* id, double& target,
                     double step) {
    const auto& screen = Screen::state();
    Gui::moveto(x, y);
    const bool hot = screen.mousex >= x - 100 && screen.mousex < x + 270 && screen.mousey >= y &&
                     screen.mousey < y + 300 && !lumenkit::Input::suppress();
    Art::getdrawimage(id).show(x, y, image, nullptr, hot ? 1.0 : 0.7);
    if (hot && lumenkit::Mouse::leftrepeatpressed(ARROWDELAY)) target = std::floor(target + step);
}

void Carousel::navigate(int count, const std::string& counter, const char* currentkey,
                        const char* totalkey) {
    if (viewtype.find("_complete") != std::string::npos) return;
    double& actual = actualscrollposition;
    double& target = targetscrollposition;
    const double offs = deckyoffset + controlsyoffset;
    const double n = count;
    dyn::Value vars = dyn::Value::object();
    vars.asDict().set(currentkey, dyn::Value(static_cast<int>(actual + 1)));
    vars.asDict().set(totalkey, dyn::Value(count));
    // On its plate under the slider's grip, where the bare line pressed against the groove.
    displayobjects::PlatedLine::show(
        "carouselcounter", StageSize::current().widthmid,
        StageSize::current().heightmid + COUNTERTOP + offs,
        "[big]" + MyLocale::variablestring(MyLocale::translate(counter), vars));
    // The arrows stand in the row's side margins, outside its first and last cards' columns.
    const double left = StageSize::current().widthmid - 1920 + 36;
    const double controls = StageSize::current().heightmid - CONTROLSRISE + offs;
    arrow(left, controls + 480, "combat/leftarrow", "previouscardbutton", target, -1);
    arrow(StageSize::current().width - 216, controls + 480, "combat/endturnarrow", "nextcardbutton",
          target, 1);
    target = std::min(std::max(target, 0.0), std::max(n - 1, 0.0));
    Gui::moveto(left + 324, controls + 522);
    actual = Art::getgui().gripslider(StageSize::current().width - 720, 0, n - 1, actual);
    if (Gui::changed()) {
        // While the slider is held the row follows it; let go, it settles on a card.
        if (!lumenkit::Mouse::leftheld()) target = std::floor(actual + 0.5);
        return;
    }
    actual = utils::RowGlide::step(actual, target, Game::state().deltatime);
}

} // namespace states
