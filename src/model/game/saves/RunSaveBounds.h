#pragma once

#include <string>

namespace utils {

class ContinueSave;

// The numbers of a run save checked against what the data tables would accept for them
// (health, dice, levels, status values, the cards' sizes and uses): the save is outside input, and
// a number no table could give would reach the fight screen's fixed arrays and the enemy's
// look-ahead.
class RunSaveBounds {
public:
    // Gold has no table of its own: far more than any run collects.
    static constexpr int kMaxGold = 999999;
    // Empty when every number fits; else what is wrong, naming the number.
    static std::string problem(const ContinueSave& save);
};

} // namespace utils
