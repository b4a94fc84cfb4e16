/*
 * Draws two settings pages for changing saved progress in bulk. showprogress draws its buttons and
 * acts on a press in the same call, so an edit to Savedata and the episode records runs right
 * where its button is drawn. Its last button changes no progress: it sets showdebuginfo and zeroes
 * the scroll position. showprogresseditor places its two lists by that position, and
 * scrollprogress then takes in the wheel and the bar, so a scroll moves the lists on the next
 * call.
 */
#include "states/options/Settings.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "dyn/Dict.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/saves/Savedata.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "states/options/DebugSettings.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr double PROGRESSMAX = 60;

// Every tracked flag set straight in the flag map: what value each name takes.
template <class F>
void writeflags(F valueof) {
    for (const std::string& name : Savedata::getflaglist()) {
        const std::string value = valueof(name);
        // An empty result means the flag is left as it is, so a caller names only the flags it
        // wants to change.
        if (!value.empty()) Savedata::setflagvalue(name, value);
    }
}

void setrecord(const std::shared_ptr<elements::templates::EpisodeTemplate>& e, int win) {
    e->progress->set("win", dyn::Value(win));
    e->progress->set("loss", dyn::Value(0));
}

// A progress tool: the sound, the action, the flash (unless told otherwise).
bool tool(double y, const char* label, const char* second, bool flash = true) {
    const auto& g = ExtendedGui::state();
    Gui::moveto(StageSize::current().widthmid - g.halfbuttonwidth, StageSize::current().heightmid + y);
    if (!Art::getbutton(label).showanddraw(label, 0, second)) return false;
    // Here flash decides only the sound; the caller flashes the screen itself, once its action is
    // done.
    if (flash) audio::AudioControl::play("selectcharacter");
    return true;
}

} // namespace

void Settings::allbutchallenges() {
    Savedata::viewallcutscenes();
    Savedata::unlockallprogress();
    // Written after unlockallprogress, so that these values have the last word on their flags. A
    // name with "challenge" anywhere in it becomes false, the two named flags get their numbers,
    // and the rest keep what they had.
    writeflags([](const std::string& name) -> std::string {
        if (name == "jesterquest") return "7";
        if (name == "numberofgames") return "0";
        return name.find("challenge") != std::string::npos ? "false" : "";
    });
    Savedata::saveprogress();
}

void Settings::firstmilestone() {
    const auto& characters = Gamedata::state().charactertemplates;
    for (const auto& c : characters)
        for (const auto& e : c->episodes) {
            // back() needs at least one character, so episodes with no cutscene are passed over
            // first.
            if (e->cutscene.empty()) continue;
            // Only a cutscene whose name ends in 1 is marked, jester1 excepted; the others are
            // cleared, so the result does not depend on the flags set before.
            const bool first = e->cutscene.back() == '1' && e->cutscene != "jester1";
            if (first)
                Savedata::setflag("cutscene_" + e->cutscene);
            else
                Savedata::clearflag("cutscene_" + e->cutscene);
        }
    for (const auto& c : characters) {
        // Names are compared without case: the table spells them either way.
        std::string name = c->name;
        for (char& ch : name) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
        const bool locked = name == "jester" || name == "backstage";
        c->playedas = !locked;
        // Losses are zeroed for every episode. A win goes only to level 1 episodes, and only for
        // characters other than the two locked ones.
        for (const auto& e : c->episodes) setrecord(e, !locked && e->level == 1 ? 1 : 0);
    }
    // This one never returns an empty value, so every tracked flag is overwritten.
    writeflags([](const std::string& name) -> std::string {
        return name == "jesterquest" || name == "numberofgames" ? "0" : "false";
    });
    Savedata::saveprogress();
}

void Settings::showprogress() {
    auto& s = state();
    showbackground(0.8);
    showversioninfo();
    showtitle("Progress");
    displaymodebutton();
    if (tool(-360, "All but challenges",
             "(unlock everything except non-episode related challenges)")) {
        allbutchallenges();
        Screen::flasheffect();
    }
    if (tool(-120, "Unlock all", "(including challenges)")) {
        Savedata::viewallcutscenes();
        Savedata::unlockallprogress();
        Screen::flasheffect();
    }
    if (tool(120, "Reset Progress", "")) {
        Savedata::resetcutscenes();
        Savedata::resetprogress();
        Screen::flasheffect();
    }
    if (tool(360, "First Milestone", "(jump to: episodes available, jester still locked)")) {
        firstmilestone();
        Screen::flasheffect();
    }
    if (tool(600, "Progress Editor", "(work in progress)", false)) {
        s.showdebuginfo = "progress2";
        s.progressscrollposition = 0;
    }
    optionsbutton();
}

void Settings::scrollprogress() {
    auto& position = state().progressscrollposition;
    const int wheel = lumenkit::Mouse::state().mousewheel;
    if (wheel > 0)
        position -= 1;
    else if (wheel < 0)
        position += 1;
    // The wheel step is clamped before the bar gets it, and what the bar returns is the position
    // kept.
    position = std::clamp(position, 0.0, PROGRESSMAX);
    Gui::moveto(StageSize::current().width - 240, 360);
    position = Art::getgui().scrollbar(StageSize::current().height - 480, 0, PROGRESSMAX, position);
}

void Settings::showprogresseditor() {
    showbackground(0.8);
    showversioninfo();
    DebugSettings::progressionrows();
    // One unit of scroll is 120 pixels: position 2.5 gives 180 - 300 = -120, which puts the top of
    // the lists above the screen.
    const int y = static_cast<int>(180 - state().progressscrollposition * 120);
    DebugSettings::showcutscenelist(1560, y);
    DebugSettings::showflagslist(2400, y);
    scrollprogress();
    optionsbutton();
}

} // namespace states
