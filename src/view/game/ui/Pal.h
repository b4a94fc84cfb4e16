#pragma once

#include <optional>
#include <string>

namespace dyn {
class Class;
}

// The UI palette: the names of the images and tilesets that draw a UI colour, and the
// map-grid tileset of a dungeon style. No state.
class Pal {
public:
    // UI colours, in the order of the equipment colour keywords.
    static constexpr int GRAY = 0, BLUE = 1, RED = 2, GREEN = 3, YELLOW = 4, PURPLE = 5, CYAN = 6,
                         WHITE = 7, BRIGHTCYAN = 8, ORANGE = 9, BLACK = 10, PINK = 11;

    // A colour outside 0..11 takes the names of the "other" row.
    static std::string getbuttontileset(int col);
    static std::string getcountdowndiceslot(int col);
    static std::string getdiceslotshading(int col);
    static std::string getnormalpaneltileset(int col);
    static std::string getsolidpaneltileset(int col);
    static std::string getspellbookslot(int col);
    static std::string getupgradedpaneltileset(int col);
    // The style's index (DUNGEON 0 ... EMPTY 12); none outside 0..12.
    static std::optional<std::string> getgridtiles(int style);

    // "Pal" by name.
    static const dyn::Class& reflection();
};
