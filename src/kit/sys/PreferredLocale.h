#pragma once

#include <string>

namespace kit::sys {

// The user's first preferred locale as the platform reports it: the language code, then
// "-" and the country when there is one ("fr-CA", "de"). The empty text when the
// platform offers none.
class PreferredLocale {
public:
    static std::string first();
    // A POSIX locale name ("pt_BR.UTF-8@euro") as above ("pt-BR"); "" for C and POSIX,
    // which name no language.
    static std::string fromposix(const std::string& name);

private:
    // Unix reads the environment as gettext does: LANGUAGE's first entry (unless the locale
    // is C or POSIX), else the first set of LC_ALL, LC_MESSAGES and LANG.
    static std::string fromenvironment();
};

} // namespace kit::sys
