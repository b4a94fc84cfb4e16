#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dyn/Reflected.h"
#include "rmscript/CType.h"
#include "rmscript/Expr.h"
#include "rmscript/Lexer.h"
#include "rmscript/ParserOperators.h"

namespace rmscript {

// Parses script text into an immutable expression tree. Node ids come from a
// counter that lives as long as the parser, so every node one parser ever makes has
// a different id: the interpreter's resumption caches rely on it.
class Parser : public dyn::Reflected {
public:
    // Deeper nesting than this (brackets, operator chains, blocks) is refused with an
    // ETooDeep error instead of exhausting the C++ stack.
    static constexpr int kMaxDepth = 400;
    // Trees put together by name (mk, makeBinop, ...) may be this tall at most; parsed
    // ones stay far below it.
    static constexpr int kMaxHeight = 1000;

    Parser();

    bool allowJSON = false;
    bool allowTypes = false;

    ExprPtr parseString(std::string_view text);

    int line() const { return lex_.line; }
    int globalId() const { return globalId_; }
    Lexer& lexer() { return lex_; }

    std::string toString() const override { return "Parser"; }
    static bool isBlock(const Expr* e);
    static const dyn::Class& reflection();

private:
    friend class ParserReflection;
    using Node = std::shared_ptr<Expr>;
    static constexpr int kDefault = -0x7fffffff;
    struct DepthGuard {
        explicit DepthGuard(Parser& p);
        ~DepthGuard() { --p.depth_; }
        Parser& p;
    };

    ExprPtr parse(std::string_view text);
    Token token() { return lex_.read(); }
    void push(Token&& t) { lex_.push(std::move(t)); }
    void push(const Token& t) { lex_.push(t); }
    [[noreturn]] void unexpected(const Token& t);
    [[noreturn]] void tooDeep();
    void ensure(Token::Kind k);
    std::string readName();
    Node mk(ExprKind k, int pmin = kDefault, int pmax = kDefault);

    ExprPtr parseFullExpr();
    ExprPtr parseExpr();
    ExprPtr parseExprNext(ExprPtr e1);
    ExprPtr parseBraces(int p1);
    ExprPtr parseBlock(int p1);
    ExprPtr parseObject(int p1);
    ExprPtr parseBracket(int p1);
    ExprPtr comprehension(int p1, const ExprPtr& loop);
    std::vector<ExprPtr> parseExprList(const Token& close);
    ExprPtr makeBinop(std::string_view op, ExprPtr e1, ExprPtr e);
    ExprPtr makeBinop(std::string_view op, const ParserOperators::Info& info, ExprPtr e1,
                      ExprPtr e);
    ExprPtr makeUnop(std::string_view op, ExprPtr e);
    ExprPtr mapCompr(const std::string& tmp, const ExprPtr& e);
    static bool priorityLE(const ParserOperators::Info& a, const ParserOperators::Info& b);

    ExprPtr parseStructure(std::string_view word);
    ExprPtr parseIf(int p1);
    ExprPtr parseVar(int p1);
    ExprPtr parseFor(int p1);
    ExprPtr parseFunction(int p1);
    ExprPtr parseReturn(int p1);
    ExprPtr parseNew(int p1);
    ExprPtr parseSwitch(int p1);
    ExprPtr parseCaseBody();

    CTypePtr parseType();
    CTypePtr parseTypeNext(CTypePtr t);

    // Written by name only: ops_ follows every write.
    std::unordered_map<std::string, int> opPriority;
    std::unordered_map<std::string, bool> opRightAssoc;
    std::unordered_map<std::string, bool> unops;
    ParserOperators ops_;
    void operatorsChanged() { ops_.rebuild(opPriority, opRightAssoc, unops); }

    Lexer lex_;
    int uid_ = 0;
    int globalId_ = 0;
    int depth_ = 0;
};

} // namespace rmscript
