#pragma once
#include <string>
#include <unordered_map>

#include "dyn/Class.h"
#include "dyn/Value.h"
#include "rmscript/Expr.h"

namespace rmscript {

class Parser;

// rmscript.Parser by name: every field and method in declaration order, so that a host
// can also drive a parse step by step (write input, then call token, parseExpr, ...).
// The mid-parse methods work on the current input from readPos on; whatever the fields
// were set to, they end in a token, a node or a parse error. input reads as a copy of
// the text; ops, idents and tokens read as copies and are written back whole.
class ParserReflection {
public:
    static const dyn::Class& parser();

private:
    template <class B>
    static void lexerState(B& b);
    template <class T, class C>
    static void writeTable(Parser& p, std::unordered_map<std::string, T> Parser::*table,
                           const dyn::Value& v, const C& convert);
    template <class B>
    static void entries(B& b);
    template <class B>
    static void grammar(B& b);
    template <class B>
    static void scanning(B& b);
    // The parser before a mid-parse step: its lexer reads with the parser's options.
    static Parser& live(Parser& p);
    // A tree put together by name, refused (ETooDeep) when it grew too tall.
    static dyn::Value grown(Parser& p, ExprPtr e);
};

} // namespace rmscript
