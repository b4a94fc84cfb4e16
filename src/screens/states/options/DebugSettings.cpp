/*
 * Draws a developer page that edits the player's progress: characters played, wins and losses per
 * episode, cutscenes seen and other flags. Every frame reads the values from Gamedata and
 * Savedata, draws them and handles input in the same pass, so an edit shows without any copy of
 * the values kept by the page. An edit made through a box or number field is followed by
 * Savedata::saveprogress. A column of buttons resets or unlocks everything, or leaves through
 * changescene, which cleans up before switching. The backdrop made by screeninit is drawn under
 * the rest.
 */
#include "states/options/DebugSettings.h"

#include <charconv>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/ClassBuilder.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// ROW is the step both between rows and between character columns, so changing it moves the grids
// and the lists together.
constexpr int WHITE = 0xFFFFFF, UNSET = 0x777777, ROW = 120;
// Flags that hold a number; flagvalue reads these as integers and treats the others as text.
constexpr const char* COUNTERS[] = {"jesterquest", "numberofgames", "specialguest"};

// Left edge of a character's column: index 0 gives 270, index 3 gives 630.
int columnx(std::size_t i) { return 270 + ROW * static_cast<int>(i); }

// Headers are the developer's own words: never translated.
void headertext(double x, double y, const std::string& text) {
    // The id comes from the text, so two headers with the same words would share one text field.
    Art::gettextfield("header" + text)
        .drawno_translate(x, y, text, WHITE, 1.0, MyLocale::state().headerfont,
                          lumenkit::Text::CENTER);
}

std::string charactericon(const elements::templates::CharacterTemplate& c) {
    return c.icon + (Screen::state().use4kassets ? "_4k" : "_1080");
}

// A character's icon appears in three places on the page, so callers pass a different id for each
// place.
void image(const std::string& id, double x, double y, const std::string& name, double xalign = 0) {
    auto& img = Art::getdrawimage(id);
    img.show(x, y, name, nullptr, 1.0, 1.0, xalign);
    img.draw();
}

// Anything that is not a number reads as 0, including the empty string countgrid stores for text
// it can't use.
std::string shownnumber(const dyn::Value& v) {
    return std::to_string(v.isNumber() ? v.toInt() : 0);
}

} // namespace

void DebugSettings::screeninit() {
    Art::initdisplayobjects();
    // Disposing first means entering the screen again replaces the old backdrop instead of adding
    // to it.
    state().backdrop.dispose();
    state().backdrop.make();
}

void DebugSettings::update() { frame(drawframe); }

void DebugSettings::drawframe() {
    state().backdrop.draw();
    progressioneditor();
    sweepbuttons();
}

void DebugSettings::sweepbuttons() {
    const auto& g = ExtendedGui::state();
    const double x = StageSize::current().width - g.buttonwidth - 60;
    constexpr int blue = 8, red = 2;
    Gui::moveto(x, 30);
    if (Art::getbutton().showanddraw("Title Screen", blue))
        FadeControl::fadeout(FadeControl::completion([] {
            changescene(Title::reflection());
            FadeControl::fadein();
        }));
    // The two buttons start 3 and 1.5 button heights above the bottom edge, which leaves half a
    // button height between them and below the lower one.
    Gui::moveto(x, StageSize::current().height - 3 * g.buttonheight);
    const bool reset = Art::getbutton().showanddraw("Reset Everything", red);
    Gui::moveto(x, StageSize::current().height - 1.5 * g.buttonheight);
    const bool unlock = Art::getbutton().showanddraw("Unlock Everything", red);
    // Both buttons are drawn before either click is acted on, so neither is missing from the frame
    // in which the other is pressed.
    if (!reset && !unlock) return;
    audio::AudioControl::play("selectcharacter");
    // Cutscenes are reset for both buttons, so unlocking everything also passes through here.
    Savedata::resetcutscenes();
    if (reset)
        Savedata::resetprogress();
    else
        Savedata::unlockallprogress();
    Screen::flasheffect();
}

void DebugSettings::progressioneditor() {
    progressionrows();
    showcutscenelist(1320, 180);
    showflagslist(2040, 180);
}

void DebugSettings::progressionrows() {
    playedrow();
    // Row n of a grid lies at top + 60 + 120 * n, so the sixth WIN row is at 1044 and a seventh
    // would land on the LOSE header at 1164. The last argument keeps the image ids of the two
    // grids apart.
    countgrid("WIN", 264, "win", "");
    countgrid("LOSE", 1164, "loss", "lose");
}

void DebugSettings::playedrow() {
    headertext(130, 54, "PLAYED");
    const auto& characters = Gamedata::state().charactertemplates;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        auto& c = *characters[i];
        image(c.name + "iconplayed", columnx(i), 24, charactericon(c));
        Gui::moveto(columnx(i), 144);
        const bool played = Art::getgui("charplayed_" + c.name).radio("", c.playedas);
        // Gui::changed is asked right after the widget it is about, before the next one is drawn.
        if (!Gui::changed()) continue;
        c.playedas = played;
        Savedata::saveprogress();
    }
}

// A row per episode of the first character, a column per character: the counts under key.
void DebugSettings::countgrid(const std::string& title, int top, const std::string& key,
                              const std::string& suffix) {
    headertext(170, top, title);
    const auto& characters = Gamedata::state().charactertemplates;
    const int first = top + 60;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto& c = *characters[i];
        image(c.name + "icon" + suffix, columnx(i), top, charactericon(c));
        // The dice that label the rows are drawn once, from the first character's episodes. Other
        // characters line up by episode position, so one with more episodes would have fields
        // without a die beside them.
        if (i == 0)
            for (std::size_t n = 1; n <= c.episodes.size(); ++n)
                image(std::to_string(c.episodes[n - 1]->level) + "diceicon" + suffix, 150,
                      first + ROW * static_cast<int>(n), "ui/dice/lildie_" + std::to_string(n),
                      0.5);
        for (std::size_t n = 1; n <= c.episodes.size(); ++n) {
            auto& e = *c.episodes[n - 1];
            Gui::moveto(columnx(i), first + ROW * static_cast<int>(n));
            // The id is built from the episode's level, not its position, so levels must differ
            // within a character for each field to have its own id.
            const std::string id =
                c.name + std::to_string(e.level) + (key == "win" ? "wins" : "losses");
            const std::string typed = Art::getgui(id).input(shownnumber(e.progress->get(key)), 90);
            const std::string stored = storedcount(typed);
            // The count is written back every frame, while saving waits for a change. std::stoi
            // can't throw here, because storedcount returns either an empty string or a number
            // that fits an int.
            e.progress->set(key, stored.empty() ? dyn::Value("") : dyn::Value(std::stoi(stored)));
            if (Gui::changed()) Savedata::saveprogress();
        }
    }
}

// Accepts text only if all of it is one int, and returns it in plain form: "007" becomes "7",
// while "12a", " 5", an empty text and "99999999999" all give an empty string.
std::string DebugSettings::storedcount(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return "";
    return std::to_string(n);
}

// Draws one tick box with its label and returns true in the frame it is clicked. It stores nothing
// itself: the caller must write the flipped value.
bool DebugSettings::checkrow(int x, int rowy, const std::string& boxid, const std::string& labelid,
                             const std::string& label, bool value) {
    const auto& s = Screen::state();
    // The clickable square is 12 wider than the drawn box on each side; the label does not react.
    const bool flip = lumenkit::Geom::inbox(s.mousex, s.mousey, x - 120, rowy, 108, 108) &&
                      lumenkit::Mouse::leftclick();
    // The box is drawn already flipped, since the caller stores the new value only after this
    // returns.
    const bool shown = flip ? !value : value;
    auto& box = Art::getfillrect(boxid);
    box.show(x - 108, rowy + 12, 84, 84, shown ? WHITE : UNSET, 1.0);
    box.draw();
    Art::gettextfield(labelid).drawno_translate(x + 12, rowy, label, WHITE, 1.0,
                                                MyLocale::state().gamefont, lumenkit::Text::LEFT);
    return flip;
}

// Gathers the cutscene names from all characters' episodes in data order. Episodes without one are
// skipped, and a name shared by several episodes is listed once, so no two rows edit the same
// flag.
std::vector<std::string> DebugSettings::cutscenelist() {
    std::vector<std::string> out;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            if (!e->cutscene.empty() && std::find(out.begin(), out.end(), e->cutscene) == out.end())
                out.push_back(e->cutscene);
    return out;
}

void DebugSettings::showcutscenelist(int x, int y) {
    headertext(x, y, "Cutscenes");
    const auto names = cutscenelist();
    for (std::size_t k = 0; k < names.size(); ++k) {
        // This is the same flag name that Title::starttutorial sets when the tutorial begins.
        const std::string flag = "cutscene_" + names[k];
        const bool seen = Savedata::stringtobool(Savedata::checkflagvalue(flag));
        // The first row is one step below the header: with y at 180, rows start at 300, then 420.
        const int rowy = y + ROW + ROW * static_cast<int>(k);
        if (!checkrow(x, rowy, flag, "cutscenet_" + names[k], names[k], seen)) continue;
        Savedata::setflagvalue(flag, Savedata::booltostring(!seen));
        Savedata::saveprogress();
    }
}

std::string DebugSettings::flagvalue(const std::string& flag) {
    for (const char* counter : COUNTERS) {
        if (flag != counter) continue;
        // A counter that has no value yet is set to 0 here, so merely drawing the list can create
        // it. Other flags without a value just read as "false", and nothing is stored.
        if (Savedata::checkflagvalue(flag).empty()) Savedata::setflagint(flag, 0);
        return std::to_string(Savedata::getflagint(flag));
    }
    const std::string v = Savedata::checkflagvalue(flag);
    return v.empty() ? "false" : v;
}

void DebugSettings::showflagslist(int x, int y) {
    headertext(x, y, "Flags");
    const auto flags = Savedata::getflaglist();
    for (std::size_t k = 0; k < flags.size(); ++k) {
        const std::string& flag = flags[k];
        const std::string id = "flags_" + flag;
        const std::string v = flagvalue(flag);
        const int rowy = y + ROW + ROW * static_cast<int>(k);
        // A value other than "true" or "false" is shown as plain text, such as "numberofgames: 4",
        // and can't be edited here.
        if (v != "true" && v != "false") {
            Art::gettextfield(id).drawno_translate(x - 120, rowy, flag + ": " + v, WHITE, 1.0,
                                                   MyLocale::state().gamefont,
                                                   lumenkit::Text::LEFT);
            continue;
        }
        // The box and its label can share an id because one is fetched as a rectangle and the
        // other as a text field.
        if (!checkrow(x, rowy, id, id, flag, v == "true")) continue;
        Savedata::setflagvalue(flag, Savedata::booltostring(v != "true"));
        Savedata::saveprogress();
    }
}

void DebugSettings::decompose() {
    Art::clearupdisplayobjects();
    state().backdrop.dispose();
}

// The switch comes last, so this screen's display objects and the text cache are cleared before
// the next scene starts.
void DebugSettings::changescene(const dyn::Class& next) {
    decompose();
    displayobjects::LumenkitTextField::clearcache();
    Screen::displaylistcheck(1);
    lumenkit::Scene::change(next);
}

const dyn::Class& DebugSettings::reflection() {
    // Built on the first call and kept, so every caller gets the same class object. The strings
    // are the names by which other code reaches these methods, so renaming a C++ method does not
    // change them.
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<DebugSettings>("states.DebugSettings"))
            .staticMethod("progressioneditor", [] { progressioneditor(); })
            .staticMethod("showcutscenelist", [](int x, int y) { showcutscenelist(x, y); })
            .staticMethod("showflagslist", [](int x, int y) { showflagslist(x, y); })
            .staticMethod("cutscenechecker", [] { cutscenechecker(); })
            .build();
    return cls;
}

} // namespace states
