/*
 * Holds the key data that Input is built on. Input registers the pairs from codes at start-up and
 * keeps its own copy of corrections, which it applies to each key event before looking up the
 * code. The name and character lookups compute runs of letters, digits and function keys from
 * their position in the Key enum, so those runs must stay contiguous and in order there.
 */
#include "lumenkit/KeyTable.h"

namespace lumenkit {

namespace {

// Does no range check, so callers keep n inside the run that starts at first.
Key offset(Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); }

std::vector<std::pair<Key, int>> buildCodes() {
    std::vector<std::pair<Key, int>> out;
    // Letters, digits and function keys have consecutive codes, so each is the start plus i: C is
    // 65 + 2 = 67 and F12 is 112 + 11 = 123.
    for (int i = 0; i < 26; ++i) out.emplace_back(offset(Key::A, i), 65 + i);
    for (int i = 0; i < 10; ++i) out.emplace_back(offset(Key::ZERO, i), 48 + i);
    for (int i = 0; i < 12; ++i) out.emplace_back(offset(Key::F1, i), 112 + i);
    // These codes follow no run and are paired by hand.
    const std::pair<Key, int> rest[] = {
        {Key::ESCAPE, 27},   {Key::MINUS, 189},     {Key::PLUS, 187},     {Key::DELETE, 46},
        {Key::BACKSPACE, 8}, {Key::LBRACKET, 219},  {Key::RBRACKET, 221}, {Key::BACKSLASH, 220},
        {Key::CAPSLOCK, 20}, {Key::SEMICOLON, 186}, {Key::QUOTE, 222},    {Key::ENTER, 13},
        {Key::SHIFT, 16},    {Key::COMMA, 188},     {Key::PERIOD, 190},   {Key::SLASH, 191},
        {Key::CONTROL, 17},  {Key::ALT, 18},        {Key::SPACE, 32},     {Key::UP, 38},
        {Key::DOWN, 40},     {Key::LEFT, 37},       {Key::RIGHT, 39},     {Key::TAB, 9},
        {Key::HOME, 36},     {Key::END, 35},        {Key::PAGEUP, 33},    {Key::PAGEDOWN, 34},
    };
    out.insert(out.end(), std::begin(rest), std::end(rest));
    return out;
}

} // namespace

const std::vector<std::pair<Key, int>>& KeyTable::codes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::pair<Key, int>> table = buildCodes();
    return table;
}

std::string KeyTable::name(Key key) {
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
    if (key >= Key::ZERO && key <= Key::NINE)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::ZERO)));
    if (key >= Key::F1 && key <= Key::F12) {
        std::string name = "F";
        // The run starts at F1, hence the + 1: F10 lies 9 places on and gives "F10".
        name += std::to_string(k - static_cast<int>(Key::F1) + 1);
        return name;
    }
    switch (key) {
    case Key::ANY: return "Any Key";
    case Key::ESCAPE: return "Esc";
    case Key::MINUS: return "-";
    case Key::PLUS: return "+";
    case Key::DELETE: return "Del";
    case Key::BACKSPACE: return "Backspace";
    case Key::LBRACKET: return "[";
    case Key::RBRACKET: return "]";
    case Key::BACKSLASH: return "\\";
    case Key::CAPSLOCK: return "Caps Lock";
    case Key::SEMICOLON: return ";";
    case Key::QUOTE: return "'";
    case Key::ENTER: return "Enter";
    case Key::SHIFT: return "Shift";
    case Key::COMMA: return ",";
    case Key::PERIOD: return ".";
    case Key::SLASH: return "/";
    case Key::CONTROL: return "Ctrl";
    case Key::ALT: return "Alt";
    case Key::SPACE: return "Space";
    case Key::UP: return "Up";
    case Key::DOWN: return "Down";
    case Key::LEFT: return "Left";
    case Key::RIGHT: return "Right";
    case Key::TAB: return "Tab";
    case Key::HOME: return "Home";
    case Key::END: return "End";
    case Key::PAGEUP: return "Page Up";
    case Key::PAGEDOWN: return "Page Down";
    // Reached only by a value outside the enum, since the branches and cases above cover every
    // enumerator.
    default: return "";
    }
}

// Both letter cases give the same key: 'q' and 'Q' are each 16 past their start and return Key::Q.
// Characters not listed, the space among them, return null.
std::optional<Key> KeyTable::fromCharacter(char c) {
    if (c >= 'a' && c <= 'z') return offset(Key::A, c - 'a');
    if (c >= 'A' && c <= 'Z') return offset(Key::A, c - 'A');
    if (c >= '0' && c <= '9') return offset(Key::ZERO, c - '0');
    switch (c) {
    case ',': return Key::COMMA;
    case '.': return Key::PERIOD;
    case '-': return Key::MINUS;
    case '+': return Key::PLUS;
    case '/': return Key::SLASH;
    case '\\': return Key::BACKSLASH;
    case '[': return Key::LBRACKET;
    case ']': return Key::RBRACKET;
    case ';': return Key::SEMICOLON;
    case '\'': return Key::QUOTE;
    default: return std::nullopt;
    }
}

// The character code is part of the lookup because one key code can need different answers: 64
// becomes 45 with character 0 but 96 with character 48. Some results, such as 96, are not in
// codes, so no key state follows them, yet their character is still typed because Input passes the
// character code on unchanged.
std::map<std::string, int> KeyTable::corrections() {
    return {
        {"0_64", 45},   {"0_65", 35},     {"0_67", 34},     {"0_69", -1},     {"0_73", 33},
        {"0_266", 46},  {"123_222", 219}, {"125_187", 221}, {"126_233", 192}, {"0_80", 112},
        {"0_81", 113},  {"0_82", 114},    {"0_83", 115},    {"0_84", 116},    {"0_85", 117},
        {"0_86", 118},  {"0_87", 119},    {"0_88", 120},    {"0_89", 121},    {"0_90", 122},
        {"48_224", 48}, {"49_38", 49},    {"50_233", 50},   {"51_34", 51},    {"52_222", 52},
        {"53_40", 53},  {"54_189", 54},   {"55_232", 55},   {"56_95", 56},    {"57_231", 57},
        {"48_64", 96},  {"49_65", 97},    {"50_66", 98},    {"51_67", 99},    {"52_68", 100},
        {"53_69", 101}, {"54_70", 102},   {"55_71", 103},   {"56_72", 104},   {"57_73", 105},
        {"43_75", 107}, {"45_77", 109},   {"47_79", 111},   {"46_78", 110},   {"42_74", 106},
    };
}

} // namespace lumenkit
