#pragma once

#include <stdexcept>
#include <string>

namespace utils {

// An animation document past what the player builds: more layers than BodymovinParser's
// MAXLAYERS, its nested compositions counted at each use.
class AnimationLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace utils
