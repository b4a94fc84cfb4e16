#include "kit/sys/PreferredLocale.h"

#include <algorithm>
#include <cstdlib>

namespace kit::sys {

namespace {

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

#if defined(_WIN32) || defined(__APPLE__)
#include <SDL2/SDL.h>

std::string fromplatform() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return "";
    std::string out;
    if (locales[0].language != nullptr) {
        out = locales[0].language;
        if (locales[0].country != nullptr && *locales[0].country != '\0')
            out += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return out;
}
#endif

} // namespace

std::string PreferredLocale::first() {
#if defined(_WIN32) || defined(__APPLE__)
    return fromplatform();
#else
    return fromenvironment();
#endif
}

std::string PreferredLocale::fromposix(const std::string& name) {
    const std::string bare = name.substr(0, name.find_first_of(".@"));
    if (bare.empty() || bare == "C" || bare == "POSIX") return "";
    std::string out = bare;
    const std::size_t underscore = out.find('_');
    if (underscore != std::string::npos) out[underscore] = '-';
    return out;
}

std::string PreferredLocale::fromenvironment() {
    // The locale for messages: the first of these that is set and not empty.
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.empty()) break;
    }
    const std::string locale = fromposix(messages);
    // LANGUAGE lists languages in the order the user prefers them; gettext ignores it
    // when the locale names no language, and so does a player's expectation.
    if (!locale.empty()) {
        const std::string list = environment("LANGUAGE");
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            const std::string entry = fromposix(list.substr(start, end - start));
            if (!entry.empty()) return entry;
            start = end + 1;
        }
    }
    return locale;
}

} // namespace kit::sys
