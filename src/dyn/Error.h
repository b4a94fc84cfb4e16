#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "dyn/Value.h"

namespace dyn {

// The one error host code raises through the dynamic layer: reflection failures and
// errors of host functions called by name. It carries a value (usually a text) so the
// script layer can hand it on as a script error unchanged.
class Error : public std::exception {
public:
    explicit Error(Value payload);
    explicit Error(std::string message);
    explicit Error(const char* message) : Error(std::string(message)) {}

    const Value& value() const { return payload_; }
    const char* what() const noexcept override { return text_.c_str(); }

    // "Invalid field:" followed by the name.
    static Error invalidField(std::string_view name);

private:
    Value payload_;
    std::string text_;
};

} // namespace dyn
