/*
 * Brings the mods and the framework up and takes the loaded resources down again. The constructor
 * reads the mods, start sets the failure handler and the exit listener before the framework
 * starts, and onExit later runs in ApplicationMain's exit pass. create also calls the fatal-error
 * path directly when it gets no window.
 */
#include "game/app/Bootstrap.h"

#include <vector>

#include "audio/SoundFilesPool.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/ClassBuilder.h"
#include "game/app/ApplicationMain.h"
#include "game/app/FatalErrorScreen.h"
#include "game/art/Art.h"
#include "game/config/LaunchArguments.h"
#include "game/data/Mods.h"
#include "kit/log/Log.h"
#include "kit/sys/MessageBox.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Sound.h"
#include "openfl/media/Sound.h"

Bootstrap::Bootstrap(kit::app::Window& window) : lumenkit::Load(window) {
    Mods::init(LaunchArguments::current().arguments);
}

void Bootstrap::start() {
    // Set before Load::start, so a context failure during that call already has its handler.
    oncontexterror = [](const std::string& reason) { stopWithFatalError(contextmessage(reason)); };
    ApplicationMain::onexit(onExit);
    lumenkit::Load::start();
}

std::string Bootstrap::contextmessage(const std::string& reason) {
    return "Something went wrong while loading the game.\nThe error message says: \"" + reason +
           "\"\nPlease, make sure to have your graphic drivers installed and updated to the "
           "latest version.";
}

void Bootstrap::stopWithFatalError(const std::string& message) {
    const auto& core = lumenkit::Core::state();
    // The message is drawn only when the core is running and has a stage; either one missing leads
    // to the message box.
    if (core.running && core.stage) {
        kit::log::Log::error(message);
        FatalErrorScreen::show(*core.stage, message);
        return;
    }
    kit::sys::MessageBox::show(FATALTITLE, message);
    lumenkit::Core::quit(1);
}

void Bootstrap::onExit(int) {
    Art::clearatlases();
    displayobjects::LumenkitTextField::clearcache();
    std::vector<std::string> images;
    // Names are copied out first, because unloading may remove entries from the map being walked.
    for (const auto& [name, index] : lumenkit::Gfx::state().imageindex) images.push_back(name);
    for (const auto& name : images) lumenkit::Gfx::unloadimage(name);
    // An entry may hold no sound, hence the test before close.
    for (const auto& [name, sound] : lumenkit::Sound::state().soundassets)
        if (sound) sound->close();
    audio::SoundFilesPool::removeall();
}

std::string Bootstrap::getPathToChangelog() { return Mods::getPathToChangelog(); }

// Built on the first call; later calls return the same object.
const dyn::Class& Bootstrap::reflection() {
    // Releasing every resource or ending the program is the host's business.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Bootstrap>("Bootstrap")
            .staticMethod("onExit", [](int code) { onExit(code); })
            .hidden()
            .staticMethod("stopWithFatalError", [](const std::string& m) { stopWithFatalError(m); })
            .hidden()
            .staticMethod("getPathToChangelog", [] { return getPathToChangelog(); })
            .build();
    return cls;
}
