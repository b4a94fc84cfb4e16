/*
 * Defines the language's enumerations for the dynamic value system and converts C++ tokens,
 * constants, types, errors and nodes into their values. One table of names and argument letters
 * drives both registration, which type triggers on first use, and create, which checks and
 * converts arguments given by name. The of overloads skip those checks and hand make their
 * operands in table order, so the table, the C++ enums and exprArgs have to agree. Child
 * expressions go through ExprRecord::of. toErrorDef, tokenText and constText go the other way,
 * from values to C++ data.
 */
#include "rmscript/Enums.h"

#include <memory>
#include <mutex>

#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"
#include "rmscript/ExprRecord.h"

namespace rmscript {

namespace {

using dyn::Value;

// Each kind with the types of its arguments: i Int, f Float, s String, b Bool,
// a array, v any value.
struct Kind {
    const char* name;
    // One letter for each argument, so the length is also the argument count: "svv" means three.
    const char* args;
};

// An enumeration and its constructors; a constructor's place in kinds is its index in the
// registered type.
struct Table {
    const char* name;
    std::vector<Kind> kinds;
};

// The position of a kind is its numeric value: CFloat is second in rmscript.Const and has index 1,
// and EnumReader casts such indexes straight to C++ enums. Inserting or moving a kind therefore
// needs the same change in the C++ enum. Being static, the table outlives the references that
// table() returns.
const std::vector<Table>& tables() {
    static const std::vector<Table> t = {
        {"rmscript.Token",
         {{"TEof", ""},
          {"TConst", "v"},
          {"TId", "s"},
          {"TOp", "s"},
          {"TPOpen", ""},
          {"TPClose", ""},
          {"TBrOpen", ""},
          {"TBrClose", ""},
          {"TDot", ""},
          {"TComma", ""},
          {"TSemicolon", ""},
          {"TBkOpen", ""},
          {"TBkClose", ""},
          {"TQuestion", ""},
          {"TDoubleDot", ""}}},
        {"rmscript.ExprDef",
         {{"EConst", "v"},     {"EIdent", "s"},     {"EVar", "svv"},       {"EParent", "v"},
          {"EBlock", "a"},     {"EField", "vs"},    {"EBinop", "svv"},     {"EUnop", "sbv"},
          {"ECall", "va"},     {"EIf", "vvv"},      {"EWhile", "vv"},      {"EFor", "svv"},
          {"EBreak", ""},      {"EContinue", ""},   {"EFunction", "avsv"}, {"EReturn", "v"},
          {"EArray", "vv"},    {"EArrayDecl", "a"}, {"ENew", "sa"},        {"EObject", "a"},
          {"ETernary", "vvv"}, {"ESwitch", "vav"},  {"ETrySteps", "v"}}},
        {"rmscript.Const", {{"CInt", "i"}, {"CFloat", "f"}, {"CString", "s"}}},
        {"rmscript.CType", {{"CTPath", "av"}, {"CTFun", "av"}, {"CTAnon", "a"}, {"CTParent", "v"}}},
        {"rmscript.Stop",
         {{"SBreak", ""},
          {"SContinue", ""},
          {"SReturn", "v"},
          {"SInterrupt", "b"},
          {"SAbort", "iis"}}},
        {"rmscript.ErrorDef",
         {{"EInvalidChar", "i"},
          {"EUnexpected", "s"},
          {"EUnterminatedString", ""},
          {"EUnterminatedComment", ""},
          {"EUnknownVariable", "s"},
          {"EInvalidIterator", "s"},
          {"EInvalidOp", "s"},
          {"EInvalidAccess", "s"},
          {"EInvalidBreak", ""},
          {"EInvalidContinue", ""},
          {"ETooDeep", "s"}}},
    };
    return t;
}

const Table& table(std::string_view name) {
    for (auto& t : tables())
        if (name == t.name) return t;
    throw dyn::Error("Unknown enumeration " + std::string(name));
}

Value convert(char type, const Value& v) {
    switch (type) {
    case 'i': return Value(dyn::Std::toInt(v));
    case 'f': return Value(dyn::Std::toFloat(v));
    case 'b': return Value(dyn::Std::truth(v));
    // Null stays null because it carries meaning: an EFunction without a name has null as its
    // third argument.
    case 's': return v.isNull() ? v : Value(dyn::Std::string(v));
    // Whatever is not an array becomes null, which EnumReader::items reads as an empty list. As
    // the second argument of CTPath it means that there is no parameter list at all.
    case 'a': return v.isArray() ? v : Value();
    default: return v;
    }
}

// Arguments go in without convert, so callers must give them in the count, order and types of the
// table's letters.
Value make(const char* enumName, int index, std::vector<Value> args = {}) {
    return Enums::type(enumName).make(index, std::move(args));
}

Value exprs(const std::vector<ExprPtr>& list) {
    dyn::Array a;
    for (auto& e : list) a.push_back(ExprRecord::of(e));
    return Value::array(std::move(a));
}

Value text(const std::string& s) { return Value(s); }

Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value r = Value::object();
    for (auto& [k, v] : fields) r.asDict().set(k, v);
    return r;
}

Value arguments(const std::vector<ExprArg>& args) {
    dyn::Array a;
    for (auto& arg : args) {
        Value r = record({{"name", text(arg.name)}});
        // opt and t are written only when set, so a plain argument's record has just its name.
        if (arg.opt) r.asDict().set("opt", Value(true));
        if (arg.t) r.asDict().set("t", Enums::of(arg.t));
        a.push_back(r);
    }
    return Value::array(std::move(a));
}

Value objectFields(const std::vector<ExprField>& fields) {
    dyn::Array a;
    for (auto& f : fields)
        a.push_back(record({{"name", text(f.name)}, {"e", ExprRecord::of(f.e)}}));
    return Value::array(std::move(a));
}

Value cases(const std::vector<ExprCase>& list) {
    dyn::Array a;
    for (auto& c : list)
        a.push_back(record({{"values", exprs(c.values)}, {"expr", ExprRecord::of(c.expr)}}));
    return Value::array(std::move(a));
}

// Gives the values for one node in the order of its letters in the table, which is also the order
// in which EnumReader::node reads them. EFor, "svv", gives the name, then a, then b. Kinds without
// operands, such as EBreak, reach the default and give an empty list.
std::vector<Value> exprArgs(const Expr& e) {
    auto n = [](const ExprPtr& p) { return ExprRecord::of(p); };
    switch (e.kind) {
    case ExprKind::EConst: return {Enums::of(e.c)};
    case ExprKind::EIdent: return {text(e.name)};
    case ExprKind::EVar: return {text(e.name), Enums::of(e.type), n(e.a)};
    case ExprKind::EParent:
    case ExprKind::EReturn:
    case ExprKind::ETrySteps: return {n(e.a)};
    case ExprKind::EBlock:
    case ExprKind::EArrayDecl: return {exprs(e.list)};
    case ExprKind::EField: return {n(e.a), text(e.name)};
    case ExprKind::EBinop: return {text(e.name), n(e.a), n(e.b)};
    case ExprKind::EUnop: return {text(e.name), Value(e.prefix), n(e.a)};
    case ExprKind::ECall: return {n(e.a), exprs(e.list)};
    case ExprKind::EIf:
    case ExprKind::ETernary: return {n(e.a), n(e.b), n(e.c3)};
    case ExprKind::EWhile:
    case ExprKind::EArray: return {n(e.a), n(e.b)};
    case ExprKind::EFor: return {text(e.name), n(e.a), n(e.b)};
    case ExprKind::EFunction:
        // hasName, not an empty name, decides whether null is written.
        return {arguments(e.args), n(e.a), e.hasName ? text(e.name) : Value(), Enums::of(e.type)};
    case ExprKind::ENew: return {text(e.name), exprs(e.list)};
    case ExprKind::EObject: return {objectFields(e.fields)};
    case ExprKind::ESwitch: return {n(e.a), cases(e.cases), n(e.c3)};
    default: return {};
    }
}

Value strings(const std::vector<std::string>& list) {
    dyn::Array a;
    for (auto& s : list) a.push_back(text(s));
    return Value::array(std::move(a));
}

// A null entry is written as null, which EnumReader::type reads back as a null pointer.
Value types(const std::vector<CTypePtr>& list) {
    dyn::Array a;
    for (auto& t : list) a.push_back(Enums::of(t));
    return Value::array(std::move(a));
}

} // namespace

void Enums::registerAll() {
    static std::once_flag once;
    // call_once lets one thread fill the registry while others wait, and runs again on a later
    // call if the attempt threw. Nothing in here may call type, which would come back to the same
    // flag.
    std::call_once(once, [] {
        for (auto& t : tables()) {
            std::vector<dyn::EnumType::Constructor> ctors;
            // The registry gets only each constructor's name and argument count, so create has to
            // look up the letters in the table again.
            for (auto& k : t.kinds)
                ctors.push_back({k.name, static_cast<int>(std::string_view(k.args).size())});
            dyn::Registry::global().addEnum(
                std::make_unique<dyn::EnumType>(t.name, std::move(ctors)));
        }
    });
}

const dyn::EnumType& Enums::type(std::string_view name) {
    // Lets a lookup work without an earlier setup call; once registration is done this is only a
    // check of the flag.
    registerAll();
    const dyn::EnumType* t = dyn::Registry::global().findEnum(name, dyn::Access::Host);
    if (!t) throw dyn::Error("Unknown enumeration " + std::string(name));
    return *t;
}

// Counts from the table alone, so it works before anything is registered.
int Enums::argumentCount(std::string_view enumName, std::string_view kind) {
    for (auto& k : table(enumName).kinds)
        if (kind == k.name) return static_cast<int>(std::string_view(k.args).size());
    throw dyn::Error("Unknown constructor " + std::string(kind) + " of " + std::string(enumName));
}

Value Enums::create(std::string_view enumName, std::string_view kind, std::span<const Value> args) {
    // Throws for an unknown enumeration or constructor, so the index looked up below is that of an
    // existing kind.
    int count = argumentCount(enumName, kind);
    // With the counts equal, sig[i] below stays within the signature.
    if (static_cast<int>(args.size()) != count)
        throw dyn::Error("Constructor " + std::string(kind) + " of " + std::string(enumName) +
                         " needs " + std::to_string(count) + " arguments, got " +
                         std::to_string(args.size()));
    const dyn::EnumType& t = type(enumName);
    int index = t.indexOf(kind);
    // The registered type was built from the table in the same order, so its index fits kinds as
    // well. For EVar the index is 2 and sig is "svv": the first argument becomes a string unless
    // it is null, and the other two pass unchanged.
    const char* sig = table(enumName).kinds[static_cast<size_t>(index)].args;
    std::vector<Value> params;
    for (size_t i = 0; i < args.size(); ++i) params.push_back(convert(sig[i], args[i]));
    return t.make(index, std::move(params));
}

Value Enums::of(const Token& t) {
    switch (t.kind) {
    case Token::TConst: return make("rmscript.Token", t.kind, {of(t.constant())});
    case Token::TId:
    case Token::TOp: return make("rmscript.Token", t.kind, {text(std::string(t.text()))});
    default: return make("rmscript.Token", t.kind);
    }
}

Value Enums::of(const Const& c) {
    switch (c.kind) {
    case Const::CInt: return make("rmscript.Const", c.kind, {Value(c.i)});
    case Const::CFloat: return make("rmscript.Const", c.kind, {Value(c.f)});
    default: return make("rmscript.Const", c.kind, {text(c.s)});
    }
}

Value Enums::of(const CTypePtr& t) {
    if (!t) return {};
    switch (t->kind) {
    case CType::CTPath:
        // A path without a parameter list gives null, one with an empty list gives an empty array.
        return make("rmscript.CType", t->kind,
                    {strings(t->path), t->hasParams ? types(t->params) : Value()});
    case CType::CTFun: return make("rmscript.CType", t->kind, {types(t->params), of(t->ret)});
    case CType::CTAnon: {
        dyn::Array a;
        for (auto& f : t->fields) a.push_back(record({{"name", text(f.name)}, {"t", of(f.t)}}));
        return make("rmscript.CType", t->kind, {Value::array(std::move(a))});
    }
    // CTParent keeps its operand in ret, the field that CTFun uses for its result.
    default: return make("rmscript.CType", t->kind, {of(t->ret)});
    }
}

Value Enums::of(const ErrorDef& e) {
    // Kinds with an empty signature are made without arguments; of the rest, InvalidChar carries
    // an integer and the others a string.
    if (!e.hasOperand()) return make("rmscript.ErrorDef", e.index());
    if (e.kind == ErrorKind::InvalidChar)
        return make("rmscript.ErrorDef", e.index(), {Value(e.code)});
    return make("rmscript.ErrorDef", e.index(), {text(e.text)});
}

Value Enums::of(const ExprPtr& node) {
    if (!node) return {};
    return make("rmscript.ExprDef", static_cast<int>(node->kind), exprArgs(*node));
}

// Gives false and leaves out untouched when v is no enumeration value or one of another type. On
// success kind, code and text are all written, so none of them remains from an earlier use: code
// is 0 except for InvalidChar, and text is empty for InvalidChar and for kinds without an operand.
// kind has to be set first, since the other two are chosen by it.
bool Enums::toErrorDef(const Value& v, ErrorDef& out) {
    if (!v.isEnum() || &v.asEnum().type() != &type("rmscript.ErrorDef")) return false;
    out.kind = static_cast<ErrorKind>(v.asEnum().index());
    out.code = out.kind == ErrorKind::InvalidChar ? dyn::Std::toInt(v.asEnum().param(0)) : 0;
    out.text = out.hasOperand() && out.kind != ErrorKind::InvalidChar
                   ? dyn::Std::string(v.asEnum().param(0))
                   : "";
    return true;
}

// Takes any value: what is not an rmscript.Token is turned into text directly. A TConst goes on to
// constText, so a TConst holding CInt 5 gives "5".
std::string Enums::tokenText(const Value& token) {
    if (!token.isEnum() || &token.asEnum().type() != &type("rmscript.Token"))
        return dyn::Std::string(token);
    const dyn::EnumValue& t = token.asEnum();
    switch (t.index()) {
    case Token::TConst: return constText(t.param(0));
    case Token::TId:
    case Token::TOp: return dyn::Std::string(t.param(0));
    // A token without operands has no text of its own in the value, so a C++ token is rebuilt from
    // the index and asked for it.
    default: return Token::of(static_cast<Token::Kind>(t.index())).toString();
    }
}

std::string Enums::constText(const Value& c) {
    if (!c.isEnum() || &c.asEnum().type() != &type("rmscript.Const")) return dyn::Std::string(c);
    const Value& v = c.asEnum().param(0);
    // toFloat comes first, so an operand held as an integer is formatted as a float too.
    if (c.asEnum().index() == Const::CFloat) return dyn::Std::formatFloat(dyn::Std::toFloat(v));
    return dyn::Std::string(v);
}

} // namespace rmscript
