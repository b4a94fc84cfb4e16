#pragma once

#include <stdexcept>
#include <string>

namespace lumenkit {

// An operation was called with arguments it cannot take. The scene list reports it as a
// call that needs arguments.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& text) : std::invalid_argument(text) {}
};

} // namespace lumenkit
