/*
 * Shows the prompt for a run still in progress and carries out the answer. screeninit builds the
 * backdrop and the info box from the saved record, and update draws both with two buttons. A
 * button only starts a fade out; continuerun or newgame runs as the fade's completion, switches
 * screens and fades back in. decompose takes down what screeninit made.
 */
#include "states/runsetup/DoYouWantToContinue.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/SavedataInfobox.h"
#include "dyn/ClassBuilder.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "kit/log/Log.h"
#include "lumenkit/Text.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

void leavefor(const std::string& name) {
    if (const dyn::Class* next = SceneSwitch::find(name))
        DoYouWantToContinue::changescene(*next);
    else
        kit::log::Log::trace("No screen " + name + " to go to");
    // Runs for an unknown screen too: the caller has faded out, and without this the stage would
    // stay black.
    FadeControl::fadein();
}

// The text is also the key of its text field, so two different questions on one frame get separate
// fields.
void question(double y, const std::string& text) {
    Art::gettextfield(text).drawtranslate(StageSize::current().widthmid, y, text, 0xFFFFFF, 1.0,
                                          MyLocale::state().gamefont, lumenkit::Text::CENTER);
}

} // namespace

void DoYouWantToContinue::screeninit() {
    Art::initdisplayobjects();
    State& s = state();
    // reset() comes through here as well, so whatever an earlier entry built is disposed before it
    // is made again.
    s.backdrop.dispose();
    s.backdrop.make();
    if (s.savedatainfobox) s.savedatainfobox->dispose();
    s.savedatainfobox = std::make_shared<displayobjects::SavedataInfobox>(
        dyn::Value::instance(Game::state().continuesave));
}

void DoYouWantToContinue::update() { frame(drawframe); }

void DoYouWantToContinue::drawframe() {
    State& s = state();
    s.backdrop.draw();
    const double mid = StageSize::current().widthmid, hmid = StageSize::current().heightmid;
    const double buttonx = mid - ExtendedGui::state().halfbuttonwidth;
    question(hmid - 600, "You have a game already in progress. Continue?");
    // The box starts half of (mid - 360) left of the middle: with a mid of 1920 that is 1920 - 780
    // = 1140.
    if (s.savedatainfobox) s.savedatainfobox->draw(mid - (mid - 360) / 2, hmid - 420);
    Gui::moveto(buttonx, hmid - 60);
    if (Art::getbutton().showanddraw("Continue", 0, "", true))
        FadeControl::fadeout(FadeControl::completion([] { continuerun(); }));
    question(hmid + 300, "Or start a new game:");
    Gui::moveto(buttonx, hmid + 450);
    if (Art::getbutton().showanddraw("New Game", 0, "", true))
        FadeControl::fadeout(FadeControl::completion(newgame));
}

bool DoYouWantToContinue::continuerun() {
    audio::AudioControl::play("stopallmusic");
    audio::AudioControl::play("selectcharacter");
    // Starting the run puts a new record in Game's continuesave; continuegame holds its own
    // pointer to this one meanwhile.
    const dyn::Value record = dyn::Value::instance(Game::state().continuesave);
    if (!Episodestate::continuegame(record)) {
        kit::log::Log::warning("The saved run cannot be restored; the prompt stays");
        FadeControl::fadein();
        return false;
    }
    leavefor("states.Dungeon");
    return true;
}

void DoYouWantToContinue::newgame() {
    if (Game::state().continuesave) Savedata::deletesave(SAVESLOT);
    audio::AudioControl::play("music_characterselect");
    leavefor("states.CharacterSelect");
}

void DoYouWantToContinue::decompose() {
    State& s = state();
    Art::clearupdisplayobjects();
    s.backdrop.dispose();
    if (s.savedatainfobox) s.savedatainfobox->dispose();
    // With the pointer empty, drawframe skips the box until screeninit makes another.
    s.savedatainfobox.reset();
}

const dyn::Class& DoYouWantToContinue::reflection() {
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<DoYouWantToContinue>("states.DoYouWantToContinue"))
            .staticMethod("continuerun", [] { return continuerun(); })
            .staticMethod("newgame", [] { newgame(); })
            .build();
    return cls;
}

} // namespace states
