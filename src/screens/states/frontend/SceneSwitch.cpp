/*
 * Gathers the steps front-end screens share: changing scene, closing a frame and reaching classes
 * by registered name. Lookups go through find, and toname passes its result on to the same exit
 * steps as to.
 */
#include "states/frontend/SceneSwitch.h"

#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/Registry.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Scene.h"

namespace states {

void SceneSwitch::to(const dyn::Class& next) {
    displayobjects::LumenkitTextField::clearcache();
    Screen::displaylistcheck();
    lumenkit::Scene::change(next);
}

// The update bracket is opened and closed empty, because all drawing happens in the render
// bracket.
void SceneSwitch::frame(const std::function<void()>& draw, void (*resize)()) {
    Screen::startupdate();
    Screen::endupdate();
    Screen::startrender();
    draw();
    Screen::endrender();
    fitwindow(resize);
}

// The caller must already have opened the update bracket with startupdate.
void SceneSwitch::closeframe(void (*resize)()) {
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
    fitwindow(resize);
}

void SceneSwitch::fitwindow(void (*resize)()) {
    if (lumenkit::Gfx::onwindowresized()) resize();
}

const dyn::Class* SceneSwitch::find(const std::string& name) {
    return dyn::Registry::global().find(name);
}

bool SceneSwitch::toname(const std::string& name) {
    const dyn::Class* next = find(name);
    if (!next) {
        kit::log::Log::trace("No screen " + name + " to go to");
        return false;
    }
    to(*next);
    return true;
}

// True means only that the class was found and the call made; the method's own result is not
// passed back.
bool SceneSwitch::call(const std::string& name, const std::string& method,
                       const std::vector<dyn::Value>& args) {
    const dyn::Class* cls = find(name);
    if (!cls) {
        kit::log::Log::trace("No " + name + " to call " + method + " on");
        return false;
    }
    lumenkit::Scene::callscenemethod(dyn::Value::ofClass(cls), method, &args);
    return true;
}

} // namespace states
