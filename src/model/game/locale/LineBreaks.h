#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where a shown line may break. At a space, which the break drops: Latin, Cyrillic and
// Korean text. Between two characters when either is a Chinese or Japanese one (ideographs,
// kana, full-width forms), which need no spaces; never before a closing mark (。、」）！？ and
// the small kana) nor after an opening one (「（), never inside markup ([sword], <d6>), and
// never inside a quoted name («Путь к модам», „Mod-Pfad“, 「MODのパス」), which reads as one.
class LineBreaks {
public:
    // The byte offsets of the breaks in order; a space's offset is the space's own.
    static std::vector<std::size_t> of(const std::string& line);
    // True for a character that breaks on either side without a space.
    static bool breaksaround(char32_t c);
    static bool closes(char32_t c);
    static bool opens(char32_t c);
};
