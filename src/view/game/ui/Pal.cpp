/*
 * Turns UI colour numbers and dungeon style numbers into asset names. The colour functions add a
 * folder prefix to an entry of a thirteen-place row, read through pick, whose last place serves
 * numbers outside 0..11. Several of them settle BLACK or an outside number first, where the row's
 * own entry is not the one wanted.
 */
#include "game/ui/Pal.h"

#include <array>

#include "dyn/ClassBuilder.h"

namespace {

// Twelve colours, then the row for any other value.
using Row = std::array<const char*, 13>;

// The colour-name part that most tables share: blue for the cyans, grey for white.
constexpr Row SHADE{"grey", "blue", "red",    "green", "yellow", "purple", "blue",
                    "grey", "blue", "orange", "black", "pink",   "black"};

// The range is tested before the cast, so a negative number cannot become a huge index: 11 reads
// place 11, while -1 and 12 both read place 12.
std::string pick(const Row& row, int col) {
    return row[col >= 0 && col < 12 ? static_cast<std::size_t>(col) : 12];
}

// An outside number gives "black" here, not "grey"; callers that want grey must test the range
// themselves.
std::string shaded(const std::string& prefix, int col) { return prefix + pick(SHADE, col); }

} // namespace

// The row departs from SHADE: PINK shares the red buttons, BLACK has an outline tileset, and
// outside numbers give gray.
std::string Pal::getbuttontileset(int col) {
    static constexpr Row names{"buttons_gray", "buttons_blue",   "buttons_red",   "buttons_green",
                               "buttons_gold", "buttons_purple", "buttons_blue",  "buttons_gray",
                               "buttons_blue", "buttons_orange", "buttonoutline", "buttons_red",
                               "buttons_gray"};
    return "ui/buttons/" + pick(names, col);
}

std::string Pal::getcountdowndiceslot(int col) {
    // Without this test BLACK and outside numbers would both come out as "countdown_black".
    if (col == BLACK || col < 0 || col > 11) return "ui/diceslots/countdown_grey";
    return shaded("ui/diceslots/countdown_", col);
}

// Has no special cases, so BLACK and any outside number both give "ui/diceslots/shade_black".
std::string Pal::getdiceslotshading(int col) { return shaded("ui/diceslots/shade_", col); }

std::string Pal::getnormalpaneltileset(int col) {
    if (col == BLACK) return "ui/panels/small_silence";
    if (col < 0 || col > 11) return "ui/panels/small_grey";
    return shaded("ui/panels/small_", col);
}

std::string Pal::getsolidpaneltileset(int col) {
    // Colours with no entry of their own fall back to red: GRAY, GREEN, WHITE, ORANGE and outside
    // numbers. The place for BLACK is never read, because BLACK returns before the lookup.
    static constexpr Row names{"red", "blue", "red", "red", "yellow", "purple", "blue",
                               "red", "blue", "red", "",    "pink",   "red"};
    if (col == BLACK) return "ui/panels/small_silence";
    return "ui/panels/borderless_" + pick(names, col);
}

std::string Pal::getspellbookslot(int col) {
    // Only outside numbers turn grey; BLACK goes on to the row and gives "spellbookslot_black".
    if (col < 0 || col > 11) return "ui/panels/witch/spellbookslot_grey";
    return shaded("ui/panels/witch/spellbookslot_", col);
}

std::string Pal::getupgradedpaneltileset(int col) {
    // BLACK shares the panel of getnormalpaneltileset, with the "small" prefix and not "usmall".
    if (col == BLACK) return "ui/panels/small_silence";
    if (col < 0 || col > 11) return "ui/panels/usmall_grey";
    return shaded("ui/panels/usmall_", col);
}

// The folder name doubles as the file name: style 1 gives "grid/castle/castle". Some styles share
// tiles: 0 and 11 use dungeon, 7 and 12 gameshow, 9 and 10 volcano.
std::optional<std::string> Pal::getgridtiles(int style) {
    static constexpr std::array<const char*, 13> folders{
        "dungeon",  "castle", "darkforest", "grotto",  "jungle",  "mountain", "library",
        "gameshow", "ice",    "volcano",    "volcano", "dungeon", "gameshow"};
    if (style < 0 || style > 12) return std::nullopt;
    const std::string f = folders[static_cast<std::size_t>(style)];
    return "grid/" + f + "/" + f;
}

const dyn::Class& Pal::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<Pal>("Pal")
            .constant("GRAY", dyn::Value(GRAY))
            .constant("BLUE", dyn::Value(BLUE))
            .constant("RED", dyn::Value(RED))
            .constant("GREEN", dyn::Value(GREEN))
            .constant("YELLOW", dyn::Value(YELLOW))
            .constant("PURPLE", dyn::Value(PURPLE))
            .constant("CYAN", dyn::Value(CYAN))
            .constant("WHITE", dyn::Value(WHITE))
            .constant("BRIGHTCYAN", dyn::Value(BRIGHTCYAN))
            .constant("ORANGE", dyn::Value(ORANGE))
            .constant("BLACK", dyn::Value(BLACK))
            .constant("PINK", dyn::Value(PINK))
            .staticMethod("getbuttontileset", &getbuttontileset)
            .staticMethod("getcountdowndiceslot", &getcountdowndiceslot)
            .staticMethod("getdiceslotshading", &getdiceslotshading)
            .staticMethod("getnormalpaneltileset", &getnormalpaneltileset)
            .staticMethod("getsolidpaneltileset", &getsolidpaneltileset)
            .staticMethod("getspellbookslot", &getspellbookslot)
            .staticMethod("getupgradedpaneltileset", &getupgradedpaneltileset)
            .staticMethod("getgridtiles",
                          [](int style) {
                              // A style outside 0..12 reaches the reflected caller as a
                              // default-built Value, not as an empty string.
                              auto n = getgridtiles(style);
                              return n ? dyn::Value(*n) : dyn::Value();
                          })
            .build();
    return cls;
}
