#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit::display {
class Texture;
class TrueTypeFont;
} // namespace kit::display

namespace starling::text {
class ExtendedBitmapFont;
}

namespace lumenkit {

// One loaded font file, registered with the kit's text fields under typename_: the
// built-in font, a BMFont file "data/fonts/<name>.fnt" (optionally merged with a
// fallback font) or a TrueType file "data/fonts/<name>.ttf".
class Fontfile {
public:
    // No name loads the built-in font. Problems are logged; a font that cannot be read
    // is not registered and keeps no type name.
    Fontfile(const std::optional<std::string>& name, const std::optional<std::string>& fallback,
             bool highres = false, double extrakerning = 1);

    std::optional<std::string> typename_;
    // The BMFont XML text (bitmap fonts only).
    std::string fontxml;
    int sizescale = 1;
    std::shared_ptr<kit::display::TrueTypeFont> font;
    std::optional<std::string> filename;
    std::string type;

    // The symbol sheet the bitmap fonts share.
    static std::shared_ptr<kit::display::Texture> symbolsheet();

    // What the bitmap fonts share between them.
    struct State {
        // The symbol sheet while fonts hold it; read again once they are all gone.
        std::weak_ptr<kit::display::Texture> symbolsheet;
        void reset() { *this = State(); }
    };
    static State& state();

private:
    // The page textures of a bitmap font in the order of their ids, and which of them are
    // the texture store's (packed into an atlas).
    struct Pages {
        std::vector<std::shared_ptr<kit::display::Texture>> textures;
        std::vector<bool> packed;
        void markborrowed(starling::text::ExtendedBitmapFont& font, int first) const;
    };
    void loadbuiltin();
    void loadbitmap(const std::string& name, const std::optional<std::string>& fallback,
                    double extrakerning);
    void loadtruetype(const std::string& name, bool highres);
    // The XML and page textures of "data/fonts/<name>.fnt"; false (logged) when a page
    // is missing or the file is unusable.
    bool readbitmapfile(const std::string& name, std::string& xml, Pages& pages);
};

} // namespace lumenkit
