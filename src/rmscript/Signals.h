#pragma once
#include <cstdint>
#include <string>

#include "rmscript/Abort.h"

namespace rmscript {

// How evaluation ends: normally or by a control signal. Signals travel as these codes;
// their operands (a returned value, an interrupt's flag, an abort's range and message)
// wait in the interpreter.
enum class Status : uint8_t { Ok, Break, Continue, Return, Interrupt, Abort };

// The one way host code raises an interrupt or an abort: thrown by
// Interp::throwInterrupt and Interp::throwAbort, caught at the call boundary and turned
// into a Status there. Host code never catches it.
struct HostSignal {
    bool abort = false;
    bool flag = false; // interrupt: leave the innermost trysteps
    int pmin = 0, pmax = 0;
    std::string message;
};

} // namespace rmscript
