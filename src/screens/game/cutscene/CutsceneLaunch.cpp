/*
 * Turns the launch arguments into a cutscene or the warrior tutorial at start-up. start() takes
 * the first argument it knows, marks the launch as used in the shared state, loads the game data
 * and moves to the viewer's empty stage. A named cutscene then runs with the variables of
 * testvariables() and fades in, while the tutorial begins on a screen cut to black.
 */
#include "game/cutscene/CutsceneLaunch.h"

#include <utility>

#include "dyn/Dict.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/app/LaunchOptions.h"
#include "kit/app/Loading.h"
#include "states/frontend/SceneSwitch.h"
#include "states/viewers/ViewCutscene.h"

namespace {

void set(dyn::Value& record, const char* key, dyn::Value value) {
    record.asDict().set(key, std::move(value));
}

// The bare stage, without the test page a visit starts with.
void toviewer() {
    states::SceneSwitch::to(states::ViewCutscene::reflection());
    states::ViewCutscene::state().selectcutscene = false;
}

void playalone(const std::string& name) {
    toviewer();
    // Set before the run, so a way out the script takes at once already finds the test mode on.
    states::ViewCutscene::state().cutscenetestmode = true;
    Cutscene::run(name, CutsceneLaunch::testvariables(name));
    FadeControl::fadein();
}

} // namespace

bool CutsceneLaunch::start(const std::vector<std::string>& arguments) {
    using kit::app::LaunchOptions;
    bool& started = state().started;
    for (const std::string& a : arguments) {
        const bool cutscene = a.starts_with(LaunchOptions::CUTSCENE);
        if (!cutscene && a != LaunchOptions::TUTORIAL) continue;
        // The flag is raised before any loading, so a later call answers true here without
        // starting twice.
        if (std::exchange(started, true)) return true;
        Game::loadgamedata();
        // A load cut short still answers true: the option counts as used and nothing is played.
        if (kit::app::Loading::cutshort()) return true;
        if (cutscene) {
            playalone(a.substr(std::string_view(LaunchOptions::CUTSCENE).size()));
        } else {
            // The start-up fade in would refuse the start's fade out: the screen, black
            // until now, stays black over the empty stage instead.
            toviewer();
            FadeControl::cuttoblack();
            Tutorial::playwarriortutorial();
        }
        return true;
    }
    return false;
}

dyn::Value CutsceneLaunch::testvariables(const std::string& name) {
    dyn::Value line = dyn::Value::object(), vars = dyn::Value::object();
    set(line, "text", dyn::Value("Hello there"));
    set(line, "state", dyn::Value("normal"));
    const dyn::Value lines = dyn::Value::array({line});
    set(vars, "test", dyn::Value(true));
    // A name that begins with "episodecomplete_" gets the same single line before and after the
    // spin; a name of neither kind gets the test flag alone.
    if (name == "basicintro") {
        set(vars, "background", dyn::Value("equipment_gameshow"));
        set(vars, "messages", lines);
    } else if (name.starts_with("episodecomplete_")) {
        set(vars, "messages_beforespin", lines);
        set(vars, "messages_afterspin", lines);
    }
    return vars;
}
