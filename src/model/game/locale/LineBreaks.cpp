#include "game/locale/LineBreaks.h"

#include <string_view>

#include "kit/display/Utf8.h"

namespace {

struct Character {
    std::size_t at = 0;
    char32_t code = 0;
    bool markup = false; // inside or on the brackets of [name] or <name>
};

std::vector<Character> characters(const std::string& line) {
    std::vector<Character> out;
    char32_t closing = 0;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = at + 1;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        const auto decoded =
            kit::display::Utf8::decode(std::string_view(line).substr(at, end - at));
        const char32_t c = decoded.empty() ? U'\uFFFD' : decoded[0];
        if (closing == 0 && (c == '[' || c == '<')) closing = c == '[' ? ']' : '>';
        out.push_back({at, c, closing != 0});
        if (c == closing) closing = 0;
        at = end;
    }
    return out;
}

bool oneof(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// A quoted name ("Mod path", «Путь к модам», 「MODのパス」) longer than this is a sentence, which
// may break; a Chinese or Japanese character counts twice, being twice as wide.
constexpr std::size_t QUOTEDNAME = 30;

// The marks that may close a quote the character opens; empty for any other character.
std::u32string_view closers(char32_t c) {
    switch (c) {
    case U'«': return U"»";
    case U'‹': return U"›";
    case U'„': return U"“”";
    case U'“': return U"”";
    case U'"': return U"\"";
    case U'「': return U"」";
    case U'『': return U"』";
    default: return U"";
    }
}

// For each character, whether it stands inside a short quote, which keeps the quoted name on
// one line.
std::vector<bool> quotednames(const std::vector<Character>& chars) {
    std::vector<bool> out(chars.size(), false);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::u32string_view ends = closers(chars[i].code);
        if (ends.empty() || chars[i].markup) continue;
        std::size_t end = i + 1, length = 0;
        for (; end < chars.size() && length <= QUOTEDNAME && !oneof(chars[end].code, ends); ++end)
            length += LineBreaks::breaksaround(chars[end].code) ? 2 : 1;
        if (end == chars.size() || length > QUOTEDNAME) continue;
        std::fill(out.begin() + static_cast<long>(i) + 1, out.begin() + static_cast<long>(end),
                  true);
        i = end;
    }
    return out;
}

} // namespace

bool LineBreaks::breaksaround(char32_t c) {
    const bool hangul = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
                        (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
    if (hangul) return false;
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreaks::closes(char32_t c) {
    return oneof(c, U"。、，．・：；？！）」』】〕〉》〙〗”’ー々ゝゞヽヾ～…‥"
                    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                    U"，．！？：；）］｝｣､･ｰ"
                    U",.!?:;)]}%");
}

bool LineBreaks::opens(char32_t c) { return oneof(c, U"（「『【〔〈《〘〖“‘（［｛｢([{"); }

std::vector<std::size_t> LineBreaks::of(const std::string& line) {
    const std::vector<Character> chars = characters(line);
    const std::vector<bool> quoted = quotednames(chars);
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < chars.size(); ++i) {
        const Character& before = chars[i - 1];
        const Character& after = chars[i];
        if (after.code == ' ' && !after.markup) {
            if (!quoted[i]) out.push_back(after.at);
            continue;
        }
        if (before.code == ' ') continue;
        // Inside a name, or between a name and what is not Chinese or Japanese.
        if ((before.markup && after.markup && before.code != ']' && before.code != '>') ||
            (before.markup && !breaksaround(after.code)) ||
            (after.markup && !breaksaround(before.code)))
            continue;
        if (!breaksaround(before.code) && !breaksaround(after.code)) continue;
        if (closes(after.code) || opens(before.code) || (quoted[i - 1] && quoted[i])) continue;
        out.push_back(after.at);
    }
    return out;
}
