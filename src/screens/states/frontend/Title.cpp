#include "states/frontend/Title.h"

#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/LocaleFont.h"
#include "game/cutscene/Tutorial.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Clock.h"
#include "kit/log/Log.h"
#include "kit/sys/MessageBox.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "states/options/Settings.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/ChainLinks.h"
#include "states/frontend/SceneSwitch.h"
#include "game/locale/MissingTranslations.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// The menu board's lowest top, the depth its chains reach: the translator mode raises it.
constexpr double MENUBOARDTOP = 2160 - 700;
constexpr const char* SOURCEWARNING = "WARNING: YOU'VE INCLUDED THE SOURCE CODE IN THE DATA FOLDER";

void fadeoutthen(std::function<void()> steps) {
    FadeControl::fadeout(FadeControl::completion(std::move(steps)));
}

// Screens of other parts are found by name; until one exists the title stays.
void leaveto(const std::string& name) {
    const dyn::Class* next = SceneSwitch::find(name);
    if (!next) {
        kit::log::Log::trace("No screen " + name + " to go to");
        return;
    }
    Title::changescene(*next);
    FadeControl::fadein();
}

bool editorshown() {
    const auto& b = BuildConfig::state();
    return b.show_editor ||
           (b.debug_testingeditor && lumenkit::Input::pressed(lumenkit::Key::SHIFT));
}

std::shared_ptr<elements::templates::EpisodeTemplate> tutorialepisode() {
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (!c || c->name != "Warrior") continue;
        for (const auto& e : c->episodes)
            if (e && e->cutscene == Title::TUTORIALCUTSCENE) return e;
    }
    return nullptr;
}

} // namespace

void Title::init() {
    if (BuildConfig::state().generate_checkformissingtranslations)
        utils::MissingTranslations::run();
    else
        sourcecodecheck();
    state().currentlogoname.clear();
    reset();
}

// Shipping the game's sources by mistake is told loudly, but the player can still play.
void Title::sourcecodecheck() {
    for (const std::string& name : lumenkit::Assets::list()) {
        if (name.find("sourcecode") == std::string::npos) continue;
        kit::log::Log::trace(SOURCEWARNING);
        kit::sys::MessageBox::show("Rollmire", SOURCEWARNING);
        return;
    }
}

void Title::reset() {
    State& s = state();
    if (!s.donrestartmusic) audio::AudioControl::play("music_titlescreen");
    Art::clearatlases();
    Art::clearupdisplayobjects();
    const std::string& lang = MyLocale::state().currentlanguage;
    s.showquillmoorlogo = lang == "sc" || lang == "tc";
    screeninit();
    Tutorial::init();
    s.donrestartmusic = false;
    s.onlywarriorunlocked = tutorialdue();
}

bool Title::tutorialdue() { return Tutorial::due(); }

void Title::screeninit() {
    Art::initdisplayobjects();
    changelogo(MyLocale::state().logoname);
    for (auto& b : state().button) {
        if (b) b->remove();
        b = std::make_shared<displayobjects::Button>();
    }
    if (state().menuboard) state().menuboard->dispose();
    state().menuboard = GameDisplayView::createbackingpanel();
    ChainLinks::dispose(state().menuchains);
    state().menuchains = ChainLinks::pool(MENUBOARDTOP, 1);
    reloadassets();
}

void Title::reloadassets() {
    State& s = state();
    if (s.background) s.background->dispose();
    s.background = std::make_shared<displayobjects::AnimatedBackground>();
    const std::string backdrop = BACKDROP, dice = DICE;
    s.background->addlayer("background", backdrop + ".json", backdrop + ".pck");
    s.background->addlayer("ziza_rava", std::string(ZIZARAVA) + ".json", dice + ".pck");
    s.background->addlayer("dice", dice + ".json", dice + ".pck");
    // The scene's logo is one picture for every language: the language's own is drawn instead.
    if (auto scene = std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(
            s.background->getlayer("background")))
        scene->forcelayerhide("logo");
    updateshowncharacters();
}

void Title::updateshowncharacters() {
    const auto& bg = state().background;
    auto dice = std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(
        bg ? bg->getlayer("dice") : nullptr);
    // A scene that failed to load shows without its dice.
    if (!dice) return;
    dice->forcelayershow("warrior");
    for (const auto& [character, unlock] : PLAYEDUNLOCKS) {
        const bool played = ProgressTracking::isunlocked(unlock);
        const std::string plain = std::string(character) + " die";
        if (played) {
            dice->forcelayershow(character);
            dice->forcelayerhide(plain);
        } else {
            dice->forcelayershow(plain);
            dice->forcelayerhide(character);
        }
    }
    dice->seek(0);
}

void Title::update() { frame(drawframe); }

void Title::drawframe() {
    if (const auto& bg = state().background) {
        bg->update();
        bg->draw();
    }
    drawlogo();
    if (const auto& f = MyLocale::state().gamefont) f->change();
    hint();
    partnerlogo();
    menu();
}

// The language's logo picture (which a mod may replace) over the scene, where the scene's
// own logo layer stood, breathing as that layer did: a 4% swell over a two-second cycle.
void Title::drawlogo() {
    const State& s = state();
    if (!s.logo || !s.background) return;
    // Under the open settings its letters would peek out past the modal's edge, half a word.
    if (Settings::state().showsettingsmenu) return s.logo->remove();
    const double cycle = std::fmod(kit::app::Clock::current().timerMs() / 2000.0, 1.0);
    const double swell = 1 + 0.04 * (cycle < 0.5 ? cycle * 2 : (1 - cycle) * 2);
    const double scale = Screen::state().assetscale * swell;
    const std::string& name = s.currentlogoname;
    s.logo->set_scale(scale);
    // The sprite stands aligned on the stage's middle: its place is counted from there.
    const auto& stage = StageSize::current();
    s.logo->x = LOGOX - stage.widthmid - lumenkit::Gfx::imagewidth(name) * scale / 2;
    s.logo->y = LOGOY - stage.heightmid - lumenkit::Gfx::imageheight(name) * scale / 2;
    s.logo->draw();
}

// The way to the settings as one of the game's buttons in the top left corner: Escape opens
// them, and so does a click. The open settings have their own buttons there.
void Title::hint() {
    auto& button = *state().button[3];
    auto& settings = Settings::state();
    if (settings.showsettingsmenu) return button.remove();
    constexpr double X = 40, Y = 20;
    constexpr int blue = 8;
    Gui::moveto(X, Y);
    if (button.showanddraw("(Esc) Settings", blue)) settings.showsettingsmenu = true;
}

void Title::partnerlogo() {
    if (!state().showquillmoorlogo) return;
    const std::string image = "ui/quillmoorlogo";
    const double w = lumenkit::Gfx::imagewidth(image) + 32;
    const double h = lumenkit::Gfx::imageheight(image) + 32;
    const auto& s = Screen::state();
    Gui::moveto(StageSize::current().width - w, StageSize::current().height - h);
    const double x = Gui::get_x(), y = Gui::get_y();
    const bool pointed = !lumenkit::Input::suppress() &&
                         lumenkit::Geom::inbox(s.mousex, s.mousey, x - 16, y - 16, w, h);
    Art::getdrawimage("quillmoorlogo").show(x, y, image, nullptr, pointed ? 0.95 : 0.4);
    // The partner has no page yet: a click there opens nothing.
}

void Title::menu() {
    State& s = state();
    // The open settings are a modal: the menu underneath would show through the dimming.
    if (Settings::state().showsettingsmenu) {
        for (int i = 0; i < 3; ++i) s.button[i]->remove();
        if (s.menuboard) s.menuboard->remove();
        ChainLinks::hide(s.menuchains);
        return;
    }
    const auto& b = BuildConfig::state();
    const double x = StageSize::current().widthmid + 1.5 * ExtendedGui::state().buttonwidth;
    const double h = StageSize::current().height;
    constexpr int blue = 8;
    showmenuboard(x, h - (b.debug_showtranslatormode ? 900 : 700), h - 300);
    Gui::moveto(x, h - (b.debug_showtranslatormode ? 900 : 700));
    if (s.button[0]->showanddraw("Play", blue, "", !s.onlywarriorunlocked)) {
        Game::fetchcontinuesave();
        fadeoutthen(play);
    }
    Gui::moveto(x, h - 500);
    if (editorshown()) {
        if (s.button[1]->showanddraw("Editor", blue))
            fadeoutthen([] {
                set_testingmode(true);
                audio::AudioControl::play("stopallmusic");
                leaveto("states.Editormode");
            });
    } else if (s.button[1]->showanddraw("Credits", blue, "", true)) {
        fadeoutthen([] {
            SceneSwitch::call("states.Credits", "simpleversion");
            FadeControl::fadein();
        });
    }
    Gui::moveto(x, h - 300);
    if (s.button[2]->showanddraw("Quit", blue)) fadeoutthen([] { Screen::quit(); });
    if (!b.debug_showtranslatormode) return;
    Gui::moveto(x, h - 700);
    if (Art::getbutton().showanddraw("Translator Mode", blue))
        fadeoutthen([] {
            displayobjects::TooltipManager::dispose();
            leaveto("states.TranslatorState");
        });
}

// The menu's column stands across the right curtain's inner edge: on a board of its own it
// reads as one menu, where each button lay half on the curtain, half on the stage. The board
// hangs on chains from the top as the game's signs do, where it stood pasted over the
// curtain's edge.
void Title::showmenuboard(double x, double top, double last) {
    auto& board = state().menuboard;
    if (!board) return;
    constexpr double MARGIN = 48;
    const auto& g = ExtendedGui::state();
    const double left = x - MARGIN, width = g.buttonwidth + 2 * MARGIN;
    ChainLinks(state().menuchains).hang(left, width, top - MARGIN);
    GameDisplayView::showbackingpanel(*board, left, top - MARGIN, width,
                                      last + g.buttonheight - top + 2 * MARGIN);
}

void Title::play() {
    if (tutorialdue() && starttutorial()) return;
    const bool saved = Game::state().continuesave && !BuildConfig::state().debug_disablesaving;
    if (saved) return leaveto("states.DoYouWantToContinue");
    audio::AudioControl::play("music_characterselect");
    leaveto("states.CharacterSelect");
}

bool Title::starttutorial() {
    const auto episode = tutorialepisode();
    if (!episode) {
        kit::log::Log::trace(std::string("No Warrior episode with the cutscene ") +
                             TUTORIALCUTSCENE + ": no tutorial");
        return false;
    }
    RunEpisode::state().activeepisode = episode;
    Savedata::setflag("cutscene_" + episode->cutscene);
    // The floor is entered by the cutscene's end; a start a script stopped is on the error
    // screen already.
    if (!Episodestate::startgame(episode, false)) return true;
    audio::AudioControl::play("stopallmusic");
    Game::delaycall(
        [name = episode->cutscene] {
            if (const dyn::Class* next = SceneSwitch::find("states.ViewCutscene")) {
                changescene(*next);
                SceneSwitch::call("states.ViewCutscene", "playcutscene", {dyn::Value(name)});
            }
        },
        0.5);
    return true;
}

void Title::decompose() {
    State& s = state();
    changelogo("");
    Art::detachalldisplayobjects();
    for (auto& b : s.button)
        if (b) b->remove();
    if (s.menuboard) s.menuboard->dispose();
    s.menuboard.reset();
    ChainLinks::dispose(s.menuchains);
    if (s.background) s.background->dispose();
    s.background.reset();
}

std::string Title::shownlogo(const std::string& name) {
    // A language without its own picture (one a mod adds, say) shows its picture-name
    // language's (both Portugueses share pt), else the English one.
    const std::string candidates[] = {
        name, "logo_" + MyLocale::converttoassetstring(MyLocale::state().currentlanguage),
        "logo_en"};
    for (const std::string& c : candidates)
        if (lumenkit::Assets::exists("data/graphics/" + c + ".png")) return c;
    return name;
}

void Title::changelogo(const std::string& name) {
    State& s = state();
    const std::string shown = name.empty() ? name : shownlogo(name);
    if (s.logo && s.currentlogoname != shown) {
        s.logo->remove();
        s.logo->dispose();
        lumenkit::Gfx::unloadimage(s.currentlogoname);
        s.logo.reset();
    }
    if (shown.empty()) {
        s.currentlogoname.clear();
        return;
    }
    if (s.logo) return;
    s.currentlogoname = shown;
    // A language chosen before the screen exists: the first title entry makes the sprite.
    if (!Screen::state().stage) return;
    s.logo = std::make_shared<displayobjects::LumenkitSprite>(0.5, 0.5, shown);
}

bool Title::set_testingmode(bool value) {
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    Game::state().continuesave = nullptr;
    state().testingmode = value;
    return value;
}

const dyn::Class& Title::reflection() {
    State& s = state();
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<Title>("states.Title"))
            .staticMethod("reloadassets", [] { reloadassets(); })
            .staticMethod("updateshowncharacters", [] { updateshowncharacters(); })
            .staticMethod("changelogo", [](std::string name) { changelogo(name); })
            .staticField("currentlogoname", &s.currentlogoname)
            .staticField("showquillmoorlogo", &s.showquillmoorlogo)
            .staticField("onlywarriorunlocked", &s.onlywarriorunlocked)
            .staticField("donrestartmusic", &s.donrestartmusic)
            .staticField(
                "testingmode", [] { return state().testingmode; },
                [](bool v) { set_testingmode(v); })
            .staticMethod("set_testingmode", [](bool v) { return set_testingmode(v); })
            .build();
    return cls;
}

} // namespace states
