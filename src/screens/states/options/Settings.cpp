#include "states/options/Settings.h"

#include <algorithm>

#include "audio/AudioChannel.h"
#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "audio/SoundHistory.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "game/config/AnimationPace.h"
#include "game/state/StageSize.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/data/Mods.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "states/frontend/ChainLinks.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"

namespace states {

namespace {

using lumenkit::Input;
using lumenkit::Key;

constexpr int GREY = 0, RED = 2;

const auto& gui() { return ExtendedGui::state(); }

// The options page and the pages that take the input from the screen underneath.
bool takesinput(const std::string& page) {
    return page.empty() || page == "progress" || page == "progress2" || page == "progress3" ||
           page == "credits";
}

// The panel's rows: a label above its slider, the slider's value past its end. It stands in the
// stage's middle on every screen, the title's too: a modal over the dimmed screen.
// Its top level with the corner plates' tops, its foot above the title's lineup, so no figure
// of the lineup stands cut off by its edge; a value ends well inside the panel's rim.
constexpr double PANELWIDTH = 2000, PANELTOP = 84, FIRSTROW = 170, ROW = 180, LABELTOSLIDER = 62,
                 SLIDERINSET = 150, VALUEROOM = 500, HDROW = 140, PANELFOOT = 55, VALUEMARGIN = 100;
// The title's art stays in sight behind, quiet; its menu hides under the open settings.
constexpr double DIM = 0.8;
constexpr int ROWS = 5, CREAM = 0xFFF1D6;
// The version line's margin from the screen's edges and its line's height; a light ink that
// reads on the dimmed screen at the body's size.
constexpr double VERSIONMARGIN = 90, VERSIONLINE = 66, VERSIONSCALE = 1.12;
constexpr int VERSIONINK = 0xE4DEEE;
// The language button's note under it, in the rows' cream display face: as the button's own
// grey note it stood 13 pixels tall on the dark curtain.
constexpr double RESTARTNOTEY = 150;
// The page's heading over its rows' labels.
constexpr double HEADINGSCALE = 1.3;
// The corner buttons stand where the overlay has them, each group on a plate of its own. The
// panel and the plates hang from the top of the screen on chains, as the game's signs do.
constexpr double CORNERX = 60, CORNERY = 120, LANGUAGEY = 300, WINGMARGIN = 36, RIGHTWINGFOOT = 270;
// The pace's stops: a ruler's ticks hanging from its groove at both ends and where its name
// turns to the next, so its four names have a stretch each.
constexpr double STOPS[] = {0.5, 0.625, 0.75, 0.875, 1.0};
constexpr double STOPWIDTH = 9, STOPHEIGHT = 36;

// The rows' labels and values in the buttons' display face: one family in the panel, its
// capitals 14 pixels tall at 1280 x 720 as the status bar's.
const std::shared_ptr<LocaleFont>& rowfont() { return MyLocale::state().barfont; }

double rowy(const Settings::Panel& p, int row) { return p.y + FIRSTROW + ROW * row; }

// The closing row's buttons stand under the sliders and, when it shows, the HD sprites' row.
double closingrowy(const Settings::Panel& p, bool hd) {
    return rowy(p, ROWS) + (hd ? HDROW : 0) + 30;
}

double sliderx(const Settings::Panel& p) { return p.x + SLIDERINSET; }

double sliderwidth(const Settings::Panel& p) { return p.width - SLIDERINSET - VALUEROOM; }

} // namespace

void Settings::State::reset() {
    *this = State();
    AnimationPace::current().reset();
    audio::SoundHistory::current().reset();
}

void Settings::init() {
    resetsettingsmenu();
    auto& s = state();
    s.showdebuginfo.clear();
    s.settingsmenuready = false;
    s.showsettingsmenu = false;
    s.musicslidercontrols.clear();
    s.text.clear();
    s.versioninfotext.clear();
    s.button.clear();
    audio::SoundHistory::current().fullaudiohistory.clear();
}

bool Settings::currentsceneis(const char* name) {
    const dyn::Class* cls = lumenkit::Scene::getcurrentsceneclass();
    return cls != nullptr && cls->name() == name;
}

bool Settings::currentscenein(const std::vector<std::string>& names) {
    const dyn::Class* cls = lumenkit::Scene::getcurrentsceneclass();
    return cls != nullptr && std::find(names.begin(), names.end(), cls->name()) != names.end();
}

void Settings::startframe() {
    auto& s = state();
    if (!currentscenein(s.states_nosettings) && Input::justpressed(Key::ESCAPE)) {
        if (s.showsettingsmenu)
            closeoptions();
        else
            s.showsettingsmenu = true;
    }
    if (s.showsettingsmenu && takesinput(s.showdebuginfo)) {
        s.guilastactive = Gui::state().activeitem;
        Input::suppress() = true;
    }
}

void Settings::endframe() {
    auto& s = state();
    if (!s.showsettingsmenu) {
        resetsettingsmenu();
        return;
    }
    Gui::state().activeitem = s.guilastactive;
    Input::suppress() = false;
    displaysettingsmenu();
}

void Settings::closeoptions() {
    state().showsettingsmenu = false;
    Savedata::savesettings();
}

void Settings::resetsettingsmenu() {
    auto& s = state();
    if (!s.settingsmenuready) return;
    s.settingsmenuready = false;
    if (s.settingsmenu_background) s.settingsmenu_background->dispose();
    for (auto* sprite : {&s.panel, &s.leftwing, &s.rightwing}) {
        if (*sprite) (*sprite)->dispose();
        *sprite = nullptr;
    }
    for (auto* list : {&s.chains, &s.stops}) {
        for (auto& rect : *list) rect->dispose();
        list->clear();
    }
    for (auto& [channel, control] : s.musicslidercontrols) control->dispose();
    s.musicslidercontrols.clear();
    if (s.use4kassetscontrol) s.use4kassetscontrol->dispose();
    for (auto* list : {&s.text, &s.versioninfotext}) {
        for (auto& print : *list) {
            print->remove();
            print->dispose();
        }
        list->clear();
    }
    for (auto& b : s.button) b->remove();
    s.button.clear();
    if (s.animationspeedslider) s.animationspeedslider->remove();
    if (s.animationspeedlabel) s.animationspeedlabel->remove();
    s.settingsmenu_background = nullptr;
    s.use4kassetscontrol = nullptr;
    if (!s.showdebuginfo.empty()) Art::clearupdisplayobjects();
}

void Settings::buildwidgets() {
    auto& s = state();
    s.settingsmenuready = true;
    s.settingsmenu_background = std::make_shared<displayobjects::FillRect>();
    s.panel = GameDisplayView::createbackingpanel();
    s.leftwing = GameDisplayView::createbackingpanel();
    s.rightwing = GameDisplayView::createbackingpanel();
    // The three plates' chains down to the panel's top, the deepest.
    s.chains = ChainLinks::pool(PANELTOP, 3);
    for (std::size_t i = 0; i < std::size(STOPS); ++i)
        s.stops.push_back(std::make_shared<displayobjects::FillRect>());
    for (int c = 0; c < 4; ++c)
        s.musicslidercontrols[c] = std::make_shared<displayobjects::GuiComponent>();
    s.use4kassetscontrol = std::make_shared<displayobjects::GuiComponent>();
    for (int i = 0; i < 10; ++i) s.text.push_back(std::make_shared<displayobjects::Print>());
    for (int i = 0; i < 2; ++i)
        s.versioninfotext.push_back(std::make_shared<displayobjects::Print>());
    for (int i = 0; i < 5; ++i) s.button.push_back(std::make_shared<displayobjects::Button>());
    s.animationspeedslider = std::make_shared<displayobjects::GuiComponent>();
    s.animationspeedlabel = std::make_shared<displayobjects::Print>();
    if (!s.showdebuginfo.empty()) Art::initdisplayobjects();
}

void Settings::displaysettingsmenu() {
    auto& s = state();
    if (!s.settingsmenuready) buildwidgets();
    static const std::pair<const char*, void (*)()> PAGES[] = {{"equipment", showequipmentreadout},
                                                               {"combatstate", showcombatstate},
                                                               {"cards", showcards},
                                                               {"sound", showsound},
                                                               {"progress", showprogress},
                                                               {"progress2", showprogresseditor},
                                                               {"credits", showcredits}};
    const auto page = std::find_if(std::begin(PAGES), std::end(PAGES),
                                   [&](const auto& p) { return s.showdebuginfo == p.first; });
    if (page != std::end(PAGES))
        page->second();
    else
        showoptions();
    developerkeys();
}

void Settings::showbackground(double alpha) {
    state().settingsmenu_background->show(0, 0, StageSize::current().width,
                                          StageSize::current().height, 0x000000, alpha);
}

void Settings::showtitle(const std::string& title) {
    showtitle(title, StageSize::current().widthmid, StageSize::current().heightmid - 924);
}

// In the header face, larger than a button's label: a page's heading reads above its rows.
void Settings::showtitle(const std::string& title, double x, double y) {
    const auto& label = MyLocale::state().labelfont;
    state().text[8]->drawtranslate(x, y, title, 0xFFFFFF, 1.0,
                                   label ? label->scaled(HEADINGSCALE) : label,
                                   lumenkit::Text::CENTER);
}

Settings::Panel Settings::optionspanel(bool hd) {
    const double bottom =
        closingrowy(Panel{0, PANELTOP, 0, 0}, hd) + gui().buttonheight + PANELFOOT;
    return {StageSize::current().widthmid - PANELWIDTH / 2, PANELTOP, PANELWIDTH,
            bottom - PANELTOP};
}

void Settings::showoptions() {
    showbackground(DIM);
    showversioninfo();
    const bool hd = hdshown();
    const Panel p = optionspanel(hd);
    showwings(p, currentsceneis("states.Title"));
    // Solid: the title's art behind would run through the labels.
    GameDisplayView::showbackingpanel(*state().panel, p.x, p.y, p.width, p.height);
    showtitle("Settings", p.x + p.width / 2, p.y + 40);
    for (int c = 0; c < 4; ++c) showvolumemixer(sliderx(p), rowy(p, c), sliderwidth(p), c);
    animationslider(sliderx(p), rowy(p, 4), sliderwidth(p));
    displaymodebutton();
    languagebutton();
    if (currentsceneis("states.Title")) modsbutton();
    if (hd) hdtoggle(p.x + SLIDERINSET, rowy(p, ROWS) + 20);
    if (!state().showsettingsmenu) return; // "Mods" left the overlay
    closingrow(p.x + p.width / 2, closingrowy(p, hd));
    const auto& b = BuildConfig::state();
    if (b.show_progresseditor || (b.debug_testingprogress && Input::pressed(Key::SHIFT))) {
        Gui::moveto(60, StageSize::current().height - 1.2 * gui().buttonheight);
        if (Art::getbutton("progresseditor").showanddraw("Edit Progress", RED)) {
            state().showdebuginfo = "progress";
            state().progressscrollposition = 0;
        }
    }
}

void Settings::showwings(const Panel& p, bool mods) {
    auto& s = state();
    const auto& g = gui();
    const double w = g.buttonwidth + 2 * WINGMARGIN, top = CORNERY - WINGMARGIN;
    const double right = StageSize::current().width - CORNERX - g.buttonwidth - WINGMARGIN;
    // The chains first: the plates' frames cover their ends.
    ChainLinks links(s.chains);
    links.hang(p.x, p.width, p.y);
    links.hang(right, w, top);
    if (mods) links.hang(CORNERX - WINGMARGIN, w, top);
    GameDisplayView::showbackingpanel(*s.rightwing, right, top, w, LANGUAGEY + RIGHTWINGFOOT - top);
    if (!mods) return s.leftwing->remove();
    GameDisplayView::showbackingpanel(*s.leftwing, CORNERX - WINGMARGIN, top, w,
                                      g.buttonheight + 2 * WINGMARGIN);
}

void Settings::displaymodebutton() {
    Gui::moveto(StageSize::current().width - gui().buttonwidth - CORNERX, CORNERY);
    const bool full = Screen::get_fullscreen();
    if (state().button[2]->showanddraw(full ? "Windowed" : "Fullscreen", GREY))
        Screen::set_fullscreen(!full); // saves the settings itself
}

void Settings::languagebutton() {
    Gui::moveto(StageSize::current().width - gui().buttonwidth - CORNERX, LANGUAGEY);
    const double x = Gui::get_x(), y = Gui::get_y();
    const bool pressed = Art::getbutton("settingslanguage").showanddraw("Language", GREY);
    const std::string note = MyLocale::translate("(requires restart)");
    Art::gettextfield("settingsrestartnote")
        .drawno_translate(x + gui().buttonwidth / 2, y + RESTARTNOTEY, note, CREAM, 1.0,
                          LineFit::shrunk(note, gui().buttonwidth, MyLocale::state().labelfont),
                          lumenkit::Text::CENTER);
    if (!pressed) return;
    FadeControl::fadeout(FadeControl::completion([] {
        Savedata::state().languageselected = false;
        Savedata::savelanguagesettings();
        SceneSwitch::call("states.Modmode", "unloadMods");
    }));
}

void Settings::modsbutton() {
    Gui::moveto(CORNERX, CORNERY);
    // The overlay's corner buttons share one colour: none is a warning.
    if (!Art::getbutton().showanddraw("Mods", GREY, "")) return;
    state().showsettingsmenu = false;
    FadeControl::fadeout(FadeControl::completion([] {
        if (const dyn::Class* modmode = SceneSwitch::find("states.Modmode"))
            Title::changescene(*modmode);
        FadeControl::fadein();
    }));
}

bool Settings::hdshown() {
    return currentsceneis("states.Title") && Game::ui().has4kassets &&
           BuildConfig::state().show_hdspritesoption;
}

void Settings::hdtoggle(double x, double y) {
    Gui::moveto(x, y);
    const bool current = Screen::state().use4kassets;
    const bool chosen = state().use4kassetscontrol->radio("Use HD sprites", current);
    if (chosen == current) return;
    FadeControl::fadeout(FadeControl::completion([chosen] {
        Screen::state().use4kassets = chosen;
        Savedata::savesettings();
        FadeControl::reloadfighttransition();
        Art::clearatlases();
        const auto& scene = lumenkit::Scene::state();
        if (!scene.scenelist.empty())
            lumenkit::Scene::callscenemethod(scene.scenelist[scene.currentscene], "reloadassets");
        FadeControl::fadein();
    }));
}

void Settings::closingrow(double cx, double y) {
    auto& s = state();
    const auto& g = gui();
    if (currentscenein(s.states_nobacktotitle)) {
        Gui::moveto(cx - g.halfbuttonwidth, y);
        if (s.button[0]->showanddraw("Close options", GREY)) closeoptions();
        return;
    }
    Gui::moveto(cx - g.buttonwidth - g.halfbuttonwidth / 2.0, y);
    if (s.button[0]->showanddraw("Close options", GREY)) closeoptions();
    Gui::moveto(cx + g.halfbuttonwidth / 2.0, y);
    if (s.button[1]->showanddraw("Back to Title", RED)) {
        closeoptions();
        FadeControl::fadeout(FadeControl::completion(backtotitle));
    }
}

void Settings::backtotitle() {
    Cutscene::cancel();
    displayobjects::TooltipManager::dispose();
    kit::tween::Tweens::shared().clear();
    Game::stopalltimers();
    const auto& scene = lumenkit::Scene::state();
    if (!scene.scenelist.empty()) {
        const dyn::Class* current = lumenkit::Scene::getcurrentsceneclass();
        kit::log::Log::write("Back to title from " + (current ? current->name() : std::string()));
        const std::vector<dyn::Value> args{dyn::Value::ofClass(&Title::reflection())};
        lumenkit::Scene::callscenemethod(scene.scenelist[scene.currentscene], "changescene", &args);
    }
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    Game::state().continuesave = nullptr;
    Title::state().testingmode = false;
    FadeControl::fadein();
}

std::string Settings::animationspeedname(double speed) {
    if (speed >= 0.875) return "Very Fast";
    if (speed >= 0.75) return "Fast";
    if (speed >= 0.625) return "Medium";
    return "Slow";
}

std::string Settings::animationspeedtext(const std::string& name) {
    dyn::Value pace = dyn::Value::object();
    pace.asDict().set("speed", dyn::Value(name));
    return MyLocale::variabletranslate("Combat Animation: {speed}", pace);
}

std::string Settings::animationspeedtext(double speed) {
    // The pace's name is looked up on its own and put into the label's row.
    return animationspeedtext(MyLocale::translate(animationspeedname(speed)));
}

std::string Settings::animationspeedlabeltext() {
    std::string label = animationspeedtext(std::string());
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

void Settings::animationslider(double x, double y, double width) {
    auto& s = state();
    double& speed = AnimationPace::current().animationspeed;
    // The phrase's words before the pace above the slider, the pace's name past its end, as
    // a volume's figure.
    s.animationspeedlabel->drawno_translate(x, y, animationspeedlabeltext(), CREAM, 1.0, rowfont(),
                                            lumenkit::Text::LEFT);
    Gui::moveto(x, y + LABELTOSLIDER);
    speed = s.animationspeedslider->filledslider(width, 0.5, 1.0, speed);
    showpacestops(x, y + LABELTOSLIDER, width);
    showrowvalue(*s.text[9], x, y, width, MyLocale::translate(animationspeedname(speed)));
}

void Settings::showpacestops(double x, double y, double width) {
    // At the knob's middle for the stop's value, as the slider places its knob.
    const double knob = Gui::state().guisettings->scrollbarwidth;
    for (std::size_t i = 0; i < std::size(STOPS); ++i) {
        const double offset = 1 + (STOPS[i] - 0.5) / 0.5 * (width - 2 - knob);
        const double at = x + displayobjects::GuiComponent::filledknobmiddle(width, offset);
        // From the groove's rim down, as the slider sizes its groove.
        state().stops[i]->show(at - STOPWIDTH / 2, y + knob / 2 + knob / 6 + 6, STOPWIDTH,
                               STOPHEIGHT, CREAM);
    }
}

void Settings::showrowvalue(displayobjects::Print& print, double x, double y, double width,
                            const std::string& value) {
    // Past the groove's end, level with the knob; a long name (the Russian pace's) set smaller
    // to end inside the panel.
    const double knob = Gui::state().guisettings->scrollbarwidth;
    const double at = x + width + 50;
    const double room = x - SLIDERINSET + PANELWIDTH - VALUEMARGIN - at;
    const auto& row = rowfont();
    const auto font = LineFit::shrunk(value, room, row);
    print.drawno_translate(at, y + LABELTOSLIDER + knob / 2 - (row ? row->size : 0) * 0.85, value,
                           0xFFFFFF, 1.0, font, lumenkit::Text::LEFT);
}

void Settings::showvolumemixer(double x, double y, double width, int channel) {
    static const char* const LABELS[4] = {
        "Main volume:", "Music volume:", "SFX volume:", "Voices volume:"};
    auto& s = state();
    const auto& font = rowfont();
    s.text[2 * channel]->drawtranslate(x, y, LABELS[channel], CREAM, 1.0, font,
                                       lumenkit::Text::LEFT);
    Gui::moveto(x, y + LABELTOSLIDER);
    audio::AudioChannel& ch = audio::AudioChannels::getchannel(channel);
    const double volume =
        s.musicslidercontrols[channel]->filledslider(width, 0.0, 1.0, ch.get_volume());
    ch.set_volume(volume);
    showrowvalue(*s.text[2 * channel + 1], x, y, width,
                 std::to_string(static_cast<int>(volume * 100)));
}

std::string Settings::renderername(const std::string& contexttype, const std::string& glversion) {
    std::string type = contexttype;
    std::transform(type.begin(), type.end(), type.begin(), ::tolower);
    if (type.find("opengl") != std::string::npos)
        return glversion.find("ANGLE") != std::string::npos ? "ANGLE" : "GL";
    if (type.find("cairo") != std::string::npos || type.find("canvas") != std::string::npos)
        return "SW";
    return "";
}

std::string Settings::buildpart(int bits, const std::string& renderer,
                                const std::vector<std::string>& mods) {
    std::string out = std::to_string(bits) + "-bit, " + renderer;
    if (mods.empty()) return out;
    out += " (mods: ";
    for (std::size_t i = 0; i < mods.size(); ++i) out += (i ? "," : "") + mods[i];
    return out + ")";
}

void Settings::showversioninfo() {
    // The program draws only through its OpenGL context.
    const std::string renderer =
        renderername(lumenkit::Gfx::state().gl != nullptr ? "opengl" : "", "");
    auto fill = std::make_shared<dyn::Dict>();
    fill->set("versionnumber", dyn::Value(std::string(BuildConfig::versionnumber)));
    const std::string version = MyLocale::variablestring(
        MyLocale::translate(std::string("{versionnumber}[;] ") + BuildConfig::versiondate),
        dyn::Value::object(fill));
    const int bits = static_cast<int>(sizeof(void*) * 8);
    const std::string line = version + ", " + buildpart(bits, renderer, Mods::state().active);
    // A quiet line in the body face a little over a note's size, in the dimmed screen's bottom
    // right corner, a margin from both edges, clear of the corner buttons at the top: at the
    // note's size its grey letters stood 15 pixels tall.
    const auto& stage = StageSize::current();
    const auto& note = MyLocale::state().notefont;
    state().versioninfotext[0]->drawno_translate(
        stage.width - VERSIONMARGIN, stage.height - VERSIONMARGIN - VERSIONLINE, line, VERSIONINK,
        1.0, note ? note->scaled(VERSIONSCALE) : note, lumenkit::Text::RIGHT);
}

void Settings::optionsbutton() {
    Gui::moveto(60, StageSize::current().height - 1.2 * gui().buttonheight);
    if (state().button[1]->showanddraw("Options", GREY)) state().showdebuginfo.clear();
}

} // namespace states

namespace states {

// File operations and restarts stay unbound: scripts only see the overlay's state.
const dyn::Class& Settings::reflection() {
    auto& s = state();
    static const dyn::Class& cls =
        // Not on the scene list, so no constructor: the logical screen's hooks drive it.
        steps<Step::init>(dyn::ClassBuilder<Settings>("states.Settings"))
            .staticMethod("startframe", [] { startframe(); })
            .staticMethod("endframe", [] { endframe(); })
            .staticMethod("closeoptions", [] { closeoptions(); })
            .staticMethod("resetsettingsmenu", [] { resetsettingsmenu(); })
            .staticMethod("showversioninfo", [] { showversioninfo(); })
            .staticField("showsettingsmenu", &s.showsettingsmenu)
            .staticField("settingsmenuready", &s.settingsmenuready)
            .staticField("showdebuginfo", &s.showdebuginfo)
            .staticField("guilastactive", &s.guilastactive)
            .staticField("animationspeed", &AnimationPace::current().animationspeed)
            .staticField("creditsscrollposition", &s.creditsscrollposition)
            .staticField("progressscrollposition", &s.progressscrollposition)
            .build();
    return cls;
}

} // namespace states
