#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/MemberCache.h"
#include "dyn/Names.h"
#include "dyn/Value.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/CType.h"
#include "rmscript/Const.h"

namespace rmscript {

// Node kinds; the order is fixed (the index is part of the interface).
enum class ExprKind : uint8_t {
    EConst,
    EIdent,
    EVar,
    EParent,
    EBlock,
    EField,
    EBinop,
    EUnop,
    ECall,
    EIf,
    EWhile,
    EFor,
    EBreak,
    EContinue,
    EFunction,
    EReturn,
    EArray,
    EArrayDecl,
    ENew,
    EObject,
    ETernary,
    ESwitch,
    ETrySteps,
};

struct Expr;
class Resolved;
using ExprPtr = std::shared_ptr<const Expr>;

struct ExprArg {
    std::string name;
    int sym = -1;
    bool opt = false;
    CTypePtr t;
};

// The interned number (dyn::Names) of a field name, made on first use.
inline uint32_t fieldNumber(const std::string& name, uint32_t& number) {
    if (number == 0) [[unlikely]]
        number = dyn::Names::intern(name);
    return number;
}

struct ExprField {
    std::string name;
    int sym = -1;
    ExprPtr e;
    mutable uint32_t number = 0;
    uint32_t key() const { return fieldNumber(name, number); }
};

struct ExprCase {
    std::vector<ExprPtr> values;
    ExprPtr expr;
};

// One node of an expression tree. Made by the parser and never changed afterwards;
// subtrees are shared. Operands by kind:
//   EConst c | EIdent name | EVar name t a(init) | EParent a | EBlock list
//   EField a name | EBinop name(op) a b | EUnop name(op) prefix a | ECall a list
//   EIf a b c | EWhile a b | EFor name a b | EFunction args a(body) name t
//   EReturn a | EArray a b | EArrayDecl list | ENew name(path) list
//   EObject fields | ETernary a b c | ESwitch a cases c(default) | ETrySteps a
// pmin/pmax are byte offsets of the first and last byte; id is unique per parser.
// A node knows its own owner, so a node met by address can be handed out as a value.
struct Expr : std::enable_shared_from_this<Expr> {
    ExprKind kind = ExprKind::EConst;
    bool prefix = false;
    bool hasName = false; // EFunction: named
    uint8_t op = 0;       // EBinop/EUnop: operator code resolved by the parser
    int32_t pmin = 0, pmax = 0, id = 0;
    int sym = -1; // interned name (EIdent, EVar, EField, EFor, EFunction)
    std::string name;
    Const c;
    dyn::Value value; // EConst: the constant as a value, made once
    ExprPtr a, b, c3;
    std::vector<ExprPtr> list;
    std::vector<ExprArg> args;
    std::vector<ExprField> fields;
    std::vector<ExprCase> cases;
    CTypePtr type;
    // EFunction: its resolved form for direct runs, made on its first call; null when its
    // body needs the general walk. A cache that never changes what the node means.
    mutable std::shared_ptr<const Resolved> resolved;
    mutable bool resolveTried = false;
    // The same for the functions of this node that captured names, and for the node run
    // as a whole program.
    mutable std::shared_ptr<const Resolved> closureResolved;
    mutable bool closureTried = false;
    mutable std::shared_ptr<const Resolved> programResolved;
    mutable bool programTried = false;
    // EField: where its name stood in the script object it met last, and the member it
    // named in the host class and in the built-in kind it met last.
    mutable uint32_t fieldHint = 0;
    mutable uint32_t number = 0;
    mutable dyn::MemberCache member;
    mutable BuiltinMembers::Cache builtin;
    uint32_t key() const { return fieldNumber(name, number); }
};

} // namespace rmscript
