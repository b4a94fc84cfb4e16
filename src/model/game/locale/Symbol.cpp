/*
 * Draws text holding bracketed tags such as "[heart]" or "[red]", and keeps the tables that give
 * the tags their meaning. init() empties and refills those tables, which live in TextLocale's
 * state, so it has to run before print() meets a tag. One map gives a name either a sheet tile,
 * zero or above, or a negative kind code for a size, image, colour or replacement. print() shifts
 * the start for alignment, then feeds a Pen one code point at a time, which draws on the shared
 * canvas. Font metrics and kerning come from MyLocale's state.
 */
#include "game/locale/Symbol.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/LocaleHooks.h"
#include "game/locale/MyLocale.h"
#include "game/locale/SymbolCanvas.h"
#include "game/script/DynMaps.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "starling/text/TextLocale.h"

using kit::display::Utf8;
using starling::text::TextLocale;

namespace {

constexpr const char* SHEET = "ui/symbols";

int truncated(double v) { return static_cast<int>(v); }

// One line of marked-up text being drawn: the pen, the colours and the markup state.
class Pen {
public:
    // The font's metrics are copied once per line of text, while the kerning is read from MyLocale
    // at each advance.
    Pen(double x, double y, int colour, double alpha)
        : x_(x), y_(y), base_(colour), colour_(colour), alpha_(alpha),
          canvas_(*Symbol::state().canvas) {
        const auto& f = MyLocale::state().currentfont;
        if (f) {
            pixelsize_ = f->pixelsize;
            heightoffset_ = f->heightoffset;
            yoffset_ = f->yoffset;
        }
    }

    // Inside a tag everything up to ']' goes into the name, a further '[' included, so a tag left
    // open at the end of the text draws nothing.
    void take(char32_t c) {
        if (markup_) {
            if (c == ']')
                closename();
            else
                name_ += Utf8::encode(c);
            return;
        }
        // A tile lends its colour to what follows it up to the next space: in "[heart]5 left" the
        // 5 takes the heart's colour and "left" the base one. With only a colour tag before it a
        // space changes nothing, so "[red]two words" stays red throughout.
        if (symboldrawn_ && c == ' ') colour_ = base_;
        if (c == '[') {
            markup_ = true;
            name_.clear();
            // Each tag starts again from the base colour. This is how an empty "[]" ends a colour:
            // closename() returns at once for a blank name.
            colour_ = base_;
            return;
        }
        text(Utf8::encode(c == '_' ? U' ' : c));
    }

private:
    void text(const std::string& s) {
        // Only the drawn position is cut to whole pixels. x_ keeps its fraction, so the rounding
        // does not add up over a long line.
        canvas_.display(truncated(x_), truncated(y_), s, colour_, alpha_);
        x_ += canvas_.textwidth(s) * MyLocale::state().currentkerning;
    }

    void closename() {
        markup_ = false;
        // The define methods store their names in lower case, so the tag is brought to the same
        // form: "[Heart]" finds "heart".
        const std::string name = MyLocale::lowercase(name_, MyLocale::state().currentlanguage);
        if (lumenkit::S::trimspaces(name).empty()) return;
        const auto& loc = TextLocale::state();
        auto it = loc.symboltile.find(name);
        // An unknown name is logged and stays at tile 0, so it still draws something: the tile
        // that "dice" uses.
        int tile = 0;
        if (it == loc.symboltile.end())
            lumenkit::Debug::log("Error: No symbol \"" + name + "\" defined.");
        else
            tile = it->second;
        // The at() calls throw for a missing key. They rely on the define methods writing the kind
        // code and its value under the same name.
        switch (tile) {
        case Symbol::FONTSIZE: resize(loc.symbolsizemap.at(name)); break;
        case Symbol::IMAGE: image(name); break;
        case Symbol::COLOUR: colour_ = loc.symbolcolmap.at(name); break;
        // The replacement goes straight to text(), not back through take(), so the "[" of
        // "[openbracket]" is drawn and does not open another tag.
        case Symbol::REPLACEMENT: text(loc.symbolreplacement.at(name)); break;
        default: this->tile(tile); break;
        }
    }

    void resize(double factor) {
        // Tiles follow factor_ and letters follow the canvas's text size, so a size tag has to
        // change both.
        factor_ = factor;
        const double size = canvas_.textsize() * factor;
        if (canvas_.textsize() != size) canvas_.settextsize(size);
        y_ += 18;
    }

    void image(const std::string& name) {
        // This scale is shared state written by tile(), so an image is drawn to match the last
        // tile, even one from an earlier print().
        const double scale = Symbol::state().symbolscale;
        scaled(scale, [&] {
            canvas_.drawimage(truncated(x_), truncated(y_ - scale * heightoffset_), name);
        });
        x_ += scale * canvas_.imagewidth(name);
        symboldrawn_ = true;
    }

    void tile(int t) {
        const auto& loc = TextLocale::state();
        colour_ = TextLocale::at(loc.symbolcol, t);
        // Offsets and advances are stored for a tile at its full size and scaled here. With a font
        // of twice TILESIZE and "[small]" (0.75) the scale is 1.5: a layout 1 tile is placed 65 *
        // 1.5 = 97.5 lower and moves the pen 90 * 1.5 = 135, times the kerning.
        const double scale = factor_ * pixelsize_ / Symbol::TILESIZE;
        Symbol::state().symbolscale = scale;
        scaled(scale, [&] {
            canvas_.drawtile(truncated(x_ + TextLocale::at(loc.symbolxoff, t) * scale),
                             truncated(y_ + TextLocale::at(loc.symbolyoff, t) * scale) -
                                 heightoffset_ + yoffset_,
                             SHEET, t);
        });
        x_ += TextLocale::at(loc.symbolxadvance, t) * scale * MyLocale::state().currentkerning;
        symboldrawn_ = true;
    }

    template <class F>
    void scaled(double scale, F draw) {
        // Scale and alpha belong to the canvas, not to one draw, so both go back to 1 or the next
        // image would inherit them.
        canvas_.imagescale(scale);
        canvas_.imagealpha(alpha_);
        draw();
        canvas_.imagealpha(1.0);
        canvas_.imagescale(1.0);
    }

    double x_, y_;
    int base_, colour_;
    double alpha_;
    SymbolCanvas& canvas_;
    double factor_ = 1.0;
    bool markup_ = false, symboldrawn_ = false;
    std::string name_;
    // With no current font these values make a tile's scale equal to factor_ alone.
    int pixelsize_ = Symbol::TILESIZE, heightoffset_ = 0, yoffset_ = 0;
};

} // namespace

Symbol::State::State()
    : punctuationsymbols{",", ";", ".", ":", "-", "_", "?", "\u00BF", "!", "\u00A1",
                         "&", "(", ")", "[", "]", "{", "}", "\"",     "'", " "},
      canvas(std::make_shared<SymbolCanvas>()) {}

void Symbol::reset() {
    state().reset();
    auto& loc = TextLocale::state();
    // The lowercaser is carried across TextLocale::reset(), so clearing the tables leaves the
    // installed one in place. loc is used again afterwards, which needs that reset to work on the
    // same state object.
    auto lowercaser = std::move(loc.lowercaser);
    TextLocale::reset();
    loc.lowercaser = std::move(lowercaser);
}

std::string Symbol::lowered(const std::string& name) {
    std::string out = name;
    // Only A to Z change. Bytes of longer UTF-8 characters lie outside that range, and the result
    // does not depend on the current language.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void Symbol::init() {
    // Definitions made before init() are lost here, so additions have to come after it.
    reset();
    // These names give back characters that plain text cannot show as themselves: '[' opens a tag
    // and '_' is drawn as a space. "[;]" stands for a comma, as in the translation tables.
    definereplacement(";", ",");
    definereplacement("_", " ");
    definereplacement("quote", "\"");
    definereplacement("semicolon", ";");
    definereplacement("underscore", "_");
    definereplacement("openbracket", "[");
    const std::pair<const char*, double> sizes[] = {
        {"verysmall", 0.7}, {"small", 0.75},  {"smallish", 0.8}, {"medium", 0.9},
        {"normal", 1.0},    {"bigish", 1.25}, {"big", 1.5},      {"huge", 3.0}};
    for (const auto& [n, f] : sizes) definefontsize(n, f);
    // Steps of five give names from "45%" (0.45) to "400%" (4.0); a value between them, such as
    // "52%", is not defined.
    for (int p = 45; p <= 400; p += 5) definefontsize(std::to_string(p) + "%", p / 100.0);
    const std::pair<const char*, int> colours[] = {
        {"gray", 0xDDDDDD},   {"grey", 0xDDDDDD},   {"white", 0xFFFFFF},
        {"blue", 0x42EBFF},   {"red", 0xFD5E6C},    {"green", 0x98E941},
        {"yellow", 0xFFF830}, {"purple", 0xBDA0F4}, {"orange", 0xF7A06F}};
    for (const auto& [n, c] : colours) definecolour(n, c);
    struct Tile {
        const char* name;
        int tile, colour;
    };
    const Tile tiles[] = {
        {"star", 19, 0xFFF830},     {"heart", 18, 0xFD5E6C},   {"curse", 17, 0x9D9D9D},
        {"shield", 16, 0xF7A06F},   {"poison", 15, 0xBDA0F4},  {"ice", 14, 0x42EBFF},
        {"dodge", 13, 0xFFF830},    {"heal", 11, 0x98E941},    {"sword", 12, 0xFFFFFF},
        {"fire", 10, 0xFD5E6C},     {"confuse", 19, 0xFFF830}, {"dice", 0, 0xFFFFFF},
        {"d6", 1, 0xFFFFFF},        {"dice1", 0, 0xFFFFFF},    {"dice2", 0, 0xFFFFFF},
        {"dice3", 0, 0xFFFFFF},     {"dice4", 0, 0xFFFFFF},    {"dice5", 0, 0xFFFFFF},
        {"dice6", 0, 0xFFFFFF},     {"dice?", 0, 0xFFFFFF},    {"gold", 9, 0xFDF631},
        {"silence", 8, 0x42EBFF},   {"recycle", 7, 0x98EA40},  {"shock", 5, 0xFFF830},
        {"fury", 6, 0xFD5E6C},      {"reduce", 4, 0xF7A06F},   {"weaken", 3, 0xF7A06F},
        {"blind", 2, 0x9D9D9D},     {"lock", 20, 0xFFFFFF},    {"thorns", 21, 0x98EA40},
        {"cog", 22, 0xFFF830},      {"jinx", 23, 0xEC6CEE},    {"mana", 26, 0xFFFFFF},
        {"potion", 27, 0xEC6CEE},   {"vanish", 31, 0xEC6CEE},  {"survive", 24, 0xFD5E6C},
        {"pierce", 25, 0xDDDDDD},   {"vampire", 28, 0xFD5E6C}, {"reequipnext", 29, 0x98EA40},
        {"extraturn", 30, 0xFFF830}};
    // Names may share a tile, as "star" and "confuse" do with 19. The colour is stored by tile, so
    // names on one tile need the same colour here, or the later entry would recolour the earlier
    // one.
    for (const Tile& t : tiles) definesymbol(t.name, t.tile, t.colour, 1);
    for (const char* lang : {"sc", "ko", "ja", "tc"}) defineimage(std::string("lang/lang_") + lang);
}

void Symbol::definetiles(int tile) {
    auto& loc = TextLocale::state();
    // The five arrays are indexed by tile and grow together, new entries being zero. Tile 19 needs
    // 20 entries; a lower tile afterwards changes no length.
    const auto n = static_cast<std::size_t>(tile) + 1;
    for (auto* a : {&loc.symbolcol, &loc.symbolxoff, &loc.symbolyoff, &loc.symbolxadvance,
                    &loc.symbolyadvance})
        if (a->size() < n) a->resize(n, 0);
}

void Symbol::definesymbol(const std::string& name, int tile, int colour, int layout) {
    if (tile < 0) return; // below 0 are the kind codes, not tiles
    auto& loc = TextLocale::state();
    loc.symboltile[lowered(name)] = tile;
    // The arrays must reach this tile before the writes below index them.
    definetiles(tile);
    loc.symbolcol[tile] = colour;
    struct Metrics {
        int yoff, xadvance, yadvance;
    };
    // -1 keeps the tile's vertical advance.
    static constexpr Metrics layouts[] = {{2, 8, -1}, {65, 90, 90}, {-1, 13, -1}, {16, 8, -1}};
    // For a layout outside 0 to 3 the name and colour are already stored, and the tile's metrics
    // stay as they were. Only a yadvance of -1 means "keep": the yoff of -1 in layout 2 is a real
    // offset.
    if (layout < 0 || layout > 3) return;
    const Metrics& m = layouts[layout];
    loc.symbolxoff[tile] = 0;
    loc.symbolyoff[tile] = m.yoff;
    loc.symbolxadvance[tile] = m.xadvance;
    if (m.yadvance >= 0) loc.symbolyadvance[tile] = m.yadvance;
}

void Symbol::definecolour(const std::string& name, int colour) {
    auto& loc = TextLocale::state();
    // Defining a name again as another kind replaces its code here, so the latest kind decides how
    // the tag is drawn.
    loc.symboltile[lowered(name)] = COLOUR;
    loc.symbolcolmap[lowered(name)] = colour;
}

void Symbol::definefontsize(const std::string& name, double factor) {
    auto& loc = TextLocale::state();
    loc.symboltile[lowered(name)] = FONTSIZE;
    loc.symbolsizemap[lowered(name)] = factor;
}

void Symbol::defineimage(const std::string& name) {
    // An image needs no second table, since its name is also what the canvas is asked to draw.
    // That name arrives in lower case.
    TextLocale::state().symboltile[lowered(name)] = IMAGE;
}

void Symbol::definereplacement(const std::string& name, const std::string& replacement) {
    auto& loc = TextLocale::state();
    loc.symboltile[lowered(name)] = REPLACEMENT;
    loc.symbolreplacement[lowered(name)] = replacement;
}

void Symbol::print(double x, double y, const std::string& text, int colour, double alpha) {
    if (text.empty()) return;
    SymbolCanvas& canvas = *state().canvas;
    // The Pen draws from left to right, so x is first turned into the left edge. For a width of
    // 300 and x = 1000, centred text starts at 850 and right-aligned text at 700.
    const int align = canvas.align();
    if (align == lumenkit::Text::CENTER)
        x -= bounds(text).width / 2.0;
    else if (align == lumenkit::Text::RIGHT)
        x -= bounds(text).width;
    // Size tags change the canvas's own text size, so it is kept here and put back after the last
    // character.
    const double size = canvas.textsize();
    Pen pen(x, y, colour, alpha);
    for (char32_t c : Utf8::decode(text)) pen.take(c);
    canvas.settextsize(size);
}

Symbol::Size Symbol::bounds(const std::string& text, const std::shared_ptr<LocaleFont>& font) {
    // A null font means the current one. With neither a font nor a measuring hook to use, the
    // result is an empty Size.
    const auto& f = font ? font : MyLocale::state().currentfont;
    if (!f) return {};
    const auto& measure = LocaleHooks::current().measure;
    if (!measure) return {};
    const auto measured = measure(text, f);
    return {measured.width, measured.height};
}

double Symbol::width(const std::string& text, const std::shared_ptr<LocaleFont>& font) {
    return bounds(text, font).width;
}

double Symbol::height(const std::string& text, const std::shared_ptr<LocaleFont>& font) {
    return bounds(text, font).height;
}

// Codes 48 to 57 are the ASCII digits '0' to '9'; digits of other scripts do not count.
bool Symbol::isnumber(int code) { return code >= 48 && code <= 57; }

namespace {

using V = dyn::Value;

std::shared_ptr<LocaleFont> fontof(const V& v) {
    return dyn::Convert<std::shared_ptr<LocaleFont>>::from(v);
}

V boundsvalue(const std::string& text, const V& font) {
    // Scripts receive the size as a new object with "width" and "height" entries.
    const Symbol::Size s = Symbol::bounds(text, fontof(font));
    V out = V::object();
    out.asDict().set("width", V(s.width));
    out.asDict().set("height", V(s.height));
    return out;
}

} // namespace

const dyn::Class& Symbol::reflection() {
    // The class is built once, on the first call, and keeps pointers to these arrays. They must
    // therefore stay at the same address for as long as the class is used.
    auto& loc = TextLocale::state();
    static const dyn::Class& cls =
        dyn::ClassBuilder<Symbol>("Symbol")
            .staticField("symboltile", [] { return DynMaps::of(TextLocale::state().symboltile); })
            .staticField("symbolreplacement",
                         [] { return DynMaps::of(TextLocale::state().symbolreplacement); })
            .staticField("symbolcolmap",
                         [] { return DynMaps::of(TextLocale::state().symbolcolmap); })
            .staticField("symbolsizemap",
                         [] { return DynMaps::of(TextLocale::state().symbolsizemap); })
            .staticField("symbolcol", &loc.symbolcol)
            .staticField("symbolxoff", &loc.symbolxoff)
            .staticField("symbolyoff", &loc.symbolyoff)
            .staticField("symbolxadvance", &loc.symbolxadvance)
            .staticField("symbolyadvance", &loc.symbolyadvance)
            .staticField("punctuationsymbols", &state().punctuationsymbols)
            .staticField("tmptextfield", [] { return V(); })
            .staticField("symbolscale", &state().symbolscale)
            .staticMethod("init", &Symbol::init)
            .staticMethod("definesymbol", &Symbol::definesymbol)
            .staticMethod("definecolour", &Symbol::definecolour)
            .staticMethod("definefontsize", &Symbol::definefontsize)
            .staticMethod("defineimage", &Symbol::defineimage)
            .staticMethod("definereplacement", &Symbol::definereplacement)
            .staticMethod("print",
                          [](double x, double y, std::string text, V colour, V alpha) {
                              // Scripts may pass null for either value: the colour is then white
                              // and the alpha 1.
                              print(x, y, text, colour.isNull() ? 0xFFFFFF : colour.toInt(),
                                    alpha.isNull() ? 1.0 : alpha.toFloat());
                          })
            .staticMethod("bounds", &boundsvalue)
            .staticMethod("width", [](std::string t, V f) { return width(t, fontof(f)); })
            .staticMethod("height", [](std::string t, V f) { return height(t, fontof(f)); })
            .staticMethod("isnumber", [](V code) { return isnumber(code.toInt()); })
            .build();
    return cls;
}
