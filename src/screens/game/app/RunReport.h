#pragma once

#include <string>
#include <vector>

// What --report writes as the program ends, for scripted runs to compare: the floor, the
// player's gold and hit points, both grids row by row (the equipped one as the player's
// cards lay out) and the kinds of the floor's visible nodes in node order.
class RunReport {
public:
    static constexpr const char* ARGUMENT = "report=";
    static std::string text();
    // Writes text() to the file the launch argument "report=" names; nothing without one.
    // False when the file cannot be written (logged).
    static bool writeifasked(const std::vector<std::string>& arguments);
};
