#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/display/Painter.h"
#include "kit/gpu/Bitmap.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Utf8.h"
#include "kit/display/Stage.h"
#include "kit/display/TextField.h"
#include "starling/text/TextLocale.h"

// What a player sees of one screen, measured from the boxes its draws record: the drawn
// texts, the pictures (sprites, buttons, panels) and where they lie on a window of
// windowwidth x windowheight showing the logical screen.
class ScreenLayout {
public:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
        std::string what; // the text, or the picture's texture
        int order = 0;    // its place in the drawing order
        bool text = false;
        // A text's letters and its inline symbols (the symbol sheet's batch) apart: a tall
        // symbol must not pass small letters off as large. Top and bottom, 0 with none.
        double letterstop = 0, lettersbottom = 0, symbolheight = 0;
        double lettersleft = 0, lettersright = 0;
        double right() const { return x + width; }
        double bottom() const { return y + height; }
    };

    // The stage drawn once through a recording backend; the painter current before stays so.
    static ScreenLayout of(kit::display::Stage& stage, double logicalwidth, double logicalheight,
                           double windowwidth = 1280, double windowheight = 720) {
        kit::display::Painter* before = kit::display::Painter::current();
        kit::display::RecordingBackend backend;
        ScreenLayout layout;
        {
            kit::display::Painter recording(backend);
            recording.makeCurrent();
            stage.renderFrame(recording);
        }
        if (before) before->makeCurrent();
        layout.width = windowwidth;
        layout.height = windowheight;
        const double kx = windowwidth / logicalwidth, ky = windowheight / logicalheight;
        int order = 0;
        for (const auto& r : backend.records()) {
            ++order;
            if (r.target != "screen" || r.alpha < 0.5f || r.width <= 0 || r.height <= 0) continue;
            const bool text = r.kind == kit::display::DrawKind::Text;
            if (text && r.text.find_first_not_of(" \t\n") == std::string::npos) continue;
            if (!text && r.kind != kit::display::DrawKind::Image &&
                r.kind != kit::display::DrawKind::Mesh && r.kind != kit::display::DrawKind::Quad)
                continue;
            Box b{r.x * kx, r.y * ky, r.width * kx, r.height * ky, text ? r.text : r.texture,
                  order,    text};
            if (text && symbolsheet(r.texture)) {
                b.symbolheight = b.height;
            } else if (text) {
                b.letterstop = b.y;
                b.lettersbottom = b.bottom();
                b.lettersleft = b.x;
                b.lettersright = b.right();
            }
            if (text && layout.samelineasbefore(b)) continue;
            layout.boxes.push_back(b);
        }
        return layout;
    }

    // A text's glyphs are drawn one batch per page of its font, each recorded with the whole
    // text: a batch right after the text's last one widens that box instead of standing as a
    // line of its own (a CJK line spans several pages, its colon or digits alone on one).
    bool samelineasbefore(const Box& b) {
        if (boxes.empty()) return false;
        Box& last = boxes.back();
        if (!last.text || last.what != b.what || last.order != b.order - 1) return false;
        const double right = std::max(last.right(), b.right());
        const double bottom = std::max(last.bottom(), b.bottom());
        last.x = std::min(last.x, b.x);
        last.y = std::min(last.y, b.y);
        last.width = right - last.x;
        last.height = bottom - last.y;
        last.order = b.order;
        if (b.lettersbottom > 0) {
            last.letterstop =
                last.lettersbottom > 0 ? std::min(last.letterstop, b.letterstop) : b.letterstop;
            last.lettersleft =
                last.lettersbottom > 0 ? std::min(last.lettersleft, b.lettersleft) : b.lettersleft;
            last.lettersbottom = std::max(last.lettersbottom, b.lettersbottom);
            last.lettersright = std::max(last.lettersright, b.lettersright);
        }
        last.symbolheight = std::max(last.symbolheight, b.symbolheight);
        return true;
    }
    static bool symbolsheet(const std::string& texture) {
        return texture.find("symbols") != std::string::npos;
    }

    // How tall a line's face is drawn, in window pixels: its glyphs' box over the part of the
    // face its letters reach (ascenders and capitals to 0.76 of the face, the rest of the
    // lower case to 0.55, descenders 0.24 below), so that "Pixel Guild" and "Tone Foundry"
    // in one face measure alike.
    static double face(const Box& b) {
        bool tall = false, low = false, marked = false;
        int markup = 0; // inside "[...]", a tag that draws no letter
        for (const char32_t c : kit::display::Utf8::decode(b.what)) {
            if (c == '[' || c == ']') {
                markup += c == '[' ? 1 : -1;
                continue;
            }
            if (markup > 0) continue;
            if (c == 0xA0 || c == 0x202F || c == 0x3000) continue; // spaces reach nowhere
            if (c >= 0x80) {
                tall = tall || reachesup(c);
                low = low || reachesdown(c);
                marked = marked || markedbelow(c);
                continue;
            }
            const auto a = static_cast<unsigned char>(c);
            if (std::isupper(a) || std::isdigit(a) || std::strchr("bdfhiklt!?%&", a)) tall = true;
            if (std::strchr("gjpqy,;(){}|@$", a)) low = true;
            if (a == 'Q') marked = true; // its tail is a short foot, not a descender
        }
        // A mark below (a cedilla, a comma, the tail of Q) reaches half as far as a descender.
        const double letters = b.lettersbottom > 0 ? b.lettersbottom - b.letterstop : b.height;
        return letters / ((tall ? 0.76 : 0.55) + (low ? 0.24 : marked ? 0.12 : 0));
    }
    // Beyond ASCII: Latin letters with marks and capitals reach up; Cyrillic capitals and
    // its letters with ascenders or marks reach up, its lower case others stay at the
    // x-height; guillemets stand in the x-height; any other script fills the face.
    static bool reachesup(char32_t c) {
        if (c == 0xAB || c == 0xBB) return false;
        if (c >= 0x430 && c <= 0x44F) return c == 0x431 || c == 0x439 || c == 0x444;
        return true;
    }
    static bool reachesdown(char32_t c) {
        if (c == 0xAB || c == 0xBB) return false;
        if (c == 0xFD || c == 0xFF || c == 0x177) return true; // a y with marks
        if (c >= 0xC0 && c < 0x250) return false;
        if (c >= 0x400 && c < 0x460) return cyrillicbelow(c);
        return true;
    }
    // A cedilla, an ogonek or a comma below.
    static bool latinbelow(char32_t c) {
        static const std::u32string marks =
            U"\u00C7\u00E7\u0104\u0105\u0118\u0119\u0122\u0123\u012E\u012F"
            U"\u0136\u0137\u013B\u013C\u0145\u0146\u0156\u0157\u015E\u015F\u0162\u0163"
            U"\u0172\u0173\u0218\u0219\u021A\u021B";
        return marks.find(c) != std::u32string::npos;
    }
    // The letters with descenders: р, у, ф, ў.
    static bool cyrillicbelow(char32_t c) {
        static const std::u32string letters = U"\u0440\u0443\u0444\u045E";
        return letters.find(c) != std::u32string::npos;
    }
    // A short foot below the line: Latin's cedilla, ogonek and comma below, and Cyrillic's
    // д, ц, щ and their capitals.
    static bool markedbelow(char32_t c) {
        static const std::u32string feet = U"\u0414\u0426\u0429\u0434\u0446\u0449";
        return (c >= 0xC0 && c < 0x250 && latinbelow(c)) || feet.find(c) != std::u32string::npos;
    }
    // The rows of a text's box on a shot of the window holding ink of its colour (each channel
    // within 48): its letters' height as a player sees them, from the capitals' tops down.
    static int inkrows(const kit::gpu::Bitmap& shot, const Box& b, int colour) {
        int top = -1, bottom = -1;
        for (int y = std::max(0, int(b.y) - 2); y < std::min(shot.height, int(b.bottom()) + 3); ++y)
            for (int x = std::max(0, int(b.lettersleft));
                 x < std::min(shot.width, int(b.lettersright) + 1); ++x) {
                const std::uint32_t p = shot.pixel(x, y);
                bool near = true;
                for (int c = 0; c < 3; ++c)
                    near = near && std::abs(int(p >> (24 - 8 * c) & 0xFF) -
                                            (colour >> (16 - 8 * c) & 0xFF)) <= 48;
                if (!near) continue;
                if (top < 0) top = y;
                bottom = y;
            }
        return top < 0 ? 0 : bottom - top + 1;
    }
    // The face of the smallest text line drawn, in window pixels (0 with no text).
    double smallesttext() const {
        double least = 0;
        for (const Box& b : texts()) least = least == 0 ? face(b) : std::min(least, face(b));
        return least;
    }
    // The first picture drawn whose name holds part, or none.
    const Box* image(const std::string& part) const {
        for (const Box& b : boxes)
            if (!b.text && b.what.find(part) != std::string::npos) return &b;
        return nullptr;
    }
    std::vector<Box> texts() const {
        std::vector<Box> out;
        for (const Box& b : boxes)
            if (b.text) out.push_back(b);
        return out;
    }
    // The text lines reading what whose middle lies in a box of the window (a button's plate).
    std::vector<Box> textsat(const std::string& what, double x, double y, double w,
                             double h) const {
        std::vector<Box> out;
        for (const Box& b : texts()) {
            const double mx = b.x + b.width / 2, my = b.y + b.height / 2;
            if (b.what == what && mx >= x && mx <= x + w && my >= y && my <= y + h)
                out.push_back(b);
        }
        return out;
    }
    // A text line whose face is under minimum pixels (half a pixel of rounding allowed), each
    // named with its face.
    std::string smalltexts(double minimum) const {
        std::ostringstream out;
        for (const Box& b : texts())
            if (face(b) + 0.5 < minimum)
                out << "small text " << describe(b) << " face " << std::lround(face(b)) << "\n";
        return out.str();
    }
    // A text whose inline symbols are drawn smaller than its letters' type: a symbol's art
    // fills about four fifths of its tile, and the face measured from the letters' boxes runs
    // large (by a third with marks over capitals), so a tile is weighed against the face
    // itself: tiles drawn one type tall measured 0.85 to 0.95 faces, tiles grown to hold art
    // of the type's height 1.1 to 1.3. Each named with both sizes.
    std::string smallsymbols() const {
        std::ostringstream out;
        for (const Box& b : texts())
            if (b.symbolheight > 0 && b.lettersbottom > 0 && !ideographic(b.what) &&
                b.symbolheight < 1.05 * face(b))
                out << "small symbols " << describe(b) << " tile " << std::lround(b.symbolheight)
                    << " face " << std::lround(face(b)) << "\n";
        return out.str();
    }
    // Every shown text field on the stage (inside sprites too) whose type is set under
    // minimum window pixels, its size and its sprites' scales applied (the window shows
    // scale window pixels a logical one), as "text: size px" lines. The type's size, not the
    // glyphs: a face whose boxes run large still reads at its size.
    static std::string smalltypes(const kit::display::Sprite& parent, double scale,
                                  double minimum) {
        std::string out;
        for (const auto& c : parent.children()) {
            if (!c->visible() || c->alpha() <= 0) continue;
            const double shown = scale * c->scaleY();
            auto* field = dynamic_cast<kit::display::TextField*>(c.get());
            if (field && !field->text().empty()) {
                const double size = field->format().size * shown * leadingsize(field->text());
                if (size < minimum) out += field->text() + ": " + std::to_string(size) + " px\n";
            } else if (auto* sprite = dynamic_cast<kit::display::Sprite*>(c.get())) {
                out += smalltypes(*sprite, shown, minimum);
            }
        }
        return out;
    }
    // The factor of a size mark the text opens with ("[115%]", "[big]"), else 1.
    static double leadingsize(const std::string& text) {
        const auto end = text.find(']');
        if (text.empty() || text[0] != '[' || end == std::string::npos) return 1;
        const auto& sizes = starling::text::TextLocale::state().symbolsizemap;
        const auto mark = sizes.find(text.substr(1, end - 1));
        return mark == sizes.end() ? 1 : mark->second;
    }
    // Ideographs and Hangul fill their cells: the face read from a line of them runs a third
    // larger than its type, too loose to weigh a symbol against.
    static bool ideographic(const std::string& text) {
        for (const char32_t c : kit::display::Utf8::decode(text))
            if (c >= 0x2E80 && c < 0xFF00) return true;
        return false;
    }
    // Texts over texts, texts under a later picture, and boxes off the window: one line each.
    // Pictures wider or taller than the window (backdrops, dimming) and those whose texture
    // names one of the ignored words are left out.
    std::string problems(const std::vector<std::string>& ignored = {}) const {
        std::ostringstream out;
        std::vector<Box> shown;
        for (const Box& b : boxes)
            if (!ignoredbox(b, ignored)) shown.push_back(b);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Box& a = shown[i];
            if (!inside(a)) out << "off the window " << describe(a) << "\n";
            if (!a.text) continue;
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const Box& b = shown[j];
                if (j == i || b.order < a.order || !covers(b, a)) continue;
                if (b.text && b.what == a.what) continue; // a shadow or outline copy
                out << (b.text ? "text over text " : "picture over text ") << describe(b)
                    << " covers " << describe(a) << "\n";
            }
        }
        return out.str();
    }

    // Every box, one a line, on standard output when LAYOUTDUMP is set: for placing a fix.
    void dumpwhenasked() const {
        if (!std::getenv("LAYOUTDUMP")) return;
        for (const auto& b : boxes)
            std::cout << b.order << " " << b.what << " " << b.x << "," << b.y << " " << b.width
                      << "x" << b.height << "\n";
    }

    std::vector<Box> boxes;
    double width = 0, height = 0;

private:
    static std::string describe(const Box& b) {
        std::ostringstream out;
        out << "\"" << b.what.substr(0, 40) << "\" at (" << std::lround(b.x) << ", "
            << std::lround(b.y) << ") " << std::lround(b.width) << "x" << std::lround(b.height);
        return out.str();
    }
    bool ignoredbox(const Box& b, const std::vector<std::string>& ignored) const {
        if (!b.text && (b.width >= width * 0.95 || b.height >= height * 0.95)) return true;
        for (const auto& word : ignored)
            if (b.what.find(word) != std::string::npos) return true;
        return false;
    }
    // Within three pixels of the window: an outline's edge is no cut.
    bool inside(const Box& b) const {
        return b.x >= -3 && b.y >= -3 && b.right() <= width + 3 && b.bottom() <= height + 3;
    }
    // Over more than a fifth of the text line's height and width where they meet: a picture
    // behind a text is drawn before it, one that hides it after.
    static bool covers(const Box& over, const Box& text) {
        const double w = std::min(over.right(), text.right()) - std::max(over.x, text.x);
        const double h = std::min(over.bottom(), text.bottom()) - std::max(over.y, text.y);
        return w > std::min(text.width, over.width) * 0.2 && h > text.height * 0.2;
    }
};
