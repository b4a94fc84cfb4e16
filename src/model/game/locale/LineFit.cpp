#include "game/locale/LineFit.h"

#include <algorithm>

#include "game/locale/LineBreaks.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"

namespace {

using FontPtr = std::shared_ptr<LocaleFont>;
using Lines = std::vector<std::string>;

bool fits(const std::string& text, double width, const FontPtr& font) {
    return Symbol::bounds(text, font).width <= width;
}

// Where the line's first piece ends: at its last break that fits, else at its first break
// (npos when it has none).
std::size_t cutof(const std::string& line, double width, const FontPtr& font) {
    const std::vector<std::size_t> breaks = LineBreaks::of(line);
    std::size_t cut = std::string::npos;
    for (std::size_t at : breaks) {
        if (!fits(line.substr(0, at), width, font)) break;
        cut = at;
    }
    if (cut != std::string::npos || breaks.empty()) return cut;
    return breaks.front();
}

// Each piece as long as it can be; a break at a space drops the space.
Lines greedy(std::string rest, double width, const FontPtr& font) {
    Lines out;
    while (!fits(rest, width, font)) {
        const std::size_t cut = cutof(rest, width, font);
        const std::size_t next = cut == std::string::npos ? cut : rest.find_first_not_of(' ', cut);
        if (next == std::string::npos) break;
        out.push_back(rest.substr(0, cut));
        rest = rest.substr(next);
    }
    out.push_back(rest);
    return out;
}

// As few pieces as the width allows, as even as they can be: the narrowest width that
// needs no more pieces than the whole width does.
Lines balanced(const std::string& line, double width, const FontPtr& font) {
    Lines best = greedy(line, width, font);
    if (best.size() < 2) return best;
    double low = 0, high = width;
    for (int step = 0; step < 8; ++step) {
        const double mid = (low + high) * 0.5;
        Lines tried = greedy(line, mid, font);
        if (tried.size() <= best.size()) {
            high = mid;
            best = std::move(tried);
        } else {
            low = mid;
        }
    }
    return best;
}

// Filled pieces, a little narrower where that keeps their number and brings a word down to
// a last word alone on its line.
Lines unorphaned(const std::string& line, double width, const FontPtr& font) {
    const Lines full = greedy(line, width, font);
    if (full.size() < 2 || !LineBreaks::of(full.back()).empty()) return full;
    for (double narrower = width * 0.95; narrower > width * 0.75; narrower -= width * 0.05) {
        Lines tried = greedy(line, narrower, font);
        if (tried.size() != full.size()) break;
        if (!LineBreaks::of(tried.back()).empty()) return tried;
    }
    return full;
}

} // namespace

std::vector<std::string> LineFit::wrapped(const std::vector<std::string>& lines, double width,
                                          const FontPtr& font) {
    Lines out;
    for (const auto& line : lines) {
        const Lines pieces = balanced(line, width, font);
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

std::vector<std::string> LineFit::filled(const std::vector<std::string>& lines, double width,
                                         const FontPtr& font) {
    Lines out;
    for (const auto& line : lines) {
        const Lines pieces = unorphaned(line, width, font);
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

const std::vector<std::string>& LineFit::fitted(const std::vector<std::string>& lines, double width,
                                                const FontPtr& font, Wrap wrap) {
    if (lines == asked_ && width == width_ && font == font_.lock()) return fitted_;
    fitted_ = wrap(lines, width, font);
    asked_ = lines;
    width_ = width;
    font_ = font;
    return fitted_;
}

std::shared_ptr<LocaleFont> LineFit::shrunk(const std::string& shown, double width,
                                            const std::shared_ptr<LocaleFont>& font) {
    if (!font || font->size <= 0) return font;
    const double natural = Symbol::bounds(shown, font).width;
    if (natural <= width) return font;
    // Glyph advances round per size: a little under the exact fit keeps the line inside.
    const double fit = 0.97 * width / natural;
    return font->scaled(std::max(MyLocale::LEGIBLESIZE / font->size, fit));
}
