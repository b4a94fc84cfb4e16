/*
 * Turns dynamic enumeration values into tokens, constants, types and expression nodes. token,
 * constant, type and node first check through enumOf that the value belongs to the expected
 * enumeration, then pick the C++ kind by its constructor index and convert the operands by
 * position. Helpers read arrays, child expressions and records with named keys; they are handed
 * the constructor name so that an error says where it arose. type calls itself for nested types,
 * while child nodes are taken as the pointers their records already hold.
 */
#include "rmscript/EnumReader.h"

#include <string>

#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "rmscript/Enums.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Ops.h"
#include "rmscript/Symbols.h"

namespace rmscript {

namespace {

using dyn::Std;
using dyn::Value;

// The type is compared by address with the one Enums::type gives, so an enumeration that merely
// has the same name is refused. The result is a reference reached through v, so v must stay alive
// while it is used.
const dyn::EnumValue& enumOf(const Value& v, const char* enumName) {
    if (!v.isEnum() || &v.asEnum().type() != &Enums::type(enumName))
        throw dyn::Error("Not a value of " + std::string(enumName) + ": " + Std::string(v));
    return v.asEnum();
}

// The items of an array operand; null stands for none.
const dyn::Array& items(const Value& v, const std::string& kind) {
    // Shared by all calls, so that a reference can be returned for null as well as for an array.
    static const dyn::Array none;
    if (v.isNull()) return none;
    if (!v.isArray()) throw dyn::Error(kind + " needs an array, got " + Std::string(v));
    return v.asArray();
}

// A null v passes only when required is false and then gives a null pointer; any other value that
// is no record raises an error in both modes.
ExprPtr child(const Value& v, const std::string& kind, bool required) {
    ExprPtr p = ExprRecord::pointerOf(v);
    if (!p && (required || !v.isNull()))
        throw dyn::Error(kind + " needs an expression record, got " + Std::string(v));
    return p;
}

std::vector<ExprPtr> children(const Value& v, const std::string& kind) {
    std::vector<ExprPtr> out;
    for (auto& item : items(v, kind)) out.push_back(child(item, kind, true));
    return out;
}

// Sets name and sym together, so that the symbol is the one interned for that name.
void named(Expr& n, const Value& v) {
    n.name = Std::string(v);
    n.sym = Symbols::intern(n.name);
}

// The items of an array operand, each record read into a T.
template <class T, class F>
std::vector<T> recordsOf(const Value& v, const std::string& kind, F read) {
    std::vector<T> out;
    for (auto& r : items(v, kind)) {
        if (!r.isDict()) throw dyn::Error(kind + " needs records, got " + Std::string(r));
        // read fills the new element in place. Its reference is good only until the next
        // emplace_back, which may move the elements.
        read(r.asDict(), out.emplace_back());
    }
    return out;
}

std::vector<ExprArg> arguments(const Value& v, const std::string& kind) {
    return recordsOf<ExprArg>(v, kind, [](const dyn::Dict& r, ExprArg& arg) {
        arg.name = Std::string(r.get("name"));
        arg.sym = Symbols::intern(arg.name);
        // Enums leaves out opt and t when they are not set, so a missing key has to read as false
        // here and as no type below.
        arg.opt = Std::truth(r.get("opt"));
        arg.t = EnumReader::type(r.get("t"));
    });
}

std::vector<ExprField> objectFields(const Value& v, const std::string& kind) {
    return recordsOf<ExprField>(v, kind, [&](const dyn::Dict& r, ExprField& f) {
        f.name = Std::string(r.get("name"));
        f.sym = Symbols::intern(f.name);
        f.e = child(r.get("e"), kind, true);
    });
}

std::vector<ExprCase> cases(const Value& v, const std::string& kind) {
    return recordsOf<ExprCase>(v, kind, [&](const dyn::Dict& r, ExprCase& c) {
        c.values = children(r.get("values"), kind);
        c.expr = child(r.get("expr"), kind, true);
    });
}

} // namespace

Token EnumReader::token(const Value& v) {
    const dyn::EnumValue& e = enumOf(v, "rmscript.Token");
    // The cast holds only while Enums lists the kinds in the order of Token::Kind; the casts in
    // type and node depend on their tables in the same way.
    auto kind = static_cast<Token::Kind>(e.index());
    switch (kind) {
    case Token::TConst: return Token::constant(constant(e.param(0)));
    case Token::TId: return Token::id(Std::string(e.param(0)));
    case Token::TOp: return Token::op(Std::string(e.param(0)));
    default: return Token::of(kind);
    }
}

Const EnumReader::constant(const Value& v) {
    const dyn::EnumValue& e = enumOf(v, "rmscript.Const");
    switch (e.index()) {
    case Const::CInt: return Const::ofInt(Std::toInt(e.param(0)));
    case Const::CFloat: return Const::ofFloat(Std::toFloat(e.param(0)));
    default: return Const::ofString(Std::string(e.param(0)));
    }
}

// Gives the bare number or string, without the rmscript.Const wrapper that Enums::of puts around
// it.
Value EnumReader::constValue(const Const& c) {
    switch (c.kind) {
    case Const::CInt: return Value(c.i);
    case Const::CFloat: return Value(c.f);
    default: return Value(c.s);
    }
}

CTypePtr EnumReader::type(const Value& v) {
    if (v.isNull()) return nullptr;
    const dyn::EnumValue& e = enumOf(v, "rmscript.CType");
    const std::string& kind = e.name();
    auto t = std::make_shared<CType>();
    t->kind = static_cast<CType::Kind>(e.index());
    auto types = [&](const Value& list) {
        for (auto& p : items(list, kind)) t->params.push_back(type(p));
    };
    switch (t->kind) {
    case CType::CTPath:
        for (auto& s : items(e.param(0), kind)) t->path.push_back(Std::string(s));
        // Null and an empty array both leave params empty. hasParams keeps them apart, so
        // Enums::of can write null or an empty array again.
        t->hasParams = !e.param(1).isNull();
        types(e.param(1));
        break;
    case CType::CTFun:
        types(e.param(0));
        t->ret = type(e.param(1));
        break;
    case CType::CTAnon:
        t->fields =
            recordsOf<CType::Field>(e.param(0), kind, [](const dyn::Dict& r, CType::Field& f) {
                f.name = Std::string(r.get("name"));
                f.t = type(r.get("t"));
            });
        break;
    case CType::CTParent: t->ret = type(e.param(0)); break;
    }
    return t;
}

// Writes only the fields that the kind uses and leaves the others as they were, so n should come
// in fresh. The kind is set before the operands are read: after an error n is half filled and not
// fit for use.
void EnumReader::node(const Value& def, Expr& n) {
    const dyn::EnumValue& e = enumOf(def, "rmscript.ExprDef");
    const std::string& kind = e.name();
    auto p = [&](size_t i) -> const Value& { return e.param(i); };
    auto need = [&](size_t i) { return child(p(i), kind, true); };
    auto maybe = [&](size_t i) { return child(p(i), kind, false); };
    n.kind = static_cast<ExprKind>(e.index());
    switch (n.kind) {
    case ExprKind::EConst:
        n.c = constant(p(0));
        // The constant is kept in two forms: c is what Enums::of writes back, value is the plain
        // number or string.
        n.value = constValue(n.c);
        break;
    case ExprKind::EIdent: named(n, p(0)); break;
    case ExprKind::EVar:
        named(n, p(0));
        n.type = type(p(1));
        n.a = maybe(2);
        break;
    case ExprKind::EParent:
    case ExprKind::ETrySteps: n.a = need(0); break;
    case ExprKind::EReturn: n.a = maybe(0); break;
    case ExprKind::EBlock:
    case ExprKind::EArrayDecl: n.list = children(p(0), kind); break;
    case ExprKind::EField:
        n.a = need(0);
        named(n, p(1));
        break;
    case ExprKind::EBinop:
        n.name = Std::string(p(0));
        // This is the byte that opOf in CompilerNodes.h casts back to BinOp, while name keeps the
        // operator's text for Enums::of.
        n.op = static_cast<uint8_t>(binopCode(n.name));
        n.a = need(1);
        n.b = need(2);
        break;
    case ExprKind::EUnop:
        n.name = Std::string(p(0));
        n.op = static_cast<uint8_t>(unopCode(n.name));
        n.prefix = Std::truth(p(1));
        n.a = need(2);
        break;
    case ExprKind::ECall:
        n.a = need(0);
        n.list = children(p(1), kind);
        break;
    case ExprKind::EIf:
        n.a = need(0);
        n.b = need(1);
        // The third operand may be null here, whereas the ternary below must have all three.
        n.c3 = maybe(2);
        break;
    case ExprKind::ETernary:
        n.a = need(0);
        n.b = need(1);
        n.c3 = need(2);
        break;
    case ExprKind::EWhile:
    case ExprKind::EArray:
        n.a = need(0);
        n.b = need(1);
        break;
    case ExprKind::EFor:
        named(n, p(0));
        n.a = need(1);
        n.b = need(2);
        break;
    case ExprKind::EBreak:
    case ExprKind::EContinue: break;
    case ExprKind::EFunction:
        n.args = arguments(p(0), kind);
        n.a = need(1);
        // A null name marks a function without one. name and sym are then left alone, and
        // Enums::of writes null again because hasName is false.
        n.hasName = !p(2).isNull();
        if (n.hasName) named(n, p(2));
        n.type = type(p(3));
        break;
    case ExprKind::ENew:
        named(n, p(0));
        n.list = children(p(1), kind);
        break;
    case ExprKind::EObject: n.fields = objectFields(p(0), kind); break;
    case ExprKind::ESwitch:
        n.a = need(0);
        n.cases = cases(p(1), kind);
        n.c3 = maybe(2);
        break;
    }
}

} // namespace rmscript
