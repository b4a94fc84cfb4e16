// The ways out of a cutscene: a fade out, then the next screen and a fade in.
#include <set>

#include "audio/AudioControl.h"
#include "dyn/Class.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"
#include "elements/dungeon/Floor.h"
#include "elements/rewards/LevelProgress.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/saves/ProgressTracking.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/Errorstate.h"
#include "states/fight/LevelUpScreen.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using View = states::ViewCutscene;

// A static operation of a screen by name; a screen not built yet is told once.
void callscreen(const std::string& screen, const std::string& operation) {
    static std::set<std::string> told;
    const dyn::Class* cls = dyn::Registry::global().find(screen, dyn::Access::Host);
    const dyn::Value f = cls ? cls->getStatic(operation, dyn::Access::Host) : dyn::Value();
    if (f.isFunction()) {
        f.asFunction().call({});
        return;
    }
    if (told.insert(screen + "." + operation).second)
        kit::log::Log::warning(screen + "." + operation + " is not available");
}

// In test mode a cutscene that would enter a run goes back to the title; true then.
bool lefttesting() {
    auto& view = View::state();
    if (!view.cutscenetestmode) return false;
    view.cutscenetestmode = false;
    View::changescene("states.Title");
    return true;
}

void togame() {
    if (lefttesting()) return;
    if (!elements::LevelProgress::state().initialchoices.empty()) {
        View::changescene("states.LevelUpScreen");
        callscreen("states.LevelUpScreen", "showinitialoptions");
        return;
    }
    View::changescene("states.Dungeon");
}

void togamefromcutscene() {
    if (lefttesting()) return;
    const auto& floors = states::Dungeon::state().floor;
    if (floors.empty() || !floors.front()) {
        // A cutscene that enters a run before its dungeon exists cannot go on.
        states::Errorstate::report({"Error! This cutscene starts a run that has no dungeon.", "",
                                    "The game can't continue, so we're returning to the title "
                                    "screen."});
        return;
    }
    const auto& floor = *floors.front();
    audio::AudioControl::play("stopallmusic");
    audio::AudioControl::play(states::Dungeon::getatmosphereeventname(
        floor.style ? static_cast<std::int32_t>(*floor.style) : 0));
    audio::AudioControl::play(floor.theme);
    View::changescene("states.Dungeon");
}

void tofinale() {
    if (!lefttesting()) View::changescene("states.FinaleCharacterSelection");
}

void totitle() { View::changescene("states.Title"); }

void tocompletion() {
    if (lefttesting()) return;
    ProgressTracking::episodecompletechecks();
    if (!ProgressTracking::state().endgamereport.empty()) {
        View::changescene("states.GameComplete");
        callscreen("states.GameComplete", "newopengamecomplete");
        return;
    }
    audio::AudioControl::play("music_characterselect");
    View::changescene("states.CharacterSelect");
}

void tocredits() { callscreen("states.Credits", "fancyversion"); }

} // namespace

// A fade under way keeps the first way out asked for; a screen held black is covered
// already, and dropping the way out there would leave the player on it for good.
void CutsceneFunctions::transition(void (*completion)()) {
    const int mode = FadeControl::state().fademode;
    if (mode != FadeControl::NONE && mode != FadeControl::BLACK) return;
    FadeControl::fadeout(FadeControl::completion([completion] {
        completion();
        FadeControl::fadein();
    }));
    if (mode == FadeControl::BLACK) FadeControl::startcovered();
}

void CutsceneFunctions::startgame() { transition(&togame); }
void CutsceneFunctions::startgamefromcutscene() { transition(&togamefromcutscene); }
void CutsceneFunctions::startfinaleepisode() { transition(&tofinale); }
void CutsceneFunctions::returntotitle() { transition(&totitle); }
void CutsceneFunctions::gamecompletefromcutscene() { transition(&tocompletion); }
void CutsceneFunctions::endingcredits() { transition(&tocredits); }
