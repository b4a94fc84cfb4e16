#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

// One font role of one language: the font and its fallback, size, the pixel size inline
// symbols scale to, position corrections, kerning and flags, and the same role's font of
// another language for English text.
class LocaleFont : public dyn::Reflected {
public:
    LocaleFont(std::string font, std::string fallback, double size, std::string cachename,
               double pixelsize, double heightoffset = 0, double xoffset = 0, double yoffset = 0,
               double kerning = 1.0);

    // From one role object of a meta file (null reads as an object with no keys).
    static std::shared_ptr<LocaleFont> fromjson(const dyn::Value& object, double fontscale,
                                                double kerning, const std::string& cachename);

    std::shared_ptr<LocaleFont> copy() const;
    // A copy at least this size, its inline symbols and its English alternate grown alike,
    // cached under its own name.
    std::shared_ptr<LocaleFont> atleast(double minsize) const;
    // A copy with its size, inline symbols and English alternate times factor, cached under
    // its own name.
    std::shared_ptr<LocaleFont> scaled(double factor) const;
    // The font that draws this text: the other language's font for a text all in Latin
    // letters when this role names one (a CJK face's Latin letters and digits are its
    // weakest), else this.
    LocaleFont& fortext(const std::string& text);
    // Makes this font the current text font of the framework and of MyLocale.
    void change();
    // Makes parentfont current again; without one the current font stays.
    void changeback();
    // The height of "gY", measured once.
    int get_height();
    std::string get_fullname() const;

    static const dyn::Class& reflection();

    int _height = -1;
    std::string font;
    std::string fallback;
    double size = 0;
    std::string cachename;
    int pixelsize = 0;
    bool uppercaseonly = false;
    int heightoffset = 0;
    int xoffset = 0;
    int yoffset = 0;
    double kerning = 1.0;
    bool highres = false;
    std::string usealternatelocaleforenglish;
    bool usealternate = false;
    std::shared_ptr<LocaleFont> alternate;
    std::shared_ptr<LocaleFont> parentfont;
};
