#pragma once

#include <string>

namespace utils {

// What the developer tools write: whole text files in the user's desktop folder.
class DesktopFile {
public:
    // Creates the folder when missing and replaces a file of that name; logs "File saved
    // to desktop: NAME". False with error filled when it could not be written.
    static bool save(const std::string& content, const std::string& filename, std::string& error);
    // Tests point the tools at a folder of their own; empty: the desktop.
    static void setfolder(const std::string& folder);
};

} // namespace utils
