// The cutscene checker page of the debug settings, which the cutscene viewer draws.
#include "states/options/DebugSettings.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "dyn/Reflect.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "kit/log/Log.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr const char* VIEWER = "states.ViewCutscene";

// The endings the viewer builds from the progress rather than running a script.
bool builtending(const std::string& id) {
    // The match is on the whole id, so "episodecomplete_special1" is not one of these and runs as
    // a script. An ending id left out here would be handed to Cutscene::run by playchecked instead
    // of to the viewer's playepisodeending.
    return id == "episodecomplete_jester" || id == "episodecomplete_zizaravaandjester" ||
           id == "episodecomplete_zizarava" || id == "episodecomplete_zizarava_postendgame";
}

// Writes a static field of the viewer class by name through reflection. A viewer class that lacks
// the field is left as it is, so the page does not depend on both switches being there.
void setviewer(const dyn::Class& viewer, const char* field, bool value) {
    const dyn::Value cls = dyn::Value::ofClass(&viewer);
    if (dyn::Reflect::has(cls, field)) dyn::Reflect::set(cls, field, dyn::Value(value));
}

} // namespace

const std::array<DebugSettings::CutsceneEntry, 37>& DebugSettings::cutscenes() {
    // The position in this table is the entry number that the buttons pass to playchecked, and it
    // also sets the order on the page. The count is part of the type, so adding a row means
    // changing it here and in the declaration.
    static const std::array<CutsceneEntry, 37> table = {{
        {"warrior1", "Warrior 1"},
        {"warrior2", "Warrior 2"},
        {"warrior3", "Warrior 3"},
        {"warrior_episodecomplete1", "Warrior Win"},
        {"thief1", "Thief 1"},
        {"thief2", "Thief 2"},
        {"thief3", "Thief 3"},
        {"thief_episodecomplete1", "Thief Win"},
        {"robot1", "Robot 1"},
        {"robot2", "Robot 2"},
        {"robot3", "Robot 3"},
        {"robot_episodecomplete1", "Robot Win"},
        {"inventor1", "Inventor 1"},
        {"inventor2", "Inventor 2"},
        {"inventor3", "Inventor 3"},
        {"inventor_episodecomplete1", "Inventor Win"},
        {"witch1", "Witch 1"},
        {"witch2", "Witch 2"},
        {"witch3", "Witch 3"},
        {"witch_episodecomplete1", "Witch Win"},
        {"jester1", "Jester 1"},
        {"jester2", "Jester 2"},
        {"jester3", "Jester 3"},
        {"jester_episodecomplete1", "Jester Win"},
        {"episodecomplete_special1", "Jester Joins"},
        {"episodecomplete_special2", "Special Guest 1"},
        {"episodecomplete_special3", "Special Guest 2"},
        {"episodecomplete_special4", "Special Guest 3"},
        {"episodecomplete_special5", "Special Guest 4"},
        {"episodecomplete_special6", "Ziza Rava Takes Over"},
        {"episodecomplete_jester", "All Jester EpWin"},
        {"episodecomplete_zizarava", "All Ziza Rava EpWin"},
        {"episodecomplete_zizaravaandjester", "All Ziza Rava Jester"},
        {"episodecomplete_zizarava_postendgame", "All Ziza Rava Postgame"},
        {"endingintro", "Ending Introduction"},
        {"ending", "The Ending"},
        {"_introtest", "All Introductions"},
    }};
    return table;
}

// Draws the page and answers its clicks in the same pass, so it has to be called on every frame it
// should be visible.
void DebugSettings::cutscenechecker() {
    const auto& g = ExtendedGui::state();
    auto& panel = Art::getfillrect("cutscenecheckerpanel");
    panel.show(0, 0, 960, StageSize::current().height, 0x000000, 0.6);
    panel.draw();
    Art::gettextfield("cutscenecheckertitle")
        .drawno_translate(StageSize::current().widthmid, 18, "Cutscene testing", 0xFFFFFF, 1.0,
                          MyLocale::state().headerfont, lumenkit::Text::CENTER);
    const auto& table = cutscenes();
    for (int c = 0; c < CHECKERCOLUMNS; ++c)
        for (int r = 0; r < CHECKERROWS; ++r) {
            // Entries run down a column before moving right: column 1, row 0 is entry CHECKERROWS,
            // the one after the last of column 0.
            const int n = c * CHECKERROWS + r;
            // The grid may have more cells than the table has entries, and this keeps table[n] in
            // range. With fewer cells than entries, the last entries would get no button.
            if (n >= static_cast<int>(table.size())) continue;
            // The first column is centred on 480, the middle of the 960 wide panel; each further
            // column is one and a half button widths to the right.
            Gui::moveto(1.5 * g.buttonwidth * c + (480 - g.halfbuttonwidth),
                        1.1 * g.buttonheight * r + 90);
            // The number is captured by value because the completion can run after this loop's
            // variable is gone.
            if (Art::getbutton("cutscene" + std::to_string(n)).showanddraw(table[n].label, 0))
                FadeControl::fadeout(FadeControl::completion([n] { playchecked(n); }));
        }
}

void DebugSettings::playchecked(int entry) {
    const auto& table = cutscenes();
    // An entry outside the table is ignored before anything is touched, so the music plays on.
    if (entry < 0 || entry >= static_cast<int>(table.size())) return;
    audio::AudioControl::musicstop();
    const dyn::Class* viewer = SceneSwitch::find(VIEWER);
    if (!viewer) {
        kit::log::Log::trace(std::string("No screen ") + VIEWER + " to play a cutscene on");
        return;
    }
    // The scene changes first and the two fields are set next, so both are in place before any
    // branch below starts a cutscene. This goes straight to Scene::change, so decompose is not run
    // here.
    lumenkit::Scene::change(*viewer);
    setviewer(*viewer, "cutscenetestmode", true);
    setviewer(*viewer, "selectcutscene", false);
    // Held as a std::string so that the comparisons below go by text.
    const std::string id = table[entry].id;
    if (id == "_introtest")
        SceneSwitch::call(VIEWER, "playintroduction", {dyn::Value(true)});
    else if (builtending(id))
        SceneSwitch::call(VIEWER, "playepisodeending", {dyn::Value(id), dyn::Value(true)});
    else {
        kit::log::Log::trace("Cutscene checker: " + id);
        Cutscene::run(id);
    }
}

} // namespace states
