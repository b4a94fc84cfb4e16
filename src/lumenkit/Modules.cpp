#include "lumenkit/Modules.h"

#include <algorithm>

#include <SDL2/SDL_video.h>

#include "kit/app/Window.h"
#include "lumenkit/Core.h"

#if __has_include("lumenkit/Random.h")
#include "lumenkit/Random.h"
#define LUMENKIT_HAS_RANDOM 1
#endif
#if __has_include("lumenkit/Data.h")
#include "lumenkit/Data.h"
#define LUMENKIT_HAS_DATA 1
#endif
#if __has_include("lumenkit/Input.h") && __has_include("lumenkit/Mouse.h")
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#define LUMENKIT_HAS_INPUT 1
#endif

namespace lumenkit {

void Modules::startinput() {
#ifdef LUMENKIT_HAS_RANDOM
    Random::set_seed(static_cast<std::int32_t>(0));
#endif
#ifdef LUMENKIT_HAS_INPUT
    Input::init(Core::state().stage);
    Mouse::init(Core::state().stage);
#endif
#ifdef LUMENKIT_HAS_DATA
    Data::initassets();
#endif
}

void Modules::updateinput([[maybe_unused]] bool firstupdate) {
#ifdef LUMENKIT_HAS_INPUT
    Mouse::update(Mouse::pointerx(), Mouse::pointery(), firstupdate);
    Input::update();
#endif
}

void Modules::setframerate(int) {
    // The frame driver paces itself by the window's vsync; the rate is only recorded.
}

void Modules::mapscreen([[maybe_unused]] double viewx, [[maybe_unused]] double viewy,
                        [[maybe_unused]] double vieww, [[maybe_unused]] double viewh,
                        [[maybe_unused]] int screenwidth, [[maybe_unused]] int screenheight) {
#ifdef LUMENKIT_HAS_INPUT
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
#endif
}

void Modules::displaysize(int& width, int& height) {
    auto* w = Core::get_window();
    if (w == nullptr) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w->native())), &mode) == 0) {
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

}  // namespace lumenkit
