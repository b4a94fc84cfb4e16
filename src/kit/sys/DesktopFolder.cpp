/*
 * Finds the desktop folder by trying the environment, then user-dirs.dirs, then home, and takes
 * the first that is an existing folder, with "." as the last resort.
 */
#include "kit/sys/DesktopFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kit::sys {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool isfolder(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

} // namespace

std::string DesktopFolder::fromuserdirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=";
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        // The key must open the line, blanks aside, so a line commented out with # is passed over.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string v = line.substr(start + key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With home "/home/user", "$HOME/Desktop" becomes "/home/user/Desktop"; 5 is the length of
        // "$HOME".
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        return v;
    }
    return "";
}

std::string DesktopFolder::path() {
    const std::string home = env("HOME");
    std::string desktop = env("XDG_DESKTOP_DIR");
    // A variable that is set but names no existing folder also falls through to the file.
    if (!isfolder(desktop)) {
        std::string config = env("XDG_CONFIG_HOME");
        if (config.empty() && !home.empty()) config = home + "/.config";
        std::ifstream f(config + "/user-dirs.dirs");
        std::stringstream text;
        text << f.rdbuf();
        desktop = fromuserdirs(text.str(), home);
    }
    if (isfolder(desktop)) return desktop;
    return isfolder(home) ? home : ".";
}

} // namespace kit::sys
