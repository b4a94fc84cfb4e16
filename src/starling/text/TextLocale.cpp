/*
 * Holds the one shared markup vocabulary and the small text helpers that consult it.
 */
#include "starling/text/TextLocale.h"

#include "kit/display/Utf8.h"

namespace starling::text {

TextLocale::State& TextLocale::state() {
    static State s;
    return s;
}

void TextLocale::reset() { state() = State{}; }

bool TextLocale::isstringenglish(const std::string& text) {
    for (char32_t c : kit::display::Utf8::decode(text))
        if (c >= 1300) return false;
    return true;
}

std::string TextLocale::lowercase(const std::string& text) {
    if (state().lowercaser) return state().lowercaser(text);
    std::string out = text;
    // Only the bytes A to Z change; UTF-8 stores other letters in bytes of 128 and above, so they
    // pass through whole.
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

int TextLocale::at(const std::vector<int>& values, int tile) {
    if (tile < 0 || tile >= static_cast<int>(values.size())) return 0;
    return values[tile];
}

} // namespace starling::text
