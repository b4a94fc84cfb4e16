#include "kit/sys/PreferredLocale.h"

#include <SDL2/SDL.h>

namespace kit::sys {

std::string PreferredLocale::first() {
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

} // namespace kit::sys
