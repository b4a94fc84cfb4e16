/*
 * Carries the program from its command line to its exit code. main deals with the early ways out,
 * start takes the storage lock and registers the classes, and create makes the window, runs the
 * frame loop and then raises the exit event. They share one State, which holds the window record,
 * the exit listeners, the exit code and the optional autoplay step. Classes are registered before
 * Game::boot, the launch arguments are stored before the document is made, and a scheduled restart
 * runs only after the exit listeners.
 */
#include "game/app/ApplicationMain.h"
#include "game/app/ScreenHooks.h"

#include <cstdlib>

#include "ai/MonteCarloTreeSearchAI.h"
#include "audio/AudioClasses.h"
#include "audio/SoundGenerator.h"
#include "displayobjects/reflection/WidgetReflection.h"
#include "dyn/Dict.h"
#include "dyn/DynamicAccess.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/statuses/Innate.h"
#include "game/art/Art.h"
#include "dyn/Std.h"
#include "game/app/Bootstrap.h"
#include "game/config/BuildConfig.h"
#include "game/app/CrashReporter.h"
#include "game/app/DocumentClass.h"
#include "game/config/LaunchArguments.h"
#include "game/data/Gamedata.h"
#include "game/saves/Achievements.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Inventory.h"
#include "game/state/Game.h"
#include "game/ui/Profiler.h"
#include "states/frontend/Credits.h"
#include "states/options/DebugSettings.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "states/options/Editormode.h"
#include "states/frontend/Errorstate.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/ModalPopup.h"
#include "states/options/Modmode.h"
#include "states/fight/Positionoffsets.h"
#include "states/options/RMModMetaData.h"
#include "states/options/Settings.h"
#include "states/frontend/Title.h"
#include "states/options/TranslatorState.h"
#include "states/viewers/ViewCutscene.h"
#include "game/app/Main.h"
#include "game/app/ManifestResources.h"
#include "game/app/ScriptedInput.h"
#include "game/app/ScreenClasses.h"
#include "game/app/RunReport.h"
#include "game/state/Audience.h"
#include "kit/app/EventPump.h"
#include "kit/app/FrameDriver.h"
#include "kit/app/LaunchOptions.h"
#include "kit/app/RunChecks.h"
#include "kit/app/SeedMix.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"
#include "kit/log/Log.h"
#include "kit/log/LogFile.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Restart.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Core.h"
#include "lumenkit/LocalStore.h"
#include "lumenkit/Random.h"
#include "lumenkit/Scene.h"
#include "lumenkitaddons/Addons.h"
#include "rmscript/Reflection.h"
#include "utils/NatCmp.h"

using kit::app::LaunchOptions;

namespace {

// Hands the code straight back, so a caller can log and leave in one statement.
int fail(const std::string& message, int code) {
    kit::log::Log::error("rollmire: " + message);
    return code;
}

// A log file that cannot be opened costs a warning only; the start goes on without it.
void openlogfile() {
    std::string error;
    if (!kit::log::LogFile::open(kit::sys::Storage::path(ApplicationMain::LOGFILE), &error))
        kit::log::Log::warning("rollmire: " + error);
}

// The dictionary is made anew on each call, so changing one record leaves those made earlier as
// they were.
dyn::Value record(std::initializer_list<std::pair<const char*, dyn::Value>> fields) {
    auto d = std::make_shared<dyn::Dict>();
    for (const auto& [name, value] : fields) d->set(name, value);
    return dyn::Value::object(d);
}

// applyconfig replaces fields without checking their type, so the value is converted to a bool
// here, not taken for one.
bool flag(const dyn::Dict& d, const char* name) { return dyn::Std::truth(d.get(name)); }

// The profile, the run save and the characters' mechanics, reachable by name from the start.
void registersaveclasses() {
    // The returned classes are dropped: these calls are made for their effect alone.
    Savedata::reflection();
    ProgressTracking::reflection();
    Achievements::reflection();
    utils::ContinueSave::reflection();
    Inventory::reflection();
    elements::Deck::reflection();
    elements::DeckPublic::reflection();
    elements::Spellbook::reflection();
    elements::SpellbookPublic::reflection();
}

} // namespace

// Assigning a fresh State drops the listeners, the autoplay step, the window record and the ended
// flag together, so a field added to State is reset with no change here.
void ApplicationMain::State::reset() {
    *this = State();
    // The launch arguments live in an object of their own, which the assignment above does not
    // reach.
    LaunchArguments::current().reset();
}

// start calls this before Game::boot and before create names Main as the first scene. A new class
// that must be found by name needs its call here or in one of the functions called from here.
void ApplicationMain::registerclasses() {
    screenhooks::installAll();
    rmscript::Reflection::registerClasses();
    lumenkitaddons::Addons::registerclasses();
    dyn::DynamicAccess::reflection();
    audio::registerClasses();
    Gamedata::registerclasses();
    ScreenClasses::registerall();
    displayobjects::registerclasses();
    BuildConfig::reflection();
    Game::reflection();
    Art::reflection();
    Main::reflection();
    Bootstrap::reflection();
    Profiler::reflection();
    Audience::reflection();
    states::LoadStuff::reflection();
    states::Errorstate::reflection();
    states::Credits::reflection();
    states::DebugSettings::reflection();
    states::DoYouWantToContinue::reflection();
    states::Editormode::reflection();
    states::LanguageSelection::reflection();
    states::ModalPopup::reflection();
    states::Modmode::reflection();
    states::RMModMetaData::reflection();
    states::Positionoffsets::reflection();
    states::Settings::reflection();
    states::Title::reflection();
    states::TranslatorState::reflection();
    // Screens open the cutscene viewer by name before any cutscene has run.
    states::ViewCutscene::reflection();
    utils::NatCmp::reflection();
    elements::Innate::reflection();
    elements::Fighter::registerclass();
    registersaveclasses();
}

// Returns 0 after a crash alert, the help or the version, 2 for options that do not parse, and
// otherwise what start returns.
int ApplicationMain::main(int argc, char** argv) {
    // Comes before the option parsing and the storage lock, so a copy started only to show the
    // alert never writes the log file afresh.
    if (CrashReporter::runalert(argc, argv)) return 0;
    LaunchOptions options;
    std::string error;
    // argv[0] is the program itself, so parsing begins one past it: with argc 3 the parser gets
    // two strings.
    if (!LaunchOptions::parse({argv + 1, argv + argc}, options, error))
        return fail(error + "\n" + LaunchOptions::usage("rollmire"), 2);
    // When both are asked for, the help is written and the version is not.
    if (options.help || options.version) {
        kit::log::Log::write(options.help ? LaunchOptions::usage("rollmire")
                                          : BuildConfig::versionnumber);
        return 0;
    }
    return start(options);
}

int ApplicationMain::start(const LaunchOptions& options) {
    // A second running copy is told at once; it saves nothing beside the first, not even
    // its log.
    std::string lockerror;
    // The copy without the lock still goes on to run. It skips the else branch, because opening
    // the log would start the first copy's log afresh and clearing temporaries could remove files
    // that copy is using.
    if (!kit::sys::Storage::lock(&lockerror))
        kit::sys::MessageBox::show("Rollmire", lockerror);
    else {
        openlogfile();
        lumenkit::LocalStore::cleartemporaries();
    }
    // What the classes' static start-up does before the entry runs.
    registerclasses();
    Game::boot();
    // An empty Value is not a dictionary, so applyconfig leaves the window record at its own
    // values, such as 1280 by 720.
    return create(dyn::Value(), options);
}

// The whole table is replaced, so a second call adds no duplicates.
void ApplicationMain::writemeta() {
    state().meta = {{"build", "1"},
                    {"company", "Fenwhistle"},
                    {"file", "rollmire"},
                    {"name", "Rollmire"},
                    {"packageName", PACKAGENAME}};
}

// The context is a record nested under its own key, so vsync is found there and not beside width.
// Fields without a value, such as x and y, are set all the same, because applyconfig replaces only
// names the record has.
dyn::Value ApplicationMain::windowrecord() {
    using V = dyn::Value;
    const V context = record({{"antialiasing", V(0)},
                              {"background", V(0)},
                              {"colorDepth", V(32)},
                              {"depth", V(true)},
                              {"hardware", V(true)},
                              {"stencil", V(true)},
                              {"type", V()},
                              {"vsync", V(true)}});
    return record({{"allowHighDPI", V(true)},
                   {"alwaysOnTop", V(false)},
                   {"borderless", V(false)},
                   {"element", V()},
                   {"frameRate", V(60)},
                   {"fullscreen", V(false)},
                   {"height", V(720)},
                   {"hidden", V(false)},
                   {"maximized", V(false)},
                   {"minimized", V(false)},
                   {"parameters", V::object()},
                   {"resizable", V(true)},
                   {"title", V("Rollmire")},
                   {"width", V(1280)},
                   {"x", V()},
                   {"y", V()},
                   {"context", context}});
}

// Each name is looked for among the window's fields first, then in the context; one found in
// neither is dropped. Given width 800, vsync false and an unknown name, width lands in the window
// record, vsync in its context and the third nowhere.
void ApplicationMain::applyconfig(dyn::Value& window, const dyn::Value& config) {
    if (!config.isDict()) return;
    dyn::Dict& w = window.asDict();
    // Writes through these references change the caller's record in place, which must hold a
    // context dictionary, as the one from windowrecord does.
    dyn::Dict& context = w.get("context").asDict();
    for (const auto& name : config.asDict().keys()) {
        // The window record has a field of this name too, so without the skip the whole context
        // would be replaced, losing fields the config leaves out, and the reference above could be
        // left without its dictionary.
        if (name == "context") continue;
        if (w.has(name))
            w.set(name, config.asDict().get(name));
        else if (context.has(name))
            context.set(name, config.asDict().get(name));
    }
}

// Only the fields read here shape the window; others in the record, such as frameRate and
// borderless, have no effect at this point.
kit::app::WindowConfig ApplicationMain::windowconfig(const dyn::Value& window, bool headless) {
    const dyn::Dict& w = window.asDict();
    kit::app::WindowConfig c;
    c.title = dyn::Std::string(w.get("title"));
    c.width = dyn::Std::toInt(w.get("width"));
    c.height = dyn::Std::toInt(w.get("height"));
    c.resizable = flag(w, "resizable");
    c.highDpi = flag(w, "allowHighDPI");
    c.vsync = flag(w.get("context").asDict(), "vsync");
    // The hidden field counts here only: the display check and the audio driver setting in create
    // go by its own headless flag.
    c.headless = headless || flag(w, "hidden");
    return c;
}

// Returns 2 when the checks or the display fail, 1 when the window cannot be made, and otherwise
// the code left by the exit listeners and the checks. The driver, the window and the document are
// locals, so the hooks that refer to them hold good only while this call runs.
int ApplicationMain::create(const dyn::Value& config, const LaunchOptions& options) {
    using namespace kit::app;
    std::string error;
    RunChecks checks;
    if (!checks.prepare(options, error)) return fail(error, 2);
    checks.setHooks(ScriptedInput::hooks());
    // Must be set before the document is made, since Bootstrap's constructor passes these to
    // Mods::init.
    LaunchArguments::current().arguments = options.rest;
    ManifestResources::init(config);
    writemeta();
    // The fixed record has to come first, as applyconfig can only replace fields already there.
    state().windowattributes = windowrecord();
    applyconfig(state().windowattributes, config);
    const bool headless = options.headless || Window::headlessRequested();
    // OpenAL Soft's null driver plays to no device. The final 1 overwrites a value already in the
    // environment.
    if (headless) setenv("ALSOFT_DRIVERS", "null", 1);
    // An invisible window would run until killed, unseen.
    if (!headless && !Window::findDisplay(error)) return fail(error, 2);
    auto window = Window::create(windowconfig(state().windowattributes, headless), error);
    // onquit is not yet set by this call, so the code 1 is returned here directly.
    if (!window) {
        Bootstrap::stopWithFatalError(Bootstrap::contextmessage(error));
        return 1;
    }
    // Small numbers would all begin alike: the generator gets the number's hash.
    if (options.seeded)
        fixrandomness(kit::app::SeedMix::mix(options.seed));
    else
        audio::SoundGenerator::seedfresh();
    FrameDriver driver(EventPump::shared(), Timers::shared());
    // Chosen before the document is made, because the document starts at once.
    lumenkit::Scene::state().firstscene = &Main::reflection();
    checks.attach(driver, *window);
    // A quit only stops the driver; run then returns this code and the exit listeners get their
    // turn below.
    lumenkit::Core::state().onquit = [&driver](int code) { driver.stop(code); };
    lumenkit::Core::state().onframerate = [&](int fps) { checks.pace(driver, fps); };
    DocumentClass document(*window);
    // This is a copy, so an autoplay step put into State later has no effect on this run.
    const auto autoplay = state().autoplay;
    // Before the quit hook, which ends the listeners' pass.
    onexit([](int) { RunReport::writeifasked(LaunchArguments::current().arguments); });
    const int code = driver.run([&document, &autoplay, &checks](double seconds) {
        if (autoplay) autoplay();
        // With an autoplay step the test stops early and drawsFrame is not asked; without one the
        // checks decide frame by frame.
        document.drawstage = !autoplay && checks.drawsFrame();
        document.frame(seconds);
    });
    // This exit is the member function, not the C one: it runs the listeners and returns. They are
    // done before finish is called, and finish has the last word on the code.
    const int result = checks.finish(exit(code));
    restartifscheduled();
    return result;
}

// With no restart scheduled the storage is left as it is.
void ApplicationMain::restartifscheduled() {
    if (!kit::sys::Restart::scheduled()) return;
    // Frees the lock first; the new copy would otherwise find it held and show the second-copy
    // message.
    kit::sys::Storage::reset();
    kit::sys::Restart::runScheduled();
}

// The same seed plays the same run: the generator starts from it and the enemy thinks by
// iterations, not by the machine's speed.
void ApplicationMain::fixrandomness(int seed) {
    // Start-up seeds the generator afresh; those seeds must repeat too.
    lumenkit::Random::fixfreshseeds(static_cast<std::int32_t>(seed));
    lumenkit::Random::set_seed(static_cast<std::int32_t>(seed));
    // Sound has a generator seeded apart from Random; without a seed option create calls seedfresh
    // on it instead.
    audio::SoundGenerator::seed(static_cast<std::int32_t>(seed));
    ai::MonteCarloTreeSearchAI::state().settings.mode =
        ai::MonteCarloTreeSearchAI::SliceMode::ITERATIONS;
}

// Duplicates are kept, so a listener added twice runs twice. One added after the exit pass waits
// for another call of exit.
void ApplicationMain::onexit(ExitListener listener) {
    state().exitlisteners.push_back(std::move(listener));
}

// Listeners receive the code passed in, even if one of them changes the final code. For exit(0)
// with three listeners, the second calling endprocess(3), the first two run with 0, the third does
// not run and 3 is returned. The ended flag is not cleared here, so a further exit runs no
// listeners until the state is reset.
int ApplicationMain::exit(int code) {
    auto& s = state();
    s.exitcode = code;
    // Listeners may add listeners; each added one runs in this pass too.
    for (std::size_t i = 0; i < s.exitlisteners.size() && !s.ended; ++i) {
        // Copied because a listener that adds another can make the vector move its elements while
        // this one is still running.
        ExitListener listener = s.exitlisteners[i];
        listener(code);
    }
    return s.exitcode;
}

// Only records the wish: the listener that calls this runs to its end, and exit sees the flag
// before the next one.
void ApplicationMain::endprocess(int code) {
    state().ended = true;
    state().exitcode = code;
}
