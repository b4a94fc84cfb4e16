#pragma once

#include <stdexcept>
#include <string>

namespace lumenkit {

// An error whose value is its message text: what the framework raises where a caller must
// stop (a duplicate plug-in, an unmet requirement, a failing scene operation).
class TextError : public std::runtime_error {
public:
    explicit TextError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace lumenkit
