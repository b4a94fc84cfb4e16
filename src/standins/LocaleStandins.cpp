#include "standins/LocaleStandins.h"

#include <cmath>

#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Text.h"

LocaleStandins::State& LocaleStandins::state() {
    static State s;
    return s;
}

void LocaleStandins::changelogo(const std::string& logoname) {
    if (state().changelogo) state().changelogo(logoname);
}

void LocaleStandins::savelanguage(const std::string& lang) {
    if (state().savelanguage) state().savelanguage(lang);
}

void LocaleStandins::loadintroductions() {
    if (state().loadintroductions) state().loadintroductions();
}

std::pair<int, int> LocaleStandins::composedsize(const std::string& text, const LocaleFont& font) {
    // Measuring must not change the font that drawing code has selected.
    auto& t = lumenkit::Text::state();
    const int index = t.currentindex;
    const std::string name = t.currentfont;
    const double size = t.currentsize;
    lumenkit::Text::setfont(font.font, font.fallback, font.size, font.highres, font.kerning);
    // Fonts for capitals only are shown, and so measured, upper-cased.
    const std::string shown = font.uppercaseonly ? MyLocale::uppercase(text) : text;
    const auto w = static_cast<int>(std::ceil(lumenkit::Text::width(shown)));
    const auto h = static_cast<int>(std::ceil(lumenkit::Text::height(shown)));
    t.currentindex = index;
    t.currentfont = name;
    t.currentsize = size;
    return {w, h};
}
