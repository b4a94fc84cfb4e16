#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The few shared operations and fields of the game state that the data tables and the
// run rules use, until the game state itself holds them.
class GameStandin {
public:
    struct State {
        // Stacked dice: on, restart each turn, wrap after the last entry; per side.
        bool rules_stackplayerdice = false;
        bool rules_stackplayerdice_resetsequence = false;
        bool rules_stackplayerdice_loopsequence = false;
        bool rules_stackenemydice = false;
        bool rules_stackenemydice_resetsequence = false;
        bool rules_stackenemydice_loopsequence = false;
        void reset() { *this = State(); }
    };
    static State& state();

    // The pieces between separators, each trimmed; the whole text trimmed when the
    // separator does not occur.
    static std::vector<std::string> splitandtrim(std::string_view text,
                                                 std::string_view separator = "|");
    // The whole text translated once, then split and trimmed.
    static std::vector<std::string> splittrimandtranslate(std::string_view text,
                                                          std::string_view separator = "|");
    // The texts between double quotes, in order; an unclosed quote takes the rest.
    static std::vector<std::string> getstringsfromscript(std::string_view script);
};
