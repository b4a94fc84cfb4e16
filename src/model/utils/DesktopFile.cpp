/*
 * Writes a text file into the desktop folder, or into the folder set by setfolder, and reports
 * failure through a bool and an error text.
 */
#include "utils/DesktopFile.h"

#include <filesystem>
#include <system_error>

#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/DesktopFolder.h"

namespace utils {

namespace {

std::string& folderoverride() {
    static std::string folder;
    return folder;
}

} // namespace

void DesktopFile::setfolder(const std::string& folder) { folderoverride() = folder; }

bool DesktopFile::save(const std::string& content, const std::string& filename,
                       std::string& error) {
    const std::string folder =
        folderoverride().empty() ? kit::sys::DesktopFolder::path() : folderoverride();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    // The write fills error itself, so no message is added here, and success is logged only once
    // the file is written.
    if (!kit::sys::AtomicFile::write(folder + "/" + filename, content, &error)) return false;
    kit::log::Log::trace("File saved to desktop: " + filename);
    return true;
}

} // namespace utils
