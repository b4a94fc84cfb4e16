#pragma once

#include <functional>
#include <memory>
#include <string>

class LocaleFont;

// What a change of language and a text's measurement ask of the screens, the view's text
// fields and widgets: the screens install the handlers. Unset, nothing is cleared or set
// and a text measures nothing. Outlives every reset of the locale.
struct LocaleHooks {
    struct Measured {
        int width = 0, height = 0;
    };
    // The title screen's logo for the language's logo name.
    std::function<void(const std::string&)> changelogo;
    // The composed texts of the old language are dropped.
    std::function<void()> cleartextcache;
    // The widgets write in the language's game font.
    std::function<void(const std::string& font, double size)> setwidgetfont;
    // A text's size as a text field composes it in that font.
    std::function<Measured(const std::string& text, const std::shared_ptr<LocaleFont>& font)>
        measure;

    static LocaleHooks& current();
};
