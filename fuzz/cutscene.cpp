// A fuzzed text as a cutscene script on the cutscene host, frame after frame, every speech
// box taken as read at once: every failure must reach the error screen's text, the host's
// step budget must end every frame and the stepped interpreter must never crash, trip a
// sanitizer or hang. What draws on the stage or leaves for another screen is bound to a
// function that does nothing: the target has no screen.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dyn/CycleCollector.h"
#include "dyn/Function.h"
#include "game/app/ScreenHooks.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/sim/FightSimulator.h"
#include "kit/log/Log.h"
#include "rmscript/ScriptRunner.h"

namespace {

// Frames one input may take; a script still running then is cancelled.
constexpr int kFrames = 240;

constexpr const char* kScreenNames[] = {"screenshake",
                                        "addbackground",
                                        "changebackground",
                                        "addsprite",
                                        "Actuate",
                                        "fadein",
                                        "fadeout",
                                        "impact",
                                        "Tutorial",
                                        "returntotitle",
                                        "startgame",
                                        "startgamefromcutscene",
                                        "endingcredits",
                                        "startfinaleepisode",
                                        "gamecompletefromcutscene"};

struct Host {
    dyn::Value nothing = dyn::HostFunction::make(
        "nothing", -1, [](std::span<const dyn::Value>) { return dyn::Value(); });
    Host() {
        kit::log::Log::setCallback([](std::string_view) {});
        FightSimulator::loaddata(ROLLMIRE_FUZZ_INSTALL);
        screenhooks::installAll();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host host;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& s = Cutscene::state();
    Cutscene::runstring(text);
    if (s.scriptrunner)
        for (const char* name : kScreenNames) s.scriptrunner->addvar(name, host.nothing);
    for (int frame = 0; frame < kFrames && s.loadedscript; ++frame) {
        CutsceneFunctions::cleanuptextboxes();
        s.scriptsleeptime = 0;
        Cutscene::resume();
        Cutscene::update();
    }
    Cutscene::cancel();
    s.scriptrunner = nullptr;
    dyn::CycleCollector::collect();
    return 0;
}
