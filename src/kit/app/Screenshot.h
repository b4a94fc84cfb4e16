#pragma once

#include <string>

namespace kit::app {

// Writes the current GL read buffer (the window's back buffer before the swap) as a PNG.
class Screenshot {
public:
    // False with error set when the pixels cannot be written.
    static bool write(const std::string& path, int width, int height, std::string& error);
};

}  // namespace kit::app
