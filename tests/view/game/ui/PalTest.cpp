/*
 * Checks the lookups that turn a colour number or a grid style into an image path. Colours outside
 * the table still get a usable image, whereas an unknown grid style gives no value, so callers of
 * the two kinds have different cases to handle.
 */
#include <gtest/gtest.h>

#include "game/ui/Pal.h"

namespace {

// Both outside values, 12 and -1, get the same images. They match those of colour 0 except for the
// shading, which is black instead of grey.
TEST(PalTest, ImageNamesForEveryColour) {
    // Per colour 0..11 and one outside: button, countdown, shading, small, solid,
    // spellbook, upgraded.
    struct Row {
        // The names are only the changing ends of the paths; the loop adds the folders and
        // prefixes. They do not always agree within a row: colour 4 is gold for buttons and yellow
        // elsewhere, and colour 11 has red buttons but pink panels.
        int col;
        const char *button, *countdown, *shade, *small, *solid, *spell, *upgraded;
    } rows[] = {
        {0, "buttons_gray", "grey", "grey", "small_grey", "red", "grey", "usmall_grey"},
        {1, "buttons_blue", "blue", "blue", "small_blue", "blue", "blue", "usmall_blue"},
        {2, "buttons_red", "red", "red", "small_red", "red", "red", "usmall_red"},
        {3, "buttons_green", "green", "green", "small_green", "red", "green", "usmall_green"},
        {4, "buttons_gold", "yellow", "yellow", "small_yellow", "yellow", "yellow",
         "usmall_yellow"},
        {5, "buttons_purple", "purple", "purple", "small_purple", "purple", "purple",
         "usmall_purple"},
        {6, "buttons_blue", "blue", "blue", "small_blue", "blue", "blue", "usmall_blue"},
        {7, "buttons_gray", "grey", "grey", "small_grey", "red", "grey", "usmall_grey"},
        {8, "buttons_blue", "blue", "blue", "small_blue", "blue", "blue", "usmall_blue"},
        {9, "buttons_orange", "orange", "orange", "small_orange", "red", "orange", "usmall_orange"},
        {10, "buttonoutline", "grey", "black", "small_silence", "", "black", "small_silence"},
        {11, "buttons_red", "pink", "pink", "small_pink", "pink", "pink", "usmall_pink"},
        {12, "buttons_gray", "grey", "black", "small_grey", "red", "grey", "usmall_grey"},
        {-1, "buttons_gray", "grey", "black", "small_grey", "red", "grey", "usmall_grey"},
    };
    for (const auto& r : rows) {
        // An empty name stands for the one solid panel without the borderless_ prefix. Colour 10
        // thus expects "ui/panels/small_silence", while colour 1 expects
        // "ui/panels/borderless_blue".
        const std::string solid =
            *r.solid ? std::string("ui/panels/borderless_") + r.solid : "ui/panels/small_silence";
        EXPECT_EQ(Pal::getbuttontileset(r.col), std::string("ui/buttons/") + r.button) << r.col;
        EXPECT_EQ(Pal::getcountdowndiceslot(r.col),
                  std::string("ui/diceslots/countdown_") + r.countdown)
            << r.col;
        EXPECT_EQ(Pal::getdiceslotshading(r.col), std::string("ui/diceslots/shade_") + r.shade)
            << r.col;
        EXPECT_EQ(Pal::getnormalpaneltileset(r.col), std::string("ui/panels/") + r.small) << r.col;
        EXPECT_EQ(Pal::getsolidpaneltileset(r.col), solid) << r.col;
        EXPECT_EQ(Pal::getspellbookslot(r.col),
                  std::string("ui/panels/witch/spellbookslot_") + r.spell)
            << r.col;
        EXPECT_EQ(Pal::getupgradedpaneltileset(r.col), std::string("ui/panels/") + r.upgraded)
            << r.col;
    }
}

TEST(PalTest, GridTilesByStyle) {
    // The position is the style number. Some styles share tiles: 0 and 11 the dungeon, 7 and 12
    // the game show, 9 and 10 the volcano.
    const char* expected[] = {"dungeon",  "castle",  "darkforest", "grotto", "jungle",
                              "mountain", "library", "gameshow",   "ice",    "volcano",
                              "volcano",  "dungeon", "gameshow"};
    for (int i = 0; i < 13; ++i) {
        const std::string f = expected[i];
        // The name is both folder and file prefix, so style 3 gives "grid/grotto/grotto".
        EXPECT_EQ(Pal::getgridtiles(i), "grid/" + f + "/" + f) << i;
    }
    // 13 is the first number past the table and -1 the last one before it, so both ends of the
    // range are covered.
    EXPECT_EQ(Pal::getgridtiles(13), std::nullopt);
    EXPECT_EQ(Pal::getgridtiles(-1), std::nullopt);
}

} // namespace
