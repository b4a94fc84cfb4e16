#pragma once

#include <string>

#include "dyn/Reflected.h"
#include "modkit/ModkitErrorType.h"

namespace dyn {
class Class;
}

namespace modkit {

// One coded report of the mod loader, handed to the caller's error callback.
struct ModkitError : dyn::Reflected {
    ModkitError() = default;
    ModkitError(ModkitErrorType severity, std::string code, std::string message, std::string origin,
                std::string mod = "")
        : severity(severity), code(std::move(code)), message(std::move(message)),
          origin(std::move(origin)), mod(std::move(mod)) {}

    ModkitErrorType severity = ModkitErrorType::NOTICE;
    // A fixed lower-case code such as "merge_error".
    std::string code;
    std::string message;
    // The operation that raised it: "init", "scan" or "unknown".
    std::string origin;
    // The id of the mod the report is about; empty when it concerns no one mod.
    std::string mod;

    // "modkit.ModkitError": the fields, severity as its name.
    static const dyn::Class& reflection();
};

} // namespace modkit
