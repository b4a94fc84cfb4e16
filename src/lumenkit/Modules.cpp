#include "lumenkit/Modules.h"

#include <algorithm>

#include <SDL2/SDL_video.h>

#include "kit/app/Window.h"
#include "lumenkit/Core.h"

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
#include "lumenkitaddons/Easing.h"
#include "lumenkitaddons/Lerp.h"

namespace lumenkit {

void Modules::registerclasses() {
    Core::reflection();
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
    lumenkitaddons::Easing::reflection();
    lumenkitaddons::Lerp::reflection();
}

void Modules::startinput() {
    registerclasses();
    Random::set_seed(static_cast<std::int32_t>(0));
    Input::init(Core::state().stage);
    Mouse::init(Core::state().stage);
    Data::initassets();
}

void Modules::updateinput(bool firstupdate) {
    Mouse::update(Mouse::pointerx(), Mouse::pointery(), firstupdate);
    Input::update();
}

void Modules::mapscreen(double viewx, double viewy, double vieww, double viewh, int screenwidth,
                        int screenheight) {
    ScreenMapping m;
    if (auto* w = Core::get_window()) {
        m.windowWidth = w->width();
        m.windowHeight = w->height();
        m.drawableWidth = w->drawableWidth();
        m.drawableHeight = w->drawableHeight();
    } else {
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

void Modules::displaysize(int& width, int& height) {
    auto* w = Core::get_window();
    if (w == nullptr) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w->native())), &mode) ==
        0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = w->drawableWidth();
        height = w->drawableHeight();
    }
}

bool Modules::displayfullscreen() {
    auto* w = Core::get_window();
    return w != nullptr && w->fullscreen();
}

void Modules::setdisplayfullscreen(bool on) {
    if (auto* w = Core::get_window()) w->setFullscreen(on);
}

} // namespace lumenkit
