/*
 * Passes the core's start-up, update and screen-size steps on to the single modules and keeps no
 * state itself. startinput hooks up the input modules, mapscreen gives the mouse its coordinate
 * mapping, and updateinput then reads the pointer through that mapping on each step.
 */
#include "lumenkit/Modules.h"

#include "kit/app/Window.h"

#include "lumenkit/Col.h"
#include "lumenkit/Convert.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Save.h"
#include "lumenkit/Scene.h"

namespace lumenkit {

void Modules::registerclasses() {
    // Called for the side effect of building and registering the class; the returned references
    // are not needed.
    Scene::reflection();
    Debug::reflection();
    Gfx::reflection();
    Data::reflection();
    Random::reflection();
    S::reflection();
    Save::reflection();
    Geom::reflection();
    Col::reflection();
    Convert::reflection();
}

void Modules::startinput(kit::display::Stage* stage) {
    registerclasses();
    Random::set_seed(static_cast<std::int32_t>(0));
    Input::init(stage);
    Mouse::init(stage);
    Data::initassets();
}

void Modules::updateinput(bool firstupdate) {
    // The position is asked for now, not taken from the last move event, so a mapping changed
    // since then already counts.
    Mouse::update(Mouse::pointerx(), Mouse::pointery(), firstupdate);
    Input::update();
}

void Modules::mapscreen(const kit::app::Window* w, double viewx, double viewy, double vieww,
                        double viewh, int screenwidth, int screenheight) {
    ScreenMapping m;
    if (w != nullptr) {
        m.windowWidth = w->width();
        m.windowHeight = w->height();
        m.drawableWidth = w->drawableWidth();
        m.drawableHeight = w->drawableHeight();
    } else {
        // The view offset is taken as an equal margin on both sides: viewx 10 and vieww 300 give a
        // window 320 wide. Window points and drawable pixels are the same here.
        m.windowWidth = m.drawableWidth = vieww + 2 * viewx;
        m.windowHeight = m.drawableHeight = viewh + 2 * viewy;
    }
    m.viewportX = viewx;
    m.viewportY = viewy;
    m.viewportWidth = vieww;
    m.viewportHeight = viewh;
    m.screenWidth = screenwidth;
    m.screenHeight = screenheight;
    Mouse::setmapping(m);
}

void Modules::displaysize(const kit::app::Window* w, int& width, int& height) {
    if (w != nullptr) w->desktopSize(width, height);
}

} // namespace lumenkit
