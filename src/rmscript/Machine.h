#pragma once
#include <vector>

#include "dyn/Value.h"
#include "rmscript/Bytecode.h"
#include "rmscript/Signals.h"

namespace rmscript {

class Interp;
struct CodeRun;

// A function body compiled from its resolved form (rmscript::Compiler) into operations on
// registers: its slots, then temporaries. It runs exactly as the resolved form would: the
// same values, errors, current nodes, budget and call markers; what it has no operation
// for runs by the resolved form in place, at the nesting that form would count there.
// Nesting is not counted per node: a body runs here only when its deepest node stays
// within the limit from where it starts, and only while the stock operators serve.
class Machine {
public:
    Machine(std::vector<Instr> code, int depth) : code_(std::move(code)), depth_(depth) {}
    bool fits(const Interp& in) const;
    // The body on r's slots, its value (when it returns none) into out.
    Status run(CodeRun& r, dyn::Value& out) const;
    const std::vector<Instr>& code() const { return code_; }

private:
    std::vector<Instr> code_;
    int depth_; // the deepest node's nesting below the body's caller
};

} // namespace rmscript
