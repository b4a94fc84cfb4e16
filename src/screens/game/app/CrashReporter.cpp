/*
 * Connects the game to the crash log and shows the player where a log lies. install sets the
 * folder, the alert and the framework's error handler; a crashed copy's alert comes back through
 * runalert in a new process.
 */
#include "game/app/CrashReporter.h"

#include <exception>
#include <string_view>

#include "game/config/BuildConfig.h"
#include "kit/app/Window.h"
#include "kit/sys/CrashLog.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Core.h"

void CrashReporter::install() {
    const std::string storage = kit::sys::Storage::folder();
    // FOLDER is joined on directly, so the storage path must end in a separator. Without a storage
    // path an empty one is passed, not a bare relative folder.
    kit::sys::CrashLog::install(storage.empty() ? "" : storage + FOLDER,
                                kit::sys::CrashLog::sessionid(PREFIX), BuildConfig::versiontext(),
                                alert);
    const std::string program = kit::sys::CrashLog::programpath();
    if (!program.empty()) kit::sys::CrashLog::setalertcommand({program, ALERTFLAG});
    lumenkit::Core::state().onerror = [](const std::exception& e) {
        kit::sys::CrashLog::fail(std::string("Uncaught error: ") + e.what());
    };
}

bool CrashReporter::runalert(int argc, char** argv) {
    // Any other number of arguments is left to the option parser.
    if (argc != 3 || std::string_view(argv[1]) != ALERTFLAG) return false;
    alert(argv[2]);
    return true;
}

std::string CrashReporter::message(const std::string& logpath) {
    return "Oh, no! What a bad roll!\nCheck " + shownpath(logpath) + " for the crash log.";
}

std::string CrashReporter::shownpath(const std::string& path) {
    const std::string users = "/Users/";
    if (path.rfind(users, 0) != 0) return path;
    const auto afteruser = path.find('/', users.size());
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    return afteruser == std::string::npos ? "~" : "~" + path.substr(afteruser);
    KIT_STRING_FALSE_POSITIVE_END
}

void CrashReporter::alert(const std::string& logpath) {
    // There is no window in a copy started only for the alert.
    kit::app::Window* window = lumenkit::Core::get_window();
    if (window && window->fullscreen()) window->minimize();
    kit::sys::MessageBox::show(TITLE, message(logpath.empty() ? "the crash-log folder" : logpath));
}
