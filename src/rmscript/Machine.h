#pragma once
#include <span>
#include <vector>

#include "dyn/MethodTable.h"
#include "dyn/Value.h"
#include "rmscript/ArgList.h"
#include "rmscript/Bytecode.h"
#include "rmscript/Cell.h"
#include "rmscript/Signals.h"

namespace rmscript {

class Interp;
struct Code;
struct CodeRun;
struct Expr;

// A function body compiled from its resolved form (rmscript::Compiler) into operations on
// registers: its slots, then temporaries. It runs exactly as the resolved form would: the
// same values, errors, current nodes, budget and call markers; what it has no operation
// for runs by the resolved form in place, at the nesting that form would count there.
// Nesting is not counted per node: a body runs here only when its deepest node stays
// within the limit from where it starts, and only while the stock operators serve.
class Machine {
public:
    static constexpr int kMaxNesting = 1200; // Interp::kMaxNesting, checked where it is known
    // entry: where runs start (the code may hold a second copy before it, see Instr::twin).
    Machine(std::vector<Instr> code, std::vector<ArgRef> args, std::vector<CaseRef> cases,
            std::vector<int32_t> held, int depth, int entry)
        : code_(std::move(code)), args_(std::move(args)), cases_(std::move(cases)),
          held_(std::move(held)), depth_(depth), entry_(entry) {
        jumpsInBytes();
    }
    // Whether the body runs here now: the stock operators serve, and its nesting stays
    // within the limit from the caller's.
    bool fits(int nesting, bool inPlace) const {
        return inPlace && nesting + depth_ <= kMaxNesting;
    }
    // The body on r's slots, its value (when it returns none) into out.
    Status run(CodeRun& r, dyn::Value& out) const;
    const std::vector<Instr>& code() const { return code_; }

private:
    // A call's arguments, then the call; nesting: the call node's.
    Status call(CodeRun& r, const Instr& i, int nesting) const;
    // A callee made before the call was marked, which nothing could tell.
    static Status callMade(CodeRun& r, const Instr& i, ArgList& args);
    static bool hold(CodeRun& r, const int32_t* row);
    static void newCell(Ref<Cell>& cell, dyn::Value& v);
    static void passCell(Ref<Cell>& cell, dyn::Value& v);
    static void bitwiseAt(const Instr& i, dyn::Value* R);
    static bool cellCompound(CodeRun& r, const Instr& i);
    static bool fieldCompound(Interp& in, const Instr& i, dyn::Value* R);
    static dyn::Value* numberField(Interp& in, const Instr& i, dyn::Value* R);
    static void declareRoot(Interp& in, Ref<Cell>& cell, int sym, dyn::Value& v);
    static bool cellStep(CodeRun& r, const Instr& i);
    static dyn::Value* cellOf(CodeRun& r, const Code& name);
    static void release(CodeRun& r, const int32_t* row);
    // Jump targets as byte offsets into the code: the dispatch adds them as they are.
    void jumpsInBytes();
    static constexpr int kFewArgs = 3;
    static const dyn::MethodTable::Entry* builtinAt(CodeRun& r, const Instr& i,
                                                    const dyn::Value*& obj);
    static const dyn::MethodTable::Entry* builtinInCell(CodeRun& r, const Code& c,
                                                        const dyn::Value*& obj);
    static const dyn::MethodTable::Entry* builtinOf(const Code& c, const dyn::Value& o);
    Status builtin(CodeRun& r, const Instr& i, const dyn::MethodTable::Entry& e,
                   const dyn::Value& on, int nesting) const;
    static bool heldMethod(CodeRun& r, const Instr& i, const dyn::Value& on);
    Status listedMethod(CodeRun& r, const Instr& i, const dyn::MethodTable::Entry& e,
                        const dyn::Value& on, int nesting) const;
    static Status directMethod(CodeRun& r, const Instr& i, const dyn::MethodTable::Entry& e,
                               const dyn::Value& obj, std::span<const dyn::Value> args);
    static Status hostMethod(CodeRun& r, const Instr& i, const dyn::MethodTable::Entry& e,
                             int nesting, const dyn::Value& obj, std::span<const dyn::Value> args);
    static Status objectField(const Code& c, const dyn::Value& o, dyn::Value& out);
    static bool plainField(Interp& in, const Code& c, const dyn::Value& o, dyn::Value& out);
    static Status readField(Interp& in, const Code& c, const dyn::Value& o, dyn::Value& out);
    static Status nameField(CodeRun& r, const Code& c, dyn::Value& out);
    static void nameIndex(CodeRun& r, const Code& c, dyn::Value& out);
    static const dyn::Value* leafAt(CodeRun& r, const Code& c, dyn::Value& held);
    // A script object in the array a at k, when reading its fields runs no code.
    static const dyn::Value* objectElement(const Interp& in, const dyn::Value& a,
                                           const dyn::Value& k);
    static Status elementApart(Interp& in, const Code& c, const dyn::Value& a, const dyn::Value& k,
                               dyn::Value& out);
    static Status elementField(Interp& in, const Code& c, const dyn::Value& a, const dyn::Value& k,
                               dyn::Value& out);
    static Status writeField(Interp& in, const Instr& i, const dyn::Value& o, const dyn::Value& v,
                             dyn::Value* R);
    static Status writeOther(Interp& in, const Instr& i, const dyn::Value& o, const dyn::Value& v,
                             dyn::Value* R);
    static void writeObjectField(const Instr& i, const dyn::Value& o, const dyn::Value& v,
                                 dyn::Value* R);
    static Status writeNameField(CodeRun& r, const Instr& i, const dyn::Value& v);
    static void copyOf(CodeRun& r, const Code& name, const dyn::Value* o, dyn::Value& x);
    // A loop's source made walkable in place, the state of the walk in state; then its
    // next value into to, false once it has none.
    static void iterate(Interp& in, dyn::Value& it, dyn::Value& state);
    static bool nextOf(Interp& in, const dyn::Value& it, dyn::Value& state, dyn::Value& to);
    static bool nextInArray(const dyn::Value& it, dyn::Value& state, dyn::Value& to);
    int32_t caseOf(Interp& in, const Instr& i, int32_t s) const;
    static bool storedField(const Code& c, const dyn::Value& o);
    static Status fieldApart(Interp& in, const Code& c, const dyn::Value& o, dyn::Value& out);
    static Status writeApart(Interp& in, const Expr* field, const dyn::Value& o,
                             const dyn::Value& v);

    std::vector<Instr> code_;
    std::vector<ArgRef> args_;   // the calls' arguments, each call's in a row
    std::vector<CaseRef> cases_; // the switches' tables, each one's in a row
    std::vector<int32_t> held_;  // the root locals of the held loops, each loop's in a row
    int depth_;                  // the deepest node's nesting below the body's caller
    int entry_;
};

} // namespace rmscript
