#pragma once

#include <string>

namespace kit::sys {

// The user's first preferred locale as the platform reports it: the language code, then
// "-" and the country when there is one ("fr-CA", "de"). The empty text when the
// platform offers none.
class PreferredLocale {
public:
    static std::string first();
};

} // namespace kit::sys
