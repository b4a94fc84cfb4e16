#pragma once

#include <string>

namespace kit::sys {

// The folder of the program itself; the shipped content lives in its data/ subfolder.
class BaseFolder {
public:
    // The program's folder with a trailing '/'; "./" when the platform cannot tell.
    static std::string folder();
    // folder() + "data/".
    static std::string dataFolder();
    // Use this folder from now on (tests, tools); the empty text goes back to the default.
    static void setFolder(const std::string& folder);
    static void reset();
};

} // namespace kit::sys
