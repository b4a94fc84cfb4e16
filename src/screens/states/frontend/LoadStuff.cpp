/*
 * Registers the sounds on entry, then uses an update to decide where the program goes next. While
 * the sound table has an error, update draws it and goes no further. Otherwise the volume is
 * loaded and leave copies the launch arguments into shared state, then tries in order a test
 * start, a cutscene, language selection and the title. The arguments must be read first, because
 * the later choices depend on what they set.
 */
#include "states/frontend/LoadStuff.h"

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/config/LaunchArguments.h"
#include "game/cutscene/CutsceneLaunch.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/app/Loading.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "starling/text/TextLocale.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void replaceall(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Double quotes are dropped wherever they stand: quickstart="Thief:2" gives Thief:2. Without an
// equals sign find returns npos, npos + 1 wraps to 0, and the whole argument comes back.
std::string afterequals(const std::string& argument) {
    std::string value = argument.substr(argument.find('=') + 1);
    replaceall(value, "\"", "");
    return value;
}

} // namespace

void LoadStuff::init() {
    State& s = state();
    ++s.inits;
    if (!kit::app::Loading::stopping())
        audio::SoundAssets::loadsounds(kit::sys::BaseFolder::dataFolder());
}

void LoadStuff::preloadsymbolimages() {
    for (const auto& [name, kind] : starling::text::TextLocale::state().symboltile)
        if (kind == Symbol::IMAGE) lumenkit::Gfx::loadimage(name);
}

void LoadStuff::update() {
    Screen::startupdate();
    // A broken sound table is named until the player fixes the file and starts again.
    if (!audio::SoundAssets::state().jsonbug.empty()) {
        // The update bracket is closed before drawtableerror opens the render bracket.
        Screen::endupdate();
        drawtableerror();
        return;
    }
    Savedata::loadvolume();
    leave();
}

// Both texts go through drawno_translate, so they appear as written, the heading 180 above the
// middle and the error on it.
void LoadStuff::drawtableerror() {
    const MyLocale::State& l = MyLocale::state();
    Screen::startrender();
    Art::gettextfield("jsonheading")
        .drawno_translate(StageSize::current().widthmid, StageSize::current().heightmid - 180,
                          "Something's wrong in one of the json files:", lumenkit::Col::WHITE, 1.0,
                          l.gamefont, lumenkit::Text::CENTER);
    Art::gettextfield("jsonbug").drawno_translate(
        StageSize::current().widthmid, StageSize::current().heightmid,
        audio::SoundAssets::state().jsonbug, lumenkit::Col::WHITE, 1.0, l.gamefontsmall,
        lumenkit::Text::CENTER);
    Screen::endrender();
}

std::string LoadStuff::testequipmentname(const std::vector<std::string>& arguments) {
    std::string name;
    for (const std::string& a : arguments) {
        if (!a.starts_with("testequipment=")) continue;
        name = afterequals(a);
        // Only these three markers are rewritten, so "Sword_upgraded" becomes "Sword+" while any
        // other underscore stays in the name.
        replaceall(name, "_upgraded", "+");
        replaceall(name, "_downgraded", "-");
        replaceall(name, "_weakened", "-");
    }
    return name;
}

// The saved settings are loaded first because the test reads them from Savedata's state.
// Translator mode asks for a language even when one was already chosen.
bool LoadStuff::languageselectionneeded() {
    Savedata::loadlanguagesettings();
    const auto& s = Savedata::state();
    return languageselectionneeded(s.languageselected, s.languageversion,
                                   BuildConfig::state().debug_showtranslatormode);
}

// Does nothing once the program is stopping, so no scene change or data load begins during a quit.
void LoadStuff::leave() {
    if (kit::app::Loading::stopping()) return;
    const auto& arguments = LaunchArguments::current().arguments;
    std::string line = "Launching with args: ";
    for (const auto& a : arguments) line += a + " ";
    kit::log::Log::trace(line);
    // The equipment name and the options are stored before teststart reads them; translator mode
    // must also be set before languageselectionneeded looks at it.
    state().testequipment = testequipmentname(arguments);
    readtestoptions(arguments);
    // The cutscene is tried only when no test start took over. Either one succeeding ends the
    // method, as the next scene is then its concern.
    if (teststart() || CutsceneLaunch::start(arguments)) return;
    if (languageselectionneeded()) {
        changescene(*SceneSwitch::find("states.LanguageSelection"));
        FadeControl::fadein();
        return;
    }
    totitle();
}

// --quickstart, --testfight and --translatormode, for this process only.
void LoadStuff::readtestoptions(const std::vector<std::string>& arguments) {
    BuildConfig::State& b = BuildConfig::state();
    for (const std::string& a : arguments) {
        if (a.starts_with("quickstart=")) b.debug_quickstartas = afterequals(a);
        if (a.starts_with("testfight=")) b.debug_testenemy = afterequals(a);
        if (a == "translatormode") b.debug_showtranslatormode = true;
    }
}

// A test fight or quick start fights at once; one that cannot start is logged and the title
// follows.
bool LoadStuff::teststart() {
    const auto& b = BuildConfig::state();
    const std::string& equipment = state().testequipment;
    const TestFight fight = testfight(LaunchArguments::current().arguments);
    // With nothing asked for this returns without logging. The quickstart flag is checked too
    // because "testenemy=" without a card sets that flag but none of the three strings.
    if (b.debug_testenemy.empty() && b.debug_quickstartas.empty() && equipment.empty() &&
        !fight.quickstart)
        return false;
    if (!fight.equipment.empty() || fight.quickstart) {
        Game::loadgamedata();
        // Cut short by a quit: the loading screen stays until the program ends.
        if (kit::app::Loading::cutshort()) return true;
        // "quickstart=Thief:2" alone plays a run; adding "testfight=" or a card makes it a single
        // fight. A false result falls through to the log line, and leave goes on to its next
        // choice.
        if (fight.run ? startquickrun(fight) : starttestfight(fight)) return true;
    }
    kit::log::Log::trace("Cannot start the test run for " + equipment + b.debug_testenemy +
                         b.debug_quickstartas);
    return false;
}

void LoadStuff::totitle() {
    Game::loadgamedata();
    if (kit::app::Loading::cutshort()) return;
    // Set before the scene changes, so the flag is already in place when the title is entered.
    Title::state().donrestartmusic = true;
    changescene(Title::reflection());
    FadeControl::fadein();
    audio::AudioControl::play("music_titlescreen");
}

const dyn::Class& LoadStuff::reflection() {
    audio::SoundAssets::State& assets = audio::SoundAssets::state();
    // Built once, on the first call. The static fields are bound to the addresses of SoundAssets'
    // own state, so these names refer to that storage and this class keeps no second copy.
    static const dyn::Class& cls =
        steps<Step::init, Step::update, Step::localresize>(
            dyn::ClassBuilder<LoadStuff>("states.LoadStuff").constructor<>())
            .staticField("cwd", &assets.cwd)
            .staticField("jsonbug", &assets.jsonbug)
            .staticField("assetlist", &assets.assetlist)
            .staticField("assetloaded", &assets.assetloaded)
            .staticField("voicelist", &assets.voicelist)
            .staticField("availablesoundslist", &assets.availablesoundslist)
            .staticField("totalloaded", &assets.totalloaded)
            .staticMethod("loadAssets", &audio::SoundAssets::loadAssets)
            .build();
    return cls;
}

} // namespace states
