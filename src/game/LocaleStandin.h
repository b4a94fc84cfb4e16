#pragma once

#include <string>

// Until the translation tables exist every text is its own translation.
class LocaleStandin {
public:
    static std::string translate(const std::string& text) { return text; }
};
