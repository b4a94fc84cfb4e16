/*
 * Describes a font role of a language and makes it the one text is drawn with. fromjson builds a
 * font from a role object and the language's scale and kerning; scaled and atleast derive resized
 * copies and leave the original untouched. fortext chooses between the font and its alternate for
 * a given text, change puts a font into lumenkit::Text and records it in MyLocale's state, and
 * changeback does the same for the parent font. Height is measured once and then kept.
 */
#include "game/locale/LocaleFont.h"

#include "dyn/ClassBuilder.h"
#include "game/data/JsonHelp.h"
#include "game/locale/MyLocale.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Text.h"

namespace {

// Drops the fraction toward zero: 7.9 gives 7 and -2.5 gives -2.
int truncated(double v) { return static_cast<int>(v); }

// The English face holds the Latin letters (to Latin Extended-B) and no other script:
// "English" in the wider sense of the y shift (anything below U+0514) takes Cyrillic in too,
// which that face would draw as boxes.
bool latinonly(const std::string& text) {
    // The first character past the limit decides: "é" (U+00E9) passes, "Ж" (U+0416) does not. An
    // empty text counts as Latin.
    for (const char32_t c : kit::display::Utf8::decode(text))
        if (c >= 0x250) return false;
    return true;
}

} // namespace

LocaleFont::LocaleFont(std::string font_, std::string fallback_, double size_,
                       std::string cachename_, double pixelsize_, double heightoffset_,
                       double xoffset_, double yoffset_, double kerning_)
    : font(std::move(font_)), fallback(std::move(fallback_)), size(size_),
      cachename(std::move(cachename_)), pixelsize(truncated(pixelsize_)),
      heightoffset(truncated(heightoffset_)), xoffset(truncated(xoffset_)),
      yoffset(truncated(yoffset_)), kerning(kerning_) {}

std::shared_ptr<LocaleFont> LocaleFont::fromjson(const dyn::Value& o, double fontscale,
                                                 double languagekerning,
                                                 const std::string& cachename) {
    using J = JsonHelp;
    // The language's scale multiplies the size and pixel size but not the offsets: a scale of 1.5
    // turns a fontsize of 20 into 30. The role's own kerning is likewise multiplied by the
    // language's.
    auto f = std::make_shared<LocaleFont>(
        J::str(o, "fontname"), J::str(o, "fallback"), fontscale * J::float_(o, "fontsize", 1.0),
        cachename, fontscale * J::float_(o, "_pixelsize", 1.0), J::float_(o, "_heightoffset", 0),
        J::float_(o, "_xoffset", 0), J::float_(o, "_yoffset", 0),
        languagekerning * J::float_(o, "_kerning", 1.0));
    f->uppercaseonly = J::bool_(o, "uppercaseonly");
    f->highres = J::bool_(o, "highres");
    f->usealternatelocaleforenglish = J::str(o, "usealternatelocaleforenglish");
    // This only marks that an alternate is wanted. The alternate font itself is not set here, and
    // until it is, fortext keeps returning this font.
    f->usealternate = !f->usealternatelocaleforenglish.empty();
    return f;
}

std::shared_ptr<LocaleFont> LocaleFont::copy() const {
    // The measured height and the parent font are not carried over, so a copy does not take on a
    // height measured at another size. The alternate is shared with the original, not cloned.
    auto c = std::make_shared<LocaleFont>(font, fallback, size, cachename, pixelsize, heightoffset,
                                          xoffset, yoffset, kerning);
    c->uppercaseonly = uppercaseonly;
    c->highres = highres;
    c->usealternate = usealternate;
    c->alternate = alternate;
    c->usealternatelocaleforenglish = usealternatelocaleforenglish;
    return c;
}

std::shared_ptr<LocaleFont> LocaleFont::atleast(double minsize) const {
    // A size of 12 with a minimum of 16 is scaled by 16/12. A size of zero or less is only copied,
    // which also keeps it out of the division. Either way the caller gets a new object.
    auto c = size > 0 && size < minsize ? scaled(minsize / size) : copy();
    // The English text of a grown role must not read smaller than the rest of it.
    if (alternate) c->alternate = alternate->atleast(minsize);
    return c;
}

std::shared_ptr<LocaleFont> LocaleFont::scaled(double factor) const {
    auto c = copy();
    // The alternate gets its own scaled copy, because the one taken over by copy still belongs to
    // the original font as well.
    if (alternate) c->alternate = alternate->scaled(factor);
    c->size = size * factor;
    c->pixelsize = truncated(pixelsize * factor);
    c->heightoffset = truncated(heightoffset * factor);
    c->yoffset = truncated(yoffset * factor);
    // The new size becomes part of the cache name: "a" at size 20 scaled by 0.5 is named "a_10",
    // and scaling that again by 0.5 gives "a_10_5".
    c->cachename = cachename + "_" + std::to_string(truncated(c->size));
    return c;
}

LocaleFont& LocaleFont::fortext(const std::string& text) {
    // Both the flag and the alternate are needed. The result is a reference to a font this one
    // holds, so it must not outlive this font's hold on it.
    if (usealternate && alternate && latinonly(text)) return *alternate;
    return *this;
}

void LocaleFont::change() {
    lumenkit::Text::setfont(font, fallback, size, highres, kerning);
    MyLocale::state().currentkerning = kerning;
    // shared_from_this needs the font to be owned by a shared_ptr already; one on the stack could
    // not be made current.
    MyLocale::state().currentfont = std::static_pointer_cast<LocaleFont>(shared_from_this());
}

void LocaleFont::changeback() {
    // Without a parent the current font stays in place and the call is only logged.
    if (!parentfont) {
        lumenkit::Debug::log("changeback: the font " + get_fullname() + " has no parent font");
        return;
    }
    parentfont->change();
}

int LocaleFont::get_height() {
    // -1 means not measured yet. Once measured, the height no longer follows changes to size or
    // font unless _height is set back to -1.
    if (_height == -1) {
        lumenkit::Text::setfont(font, fallback, size, highres, kerning);
        // "g" reaches below the baseline and "Y" up to capital height, so the sample covers both
        // extents.
        _height = truncated(lumenkit::Text::height("gY"));
    }
    return _height;
}

std::string LocaleFont::get_fullname() const {
    return fallback.empty() ? font : font + "_" + fallback;
}

const dyn::Class& LocaleFont::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<LocaleFont>("LocaleFont")
            .factory([](std::span<const dyn::Value> a) {
                // Scripts may leave out trailing arguments: a missing one reads as null, and a
                // null number takes its default, 1.0 for kerning and 0 for the others.
                auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : dyn::Value(); };
                auto num = [&](std::size_t i, double d) {
                    return arg(i).isNull() ? d : arg(i).toFloat();
                };
                return std::make_shared<LocaleFont>(
                    dyn::Convert<std::string>::from(arg(0)),
                    dyn::Convert<std::string>::from(arg(1)), num(2, 0),
                    dyn::Convert<std::string>::from(arg(3)), num(4, 0), num(5, 0), num(6, 0),
                    num(7, 0), num(8, 1.0));
            })
            .field("_height", &LocaleFont::_height)
            .field("font", &LocaleFont::font)
            .field("fallback", &LocaleFont::fallback)
            .field("size", &LocaleFont::size)
            .field("cachename", &LocaleFont::cachename)
            .field("pixelsize", &LocaleFont::pixelsize)
            .field("uppercaseonly", &LocaleFont::uppercaseonly)
            .field("heightoffset", &LocaleFont::heightoffset)
            .field("xoffset", &LocaleFont::xoffset)
            .field("yoffset", &LocaleFont::yoffset)
            .field("kerning", &LocaleFont::kerning)
            .field("highres", &LocaleFont::highres)
            .field("usealternatelocaleforenglish", &LocaleFont::usealternatelocaleforenglish)
            .field("usealternate", &LocaleFont::usealternate)
            .field("alternate", &LocaleFont::alternate)
            .field("parentfont", &LocaleFont::parentfont)
            .method("copy", &LocaleFont::copy)
            .method("change", &LocaleFont::change)
            .method("changeback", &LocaleFont::changeback)
            .method("get_height", &LocaleFont::get_height)
            .method("get_fullname", &LocaleFont::get_fullname)
            .property("height", "get_height")
            .property("fullname", "get_fullname")
            .staticMethod("fromjson", &LocaleFont::fromjson)
            .build();
    return cls;
}
