#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace starling::text {

// What the bitmap-text markup reads of the localisation, which lives in a layer above
// the framework: the symbol vocabulary (names to tiles, colours, sizes, replacements) and
// the per-tile metrics, which the game's Symbol registry keeps here, and the current
// language's lower-casing, which MyLocale installs. Filled before fonts are made.
class TextLocale {
public:
    static constexpr int REPLACEMENT = -1;
    static constexpr int COLOUR = -2;
    static constexpr int IMAGE = -3;
    static constexpr int FONTSIZE = -4;

    struct State {
        std::map<std::string, int> symboltile;
        std::vector<int> symbolcol;
        std::vector<int> symbolxoff;
        std::vector<int> symbolyoff;
        std::vector<int> symbolxadvance;
        std::vector<int> symbolyadvance;
        std::map<std::string, int> symbolcolmap;
        std::map<std::string, double> symbolsizemap;
        std::map<std::string, std::string> symbolreplacement;
        // The current language's lower-casing; ASCII when unset.
        std::function<std::string(const std::string&)> lowercaser;
    };
    static State& state();
    static void reset();

    // True when every code point is below 1300.
    static bool isstringenglish(const std::string& text);
    static std::string lowercase(const std::string& text);
    // Reads an array by tile, 0 beyond its end.
    static int at(const std::vector<int>& values, int tile);
};

} // namespace starling::text
