#pragma once

#include <string>

namespace kit::sys {

// The user's desktop folder: the XDG desktop directory ($XDG_DESKTOP_DIR, else the
// XDG_DESKTOP_DIR line of user-dirs.dirs) when it exists, else the home folder; "." when
// there is no home either.
class DesktopFolder {
public:
    static std::string path();
    // The XDG_DESKTOP_DIR value of a user-dirs.dirs text with $HOME expanded; empty when
    // the text has none.
    static std::string fromuserdirs(const std::string& text, const std::string& home);
};

} // namespace kit::sys
