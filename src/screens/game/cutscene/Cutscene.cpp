#include "game/cutscene/Cutscene.h"

#include <exception>
#include <utility>

#include "displayobjects/sprites/CutsceneSprite.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/Introduction.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Clock.h"
#include "kit/log/Log.h"
#include "rmscript/ScriptRunner.h"
#include "states/frontend/Errorstate.h"
#include "states/viewers/ViewCutscene.h"

void Cutscene::State::reset() { *this = State(); }

void Cutscene::init() {
    auto& s = state();
    s.scriptrunner = nullptr;
    s.loadedscript = s.runningscript = false;
    s.scriptsleeptime = 0;
    s.textboxes.clear();
    s.speakermap.clear();
    loadintroductions();
}

void Cutscene::begin(const std::string& name, const std::string& where) {
    auto& s = state();
    if (s.runningscript)
        kit::log::Log::trace("Warning: Script is already running. Stopping it first. (" + where +
                             ")");
    s.currentscriptname = name;
    s.scriptrunner = std::make_shared<rmscript::ScriptRunner>();
    // Each frame's step has the game scripts' budget: an endless loop is a script error,
    // not a stage that stays black.
    s.scriptrunner->interpreter().setBudget(Script::kStepBudget);
    // The screen that starts a cutscene has faded out; its boxes would wait unseen for
    // clicks and its way out would find the fade still on.
    s.uncover = FadeControl::state().fademode == FadeControl::BLACK;
    resetvariables();
}

void Cutscene::run(const std::string& name, const dyn::Value& variables) {
    auto& s = state();
    begin(name, "Cutscene.run");
    if (!variables.isNull()) s.scriptrunner->addvar("variables", variables);
    const std::string path = std::string(FOLDER) + name + ".txt";
    try {
        std::string text;
        const std::string problem = safename(name) ? readscript(path, text) : NOTFOUND;
        if (problem == NOTFOUND) throw IncludeError(problem + ": " + path);
        if (!problem.empty()) throw IncludeError(problem);
        s.activescript = process_script(text, path);
        s.scriptrunner->runscript(s.activescript);
    } catch (...) {
        reportfailure(std::current_exception());
        return;
    }
    s.loadedscript = true;
}

void Cutscene::runstring(const std::string& script) {
    auto& s = state();
    s.activescript = script;
    begin("internal", "Cutscene.runstring");
    try {
        s.scriptrunner->runscript(script);
    } catch (...) {
        reportfailure(std::current_exception());
        return;
    }
    s.loadedscript = true;
}

void Cutscene::update() {
    auto& s = state();
    if (!s.textboxes.empty()) {
        // A box may end the cutscene from its completion: walk a copy.
        const auto boxes = s.textboxes;
        for (const auto& box : boxes)
            if (!box->display()) s.scriptsleeptime = 0.01;
    }
    if (!s.loadedscript) return;
    s.runningscript = s.scriptrunner->isrunning();
    if (!s.runningscript) return;
    if (!s.paused && s.scriptsleeptime <= 0) step();
    if (s.scriptsleeptime > 0) s.scriptsleeptime -= Game::state().deltatime;
}

// A frame steps the script until something holds it (a box, a wait, the pause) or it ends:
// a statement a frame would leave an endless loop showing a still stage for ever. The
// frame's steps share the game scripts' budget, so such a loop is an error at once.
void Cutscene::step() {
    auto& s = state();
    const auto runner = s.scriptrunner; // a script may start another cutscene
    runner->interpreter().refillBudget();
    try {
        for (;;) {
            const std::size_t boxes = s.textboxes.size();
            runner->update(true);
            if (runner != s.scriptrunner || !runner->isrunning() || held(boxes)) break;
        }
    } catch (...) {
        reportfailure(std::current_exception());
        return;
    }
    if (runner != s.scriptrunner) return;
    uncoverstage();
    if (!runner->isrunning()) onfinish();
}

void Cutscene::uncoverstage() {
    if (!std::exchange(state().uncover, false)) return;
    if (FadeControl::state().fademode == FadeControl::BLACK) FadeControl::fadein();
}

bool Cutscene::held(std::size_t boxesbefore) {
    const auto& s = state();
    return s.paused || s.scriptsleeptime > 0 || s.scriptrunner->scriptdelay() > 0 ||
           s.scriptrunner->isstopping() || s.textboxes.size() != boxesbefore || !s.loadedscript;
}

void Cutscene::reportfailure(std::exception_ptr error) {
    auto& s = state();
    describe(error);
    s.loadedscript = s.runningscript = false;
    // The boxes of the failed script must not cover the error screen.
    CutsceneFunctions::cleanuptextboxes();
    states::Errorstate::report(
        {"Error! There's a problem with the script in this cutscene file:",
         "\"[yellow]" + std::string(FOLDER) + s.currentscriptname + ".txt[]\"", "",
         "The game can't continue, so we're returning to the title screen.",
         "(The game might be unstable now, so you should probably restart.)"});
}

void Cutscene::cancel() {
    auto& s = state();
    CutsceneFunctions::cleanuptextboxes();
    if (s.scriptrunner) s.scriptrunner->reset();
    s.loadedscript = s.runningscript = false;
}

void Cutscene::onfinish() {
    auto& s = state();
    s.loadedscript = s.runningscript = false;
}

void Cutscene::softdelay(double ms) {
    state().softdelaytime = static_cast<double>(kit::app::Clock::current().timerMs()) + ms;
}

void Cutscene::waitforsoftdelay() {
    const double left =
        state().softdelaytime - static_cast<double>(kit::app::Clock::current().timerMs());
    state().scriptsleeptime = left > 0 ? left / 1000 : 0;
}

void Cutscene::disposetextboxes() {
    auto& s = state();
    for (const auto& box : s.textboxes) box->dispose();
    s.textboxes.clear();
}

void Cutscene::changezizarava(const std::string& expression) {
    const std::string shown = expression == "normal" ? "talking" : "talking-" + expression;
    for (const auto& layer : states::ViewCutscene::state().sprites) {
        if (!layer) continue;
        const auto found = layer->find("zizarava_big");
        if (found != layer->end() && found->second) found->second->show(shown);
    }
}
