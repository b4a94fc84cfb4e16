#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
class LocaleFont;
class SymbolCanvas;
namespace displayobjects {
class LumenkitTextField;
}

// The vocabulary of inline text markup: every name in square brackets and what it means
// (a tile of the symbol sheet, a replacement text, a colour, an image or a text size).
// The tables live with the framework's text compositor, which reads them too.
class Symbol {
public:
    static constexpr int REPLACEMENT = -1;
    static constexpr int COLOUR = -2;
    static constexpr int IMAGE = -3;
    static constexpr int FONTSIZE = -4;
    static constexpr int TILESIZE = 90;

    struct State {
        std::vector<std::string> punctuationsymbols;
        // The scale of the tile drawn last by print.
        double symbolscale = 1.0;
        // Where print draws.
        std::shared_ptr<SymbolCanvas> canvas;
        // The off-screen field that bounds composes texts in, made on first use.
        std::shared_ptr<displayobjects::LumenkitTextField> tmptextfield;
        State();
        void reset() { *this = State(); }
    };
    static State& state();
    // Forgets every name, here and in the compositor's tables.
    static void reset();

    static void init();
    static void definesymbol(const std::string& name, int tile, int colour, int layout);
    static void definecolour(const std::string& name, int colour);
    static void definefontsize(const std::string& name, double factor);
    static void defineimage(const std::string& name);
    static void definereplacement(const std::string& name, const std::string& replacement);

    static void print(double x, double y, const std::string& text, int colour = 0xFFFFFF,
                      double alpha = 1.0);
    struct Size {
        int width = 0;
        int height = 0;
    };
    // In font, or in MyLocale's current font when font is null.
    static Size bounds(const std::string& text, const std::shared_ptr<LocaleFont>& font = nullptr);
    static double width(const std::string& text, const std::shared_ptr<LocaleFont>& font = nullptr);
    static double height(const std::string& text,
                         const std::shared_ptr<LocaleFont>& font = nullptr);
    static bool isnumber(int code);

    static const dyn::Class& reflection();

private:
    static std::string lowered(const std::string& name);
    static void definetiles(int tile);
};
