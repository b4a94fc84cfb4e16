#pragma once

#include <string>

namespace kit::sys {

// The system clipboard (UTF-8 text). Before the video subsystem is up, or where the
// platform has none, a clipboard inside the program stands in, so copy and paste still
// work within one session.
class Clipboard {
public:
    static bool set(const std::string& text);
    // The empty text when the clipboard holds no text.
    static std::string get();
    static bool hasText();
    static void reset();
};

} // namespace kit::sys
