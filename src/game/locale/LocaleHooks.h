#pragma once

#include <functional>
#include <string>

// What a language change asks of the screens, answered by the screens' installer; an unset
// hook does nothing. Outlives every reset of the locale.
struct LocaleHooks {
    // The title screen's logo for the language's logo name.
    std::function<void(const std::string&)> changelogo;

    static LocaleHooks& get();
};
