#pragma once

#include <string>

#include "modkit/ModkitErrorType.h"

namespace modkit {

// One coded report of the mod loader, handed to the caller's error callback.
struct ModkitError {
    ModkitErrorType severity = ModkitErrorType::NOTICE;
    // A fixed lower-case code such as "merge_error".
    std::string code;
    std::string message;
    // The operation that raised it: "init", "scan" or "unknown".
    std::string origin;
};

} // namespace modkit
