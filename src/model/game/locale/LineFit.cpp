#include "game/locale/LineFit.h"

#include "game/locale/Symbol.h"

namespace {

using FontPtr = std::shared_ptr<LocaleFont>;
using Lines = std::vector<std::string>;

bool fits(const std::string& text, double width, const FontPtr& font) {
    return Symbol::bounds(text, font).width <= width;
}

// Where the line's first piece ends: at its last space that fits, else at its first space
// (npos when it has none).
std::size_t cutof(const std::string& line, double width, const FontPtr& font) {
    std::size_t cut = std::string::npos;
    for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
        if (!fits(line.substr(0, at), width, font)) break;
        cut = at;
    }
    return cut == std::string::npos ? line.find(' ') : cut;
}

// Each piece as long as it can be.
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

const std::vector<std::string>& LineFit::fitted(const std::vector<std::string>& lines, double width,
                                                const FontPtr& font) {
    if (lines == asked_ && width == width_ && font == font_.lock()) return fitted_;
    fitted_ = wrapped(lines, width, font);
    asked_ = lines;
    width_ = width;
    font_ = font;
    return fitted_;
}
