#pragma once

#include <string>

#include "dyn/Error.h"

namespace lumenkit {

// An error whose value is its message text: what the framework raises where a caller must
// stop (a duplicate plug-in, an unmet requirement, a failing scene operation). Raised
// through a call by name, scripts receive the text as it is.
class TextError : public dyn::Error {
public:
    explicit TextError(const std::string& text) : dyn::Error(text) {}
};

} // namespace lumenkit
