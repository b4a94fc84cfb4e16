/*
 * Publishes the parser as the class rmscript.Parser, so that code holding only dyn values can read
 * and write its state and call its single steps. parser() builds the class once from four groups:
 * lexer state, entry points, grammar and scanning. Arguments are converted from dyn values, the
 * real Parser or Lexer method runs, and its result goes back as a record or value. Single steps
 * that read tokens go through live() first, those that build on a caller's tree go through grown()
 * last, and writes to an operator table go through writeTable(), which keeps the lookup in step.
 */
#include "rmscript/ParserReflection.h"

#include <algorithm>
#include <unordered_map>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "rmscript/EnumReader.h"
#include "rmscript/Enums.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Parser.h"

namespace rmscript {

namespace {

using dyn::Std;
using dyn::Value;
using A = std::span<const Value>;

// Positions and counters written by name stay where counting on from them cannot
// overflow.
constexpr int32_t kLimit = 1 << 30;
int32_t bounded(const Value& v) { return std::clamp(Std::toInt(v), -kLimit, kLimit); }

// Makes a new map at each call, so changing the returned map does not reach the parser; the field
// itself has to be written.
template <class T>
Value tableValue(const std::unordered_map<std::string, T>& table) {
    Value m = Value::map();
    for (auto& [k, v] : table) m.asDict().set(k, Value(v));
    return m;
}

// A table written by name: a map's entries converted, anything else empties it.
template <class T, class C>
void readTable(std::unordered_map<std::string, T>& table, const Value& v, const C& convert) {
    table.clear();
    if (!v.isDict()) return;
    for (auto& k : v.asDict().keys()) table[k] = convert(v.asDict().get(k));
}

template <class B>
void lexerInt(B& b, const char* name, int Lexer::*field) {
    b.field(
        name, [field](Parser& p) { return p.lexer().*field; },
        [field](Parser& p, const Value& v) { p.lexer().*field = bounded(v); });
}

// The lexer state comes into being with the first parse or the first write of input.
Lexer& prepared(Parser& p) {
    // The check matters because begin() starts over: calling it on a prepared lexer would lose the
    // text, the read position and the pushed-back tokens.
    if (!p.lexer().prepared()) p.lexer().begin({});
    return p.lexer();
}

// A byte table as an array of Bool up to its last true entry; none before any parse.
Value byteTable(const Lexer& l, const std::array<bool, 256>& t) {
    if (!l.prepared()) return {};
    // If the last true entry is at index 61, the array has 62 entries. A table with no true entry
    // gives an empty array, which differs from the null given before the lexer is prepared.
    size_t n = t.size();
    while (n > 0 && !t[n - 1]) --n;
    dyn::Array a;
    for (size_t i = 0; i < n; ++i) a.push_back(Value(t[i]));
    return Value::array(std::move(a));
}

// Replaces the whole table: entries past the end of a short array become false, those beyond 256
// are ignored, and a value that is no array clears everything. Index 0 stays false whatever the
// array holds.
void setByteTable(std::array<bool, 256>& t, const Value& v) {
    t.fill(false);
    if (!v.isArray()) return;
    const dyn::Array& a = v.asArray();
    for (size_t i = 1; i < std::min(a.size(), t.size()); ++i)
        t[i] = Std::truth(a[i]); // see Lexer::begin
}

// The push-back stack bottom first: the last record is the next token read.
Value pushedTokens(const Lexer& l) {
    if (!l.prepared()) return {};
    dyn::Array a;
    for (auto& p : l.tokens) {
        Value r = Value::object();
        r.asDict().set("t", Enums::of(p.t));
        r.asDict().set("min", Value(p.min));
        r.asDict().set("max", Value(p.max));
        a.push_back(std::move(r));
    }
    return Value::array(std::move(a));
}

// The new stack is built aside and moved in at the end, so a bad record throws with the old tokens
// still in place. A value that is no array empties the stack.
void setPushedTokens(Lexer& l, const Value& v) {
    std::vector<Lexer::Pushed> list;
    if (v.isArray())
        for (auto& r : v.asArray()) {
            if (!r.isDict()) throw dyn::Error("Not a token record: " + Std::string(r));
            const dyn::Dict& d = r.asDict();
            list.push_back(
                {EnumReader::token(d.get("t")), bounded(d.get("min")), bounded(d.get("max"))});
        }
    l.tokens = std::move(list);
}

ExprPtr node(const Value& v, const char* method) {
    ExprPtr e = ExprRecord::pointerOf(v);
    if (!e)
        throw dyn::Error(std::string(method) + " takes an expression record, got " +
                         Std::string(v));
    return e;
}

Value records(const std::vector<ExprPtr>& list) {
    dyn::Array a;
    for (auto& e : list) a.push_back(ExprRecord::of(e));
    return Value::array(std::move(a));
}

// The height of a tree, each shared subtree measured once.
int height(const Expr* e, std::unordered_map<const Expr*, int>& seen) {
    // An absent child counts 0, so a leaf has height 1 and an operator over two leaves has height
    // 2. Without the seen map, a tree that uses the same subtree twice at each level would be
    // walked a number of times that doubles with every level.
    if (!e) return 0;
    if (auto it = seen.find(e); it != seen.end()) return it->second;
    int h = 0;
    auto under = [&](const ExprPtr& c) { h = std::max(h, height(c.get(), seen)); };
    under(e->a);
    under(e->b);
    under(e->c3);
    for (auto& c : e->list) under(c);
    for (auto& f : e->fields) under(f.e);
    for (auto& c : e->cases) {
        for (auto& v : c.values) under(v);
        under(c.expr);
    }
    return seen[e] = h + 1;
}

} // namespace

// The parser's operator lookup follows the write, even one that failed half-way.
template <class T, class C>
void ParserReflection::writeTable(Parser& p, std::unordered_map<std::string, T> Parser::*table,
                                  const dyn::Value& v, const C& convert) {
    // readTable() clears the table and refills it in place, so a conversion that throws leaves
    // only the entries read so far. Rebuilding in a destructor covers that exit as well as the
    // normal one.
    struct Follow {
        Parser& p;
        ~Follow() { p.operatorsChanged(); }
    } follow{p};
    readTable(p.*table, v, convert);
}

// The order of writes counts. A write to opChars or identChars changes only the string, and the
// byte tables ops and idents pick it up when input is next written or a parse begins. That same
// step replaces tables written directly, so ops and idents have to be written after input.
template <class B>
void ParserReflection::lexerState(B& b) {
    lexerInt(b, "line", &Lexer::line);
    b.field(
        "opChars", [](Parser& p) { return p.lex_.opChars; },
        [](Parser& p, const std::string& v) { p.lex_.opChars = v; });
    b.field(
        "identChars", [](Parser& p) { return p.lex_.identChars; },
        [](Parser& p, const std::string& v) { p.lex_.identChars = v; });
    b.field(
        "opPriority", [](Parser& p) { return tableValue(p.opPriority); },
        [](Parser& p, const Value& v) { writeTable(p, &Parser::opPriority, v, dyn::Std::toInt); });
    b.field(
        "opRightAssoc", [](Parser& p) { return tableValue(p.opRightAssoc); },
        [](Parser& p, const Value& v) {
            writeTable(p, &Parser::opRightAssoc, v, dyn::Std::truth);
        });
    b.field(
        "unops", [](Parser& p) { return tableValue(p.unops); },
        [](Parser& p, const Value& v) { writeTable(p, &Parser::unops, v, dyn::Std::truth); });
    b.field("allowJSON", &Parser::allowJSON);
    b.field("allowTypes", &Parser::allowTypes);
    // Writing the text prepares the lexer as a parse does: read from the start, nothing
    // pushed back, tables from opChars and identChars. line goes on.
    b.field(
        "input", [](Parser& p) { return p.lex_.prepared() ? Value(p.lex_.text()) : Value(); },
        [](Parser& p, const Value& v) {
            // Null stands for empty text here and is not passed through Std::string.
            p.lex_.begin(v.isNull() ? std::string() : Std::string(v));
        });
    b.field(
        "char", [](Parser& p) { return p.lex_.ch; }, [](Parser& p, int32_t v) { p.lex_.ch = v; });
    b.field(
        "ops", [](Parser& p) { return byteTable(p.lex_, p.lex_.ops); },
        [](Parser& p, const Value& v) { setByteTable(prepared(p).ops, v); });
    b.field(
        "idents", [](Parser& p) { return byteTable(p.lex_, p.lex_.idents); },
        [](Parser& p, const Value& v) { setByteTable(prepared(p).idents, v); });
    b.field(
        "uid", [](Parser& p) { return p.uid_; },
        [](Parser& p, const Value& v) { p.uid_ = bounded(v); });
    lexerInt(b, "readPos", &Lexer::readPos);
    lexerInt(b, "tokenMin", &Lexer::tokenMin);
    lexerInt(b, "tokenMax", &Lexer::tokenMax);
    lexerInt(b, "oldTokenMin", &Lexer::oldTokenMin);
    lexerInt(b, "oldTokenMax", &Lexer::oldTokenMax);
    b.field(
        "tokens", [](Parser& p) { return pushedTokens(p.lex_); },
        [](Parser& p, const Value& v) { setPushedTokens(prepared(p), v); });
}

// The parser and the lexer each have an allowJSON flag, and the field published by name is the
// parser's. Copying it just before a step reads tokens makes a write to the field count from that
// step on.
Parser& ParserReflection::live(Parser& p) {
    p.lex_.allowJSON = p.allowJSON;
    return p;
}

// The parser's depth guard limits nesting within a parse, but a caller can wrap the previous
// result again and again, one level at each call. The finished tree is therefore measured here:
// height 1000 passes, and 1001 ends in tooDeep(), which does not return. Each call walks the whole
// tree, not just the new node.
Value ParserReflection::grown(Parser& p, ExprPtr e) {
    std::unordered_map<const Expr*, int> seen;
    if (height(e.get(), seen) > Parser::kMaxHeight) p.tooDeep();
    return ExprRecord::of(std::move(e));
}

template <class B>
void ParserReflection::entries(B& b) {
    b.rawMethod("error", 3, [](Parser& p, A a) -> Value {
        ErrorDef d;
        if (!Enums::toErrorDef(a[0], d))
            throw dyn::Error("Not an error kind: " + Std::string(a[0]));
        // Control must not come back from this call, as the lambda has no return statement for its
        // Value.
        p.lex_.error(d, Std::toInt(a[1]), Std::toInt(a[2]));
    });
    b.rawMethod("invalidChar", 1,
                [](Parser& p, A a) -> Value { p.lex_.invalidChar(Std::toInt(a[0])); });
    b.rawMethod("parseString", 1,
                [](Parser& p, A a) { return ExprRecord::of(p.parseString(Std::string(a[0]))); });
    // Goes on with the current line and temporaries' counter.
    b.rawMethod("parse", 1,
                [](Parser& p, A a) { return ExprRecord::of(p.parse(Std::string(a[0]))); });
    // Takes the token as a dyn value and needs only its text, so it reports to the lexer directly,
    // at the range of the current token, without making a Token for Parser::unexpected().
    b.rawMethod("unexpected", 1, [](Parser& p, A a) -> Value {
        p.lex_.error(ErrorDef::of(ErrorKind::Unexpected, Enums::tokenText(a[0])), p.lex_.tokenMin,
                     p.lex_.tokenMax);
    });
    b.rawMethod("push", 1, [](Parser& p, A a) {
        p.push(EnumReader::token(a[0]));
        return Value();
    });
    b.rawMethod("ensure", 1, [](Parser& p, A a) {
        // The argument is decoded before anything is read, so a bad one leaves the input where it
        // was. The whole token is compared, not just its kind as in Parser::ensure(), and a token
        // that does not match has already been consumed when the error is raised.
        Token expected = EnumReader::token(a[0]);
        Token t = live(p).token();
        if (!(t == expected)) p.unexpected(t);
        return Value();
    });
    b.rawMethod("expr", 1, [](Parser&, A a) { return Enums::of(ExprRecord::pointerOf(a[0])); });
    // A value with no node behind it gives null, not an error; pmax does the same.
    b.rawMethod("pmin", 1, [](Parser&, A a) {
        const Expr* e = ExprRecord::nodeOf(a[0]);
        return e ? Value(e->pmin) : Value();
    });
    b.rawMethod("pmax", 1, [](Parser&, A a) {
        const Expr* e = ExprRecord::nodeOf(a[0]);
        return e ? Value(e->pmax) : Value();
    });
    // A missing position is the current token's.
    b.rawMethod("mk", 3, [](Parser& p, A a) {
        Expr made;
        EnumReader::node(a[0], made);
        // kDefault is -2147483647, while bounded() never goes below -1073741824, so a position
        // written by the caller cannot be mistaken for a missing one.
        auto at = [](const Value& v) { return v.isNull() ? Parser::kDefault : bounded(v); };
        Parser::Node n = p.mk(made.kind, at(a[1]), at(a[2]));
        // The move below overwrites the whole node, so the positions and the id chosen by mk() are
        // first copied into made. Without this the node would lose the fresh id that tells it from
        // the parser's other nodes.
        made.pmin = n->pmin;
        made.pmax = n->pmax;
        made.id = n->id;
        *n = std::move(made);
        return grown(p, std::move(n));
    });
}

// Steps that only read text return their tree as it is, because the depth limit has already kept
// it low. mapCompr, makeUnop, makeBinop and parseExprNext start from a tree supplied by the
// caller, which may be tall already, so their results pass through grown().
template <class B>
void ParserReflection::grammar(B& b) {
    b.rawMethod("isBlock", 1, [](Parser&, A a) {
        const Expr* e = ExprRecord::nodeOf(a[0]);
        return Value(e && Parser::isBlock(e));
    });
    b.rawMethod("parseFullExpr", 0,
                [](Parser& p, A) { return ExprRecord::of(live(p).parseFullExpr()); });
    b.rawMethod("parseObject", 1,
                [](Parser& p, A a) { return ExprRecord::of(live(p).parseObject(bounded(a[0]))); });
    b.rawMethod("parseExpr", 0, [](Parser& p, A) { return ExprRecord::of(live(p).parseExpr()); });
    b.rawMethod("mapCompr", 2, [](Parser& p, A a) {
        return grown(p, p.mapCompr(Std::string(a[0]), node(a[1], "mapCompr")));
    });
    b.rawMethod("makeUnop", 2, [](Parser& p, A a) {
        return grown(p, p.makeUnop(Std::string(a[0]), node(a[1], "makeUnop")));
    });
    b.rawMethod("makeBinop", 3, [](Parser& p, A a) {
        // Converted in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. When both operands are bad, the error is thus about the left
        // one.
        ExprPtr e1 = node(a[1], "makeBinop");
        return grown(p, p.makeBinop(Std::string(a[0]), std::move(e1), node(a[2], "makeBinop")));
    });
    // Null for a word that starts no keyword form.
    b.rawMethod("parseStructure", 1, [](Parser& p, A a) {
        return ExprRecord::of(live(p).parseStructure(Std::string(a[0])));
    });
    b.rawMethod("parseExprNext", 1, [](Parser& p, A a) {
        return grown(p, live(p).parseExprNext(node(a[0], "parseExprNext")));
    });
    b.rawMethod("parseType", 0, [](Parser& p, A) { return Enums::of(live(p).parseType()); });
    b.rawMethod("parseTypeNext", 1, [](Parser& p, A a) {
        CTypePtr t = EnumReader::type(a[0]);
        // A null type is refused here, before any token is read.
        if (!t) throw dyn::Error("parseTypeNext takes a type");
        return Enums::of(live(p).parseTypeNext(std::move(t)));
    });
    b.rawMethod("parseExprList", 1, [](Parser& p, A a) {
        return records(live(p).parseExprList(EnumReader::token(a[0])));
    });
}

template <class B>
void ParserReflection::scanning(B& b) {
    b.rawMethod("incPos", 0, [](Parser& p, A) {
        p.lex_.incPos();
        return Value();
    });
    b.rawMethod("readChar", 0, [](Parser& p, A) { return Value(p.lex_.readChar()); });
    b.rawMethod("readString", 1,
                [](Parser& p, A a) { return Value(live(p).lex_.readString(Std::toInt(a[0]))); });
    b.rawMethod("token", 0, [](Parser& p, A) { return Enums::of(live(p).token()); });
    // token goes through Lexer::read(), as the parser itself does, while this one calls
    // Lexer::scan() directly.
    b.rawMethod("_token", 0, [](Parser& p, A) { return Enums::of(live(p).lex_.scan()); });
    b.rawMethod("tokenComment", 2, [](Parser& p, A a) {
        return Enums::of(live(p).lex_.tokenComment(Std::string(a[0]), Std::toInt(a[1])));
    });
    // This and tokenString work on the argument alone; the parser they are called on plays no
    // part.
    b.rawMethod("constString", 1, [](Parser&, A a) { return Value(Enums::constText(a[0])); });
    b.rawMethod("tokenString", 1, [](Parser&, A a) { return Value(Enums::tokenText(a[0])); });
}

// The static local makes the class on the first call and returns the same reference afterwards.
// C++ lets one thread run the initializer while others wait, and if it throws, the next call tries
// again.
const dyn::Class& ParserReflection::parser() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        Enums::registerAll();
        dyn::ClassBuilder<Parser> b("rmscript.Parser");
        b.constructor<>();
        lexerState(b);
        entries(b);
        // Node ids are counted on from this value. Setting it back makes later nodes repeat ids
        // already given out, while the interpreter's resumption caches need them distinct, so it
        // should only move forward while earlier trees are in use.
        b.field(
            "global_id", [](Parser& p) { return p.globalId_; },
            [](Parser& p, const Value& v) { p.globalId_ = bounded(v); });
        grammar(b);
        scanning(b);
        return b.build();
    }();
    return cls;
}

} // namespace rmscript
