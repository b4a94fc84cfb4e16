/*
 * Builds the syntax tree of a script by recursive descent over the lexer's tokens. parse reads
 * statements; parseExpr reads an operand and parseExprNext extends it with calls, fields, indexes
 * and operators. The right side of an operator is parsed whole, and makeBinop and makeUnop then
 * regroup the tree to fit the priorities. Lookahead takes a token and pushes it back; pushed
 * tokens come out last in, first out, so several must be pushed in reverse. Errors go through
 * lex_.error, which the code counts on not returning.
 */
#include "rmscript/Parser.h"

#include "rmscript/EnumReader.h"
#include "rmscript/NodeAllocator.h"
#include "rmscript/Ops.h"
#include "rmscript/ParserReflection.h"
#include "rmscript/Symbols.h"

namespace rmscript {

namespace {
// Rows run from the tightest binding (0) to the loosest (9), so a * b % c groups as a * (b % c),
// and | binds tighter than ==. Unused places in a row are null and end the constructor's scan; the
// last row fills all 12, so a longer one needs the width raised.
constexpr const char* kPriorities[10][12] = {
    {"%"},           {"*", "/"},
    {"+", "-"},      {"<<", ">>", ">>>"},
    {"|", "&", "^"}, {"==", "!=", ">", "<", ">=", "<="},
    {"..."},         {"&&"},
    {"||"},          {"=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", ">>>=", "|=", "&=", "^="},
};
} // namespace

Parser::Parser() {
    for (int i = 0; i < 10; ++i) {
        for (const char* op : kPriorities[i]) {
            if (!op) break;
            opPriority[op] = i;
            // Only the assignments group from the right: a = b = c is a = (b = c).
            if (i == 9) opRightAssoc[op] = true;
        }
    }
    for (const char* op : {"!", "++", "--", "-", "~"})
        unops[op] = std::string_view(op) == "++" || std::string_view(op) == "--";
    operatorsChanged();
}

Parser::DepthGuard::DepthGuard(Parser& parser) : p(parser) {
    if (++p.depth_ > kMaxDepth) {
        // A constructor that throws gets no destructor call, so the level is given back here,
        // before the error.
        --p.depth_;
        p.tooDeep();
    }
}

void Parser::tooDeep() {
    lex_.error(ErrorDef::of(ErrorKind::TooDeep, "script nested too deeply"), lex_.tokenMin,
               lex_.tokenMax);
}

// Starts the line count and the numbers of the temporary names afresh. parse on its own leaves
// uid_ running, so the temporaries of successive texts stay distinct.
ExprPtr Parser::parseString(std::string_view text) {
    lex_.line = 1;
    uid_ = 0;
    return parse(text);
}

ExprPtr Parser::parse(std::string_view text) {
    lex_.allowJSON = allowJSON;
    lex_.begin(text);
    depth_ = 0;
    std::vector<ExprPtr> stmts;
    for (;;) {
        Token t = token();
        if (t.is(Token::TEof)) break;
        push(std::move(t));
        stmts.push_back(parseFullExpr());
    }
    // A lone statement is returned bare; an empty text gives an EBlock with an empty list, not
    // null.
    if (stmts.size() == 1) return stmts[0];
    Node b = mk(ExprKind::EBlock, 0);
    b->list = std::move(stmts);
    return b;
}

void Parser::unexpected(const Token& t) {
    lex_.error(ErrorDef::of(ErrorKind::Unexpected, t.toString()), lex_.tokenMin, lex_.tokenMax);
}

void Parser::ensure(Token::Kind k) {
    Token t = token();
    if (!t.is(k)) unexpected(t);
}

// Keywords reach the parser as plain TId tokens, so they pass here too: a.for reads as a field
// named "for".
std::string Parser::readName() {
    Token t = token();
    if (!t.is(Token::TId)) unexpected(t);
    return t.takeText();
}

// A position left at kDefault comes from the lexer's current token, so a node made right after its
// closing token spans it. Ids come from globalId_, which neither parse nor parseString resets.
Parser::Node Parser::mk(ExprKind k, int pmin, int pmax) {
    Node n = std::allocate_shared<Expr>(NodeAllocator<Expr>());
    n->kind = k;
    n->pmin = pmin == kDefault ? lex_.tokenMin : pmin;
    n->pmax = pmax == kDefault ? lex_.tokenMax : pmax;
    n->id = ++globalId_;
    return n;
}

// A statement ends with a semicolon or the end of the text; only one that closes with a block may
// go without. So { x; } parses, while { x } is an error at the brace.
ExprPtr Parser::parseFullExpr() {
    ExprPtr e = parseExpr();
    Token t = token();
    if (t.is(Token::TSemicolon) || t.is(Token::TEof)) return e;
    if (!isBlock(e.get())) unexpected(t);
    push(std::move(t));
    return e;
}

// Follows the part that ends the expression: var f = function() { ... } asks the value, then the
// function's body, and reaches an EBlock. An if is judged by its else branch when it has one.
// EParent gives false, so ({ ... }) needs its semicolon.
bool Parser::isBlock(const Expr* e) {
    switch (e->kind) {
    case ExprKind::EBlock:
    case ExprKind::EObject:
    case ExprKind::ESwitch: return true;
    case ExprKind::EVar: return e->a && isBlock(e->a.get());
    case ExprKind::EBinop: return isBlock(e->b.get());
    case ExprKind::EUnop: return !e->prefix && isBlock(e->a.get());
    case ExprKind::EIf: return isBlock(e->c3 ? e->c3.get() : e->b.get());
    case ExprKind::EWhile:
    case ExprKind::EFor: return isBlock(e->b.get());
    case ExprKind::EFunction: return isBlock(e->a.get());
    case ExprKind::EReturn: return e->a && isBlock(e->a.get());
    case ExprKind::ETrySteps: return isBlock(e->a.get());
    default: return false;
    }
}

ExprPtr Parser::parseExpr() {
    DepthGuard guard(*this);
    Token t = token();
    int p1 = lex_.tokenMin;
    switch (t.kind) {
    case Token::TId: {
        ExprPtr e = parseStructure(t.text());
        if (!e) {
            Node id = mk(ExprKind::EIdent);
            id->sym = Symbols::intern(t.text());
            id->name.assign(t.text());
            e = std::move(id);
        }
        // A keyword's structure is extended like any operand, so function(x) { return x; }(3)
        // calls the function.
        return parseExprNext(std::move(e));
    }
    case Token::TConst: {
        Node c = mk(ExprKind::EConst);
        c->c = t.takeConstant();
        c->value = EnumReader::constValue(c->c);
        return parseExprNext(std::move(c));
    }
    case Token::TPOpen: {
        ExprPtr inner = parseExpr();
        ensure(Token::TPClose);
        // The parentheses stay in the tree as a node, which keeps makeBinop and makeUnop from
        // regrouping what is inside.
        Node p = mk(ExprKind::EParent, p1);
        p->a = inner;
        return parseExprNext(std::move(p));
    }
    case Token::TBrOpen: return parseBraces(p1);
    case Token::TOp:
        // All that follows is parsed first; makeUnop then moves the operator down to the operand
        // it belongs to.
        if (ops_.of(t.text()).unop) return makeUnop(t.text(), parseExpr());
        unexpected(t);
    case Token::TBkOpen: return parseBracket(p1);
    default: unexpected(t);
    }
}

// Tells an object from a block by two tokens: {} and { a: ... } are objects, anything else is a
// block. Under allowJSON a quoted key counts as well.
ExprPtr Parser::parseBraces(int p1) {
    Token t = token();
    if (t.is(Token::TBrClose)) return parseExprNext(mk(ExprKind::EObject, p1));
    bool key =
        t.is(Token::TId) || (allowJSON && t.is(Token::TConst) && t.constKind() == Const::CString);
    if (key) {
        Token t2 = token();
        push(t2);
        push(std::move(t));
        if (t2.is(Token::TDoubleDot)) return parseObject(p1);
    } else {
        push(std::move(t));
    }
    return parseBlock(p1);
}

// Holds at least one statement, since parseBraces has taken {} as an object. It does not go on to
// parseExprNext, so what follows the closing brace is not read as a call or an operator on the
// block.
ExprPtr Parser::parseBlock(int p1) {
    std::vector<ExprPtr> stmts;
    for (;;) {
        stmts.push_back(parseFullExpr());
        Token t = token();
        if (t.is(Token::TBrClose)) break;
        push(std::move(t));
    }
    Node b = mk(ExprKind::EBlock, p1);
    b->list = std::move(stmts);
    return b;
}

ExprPtr Parser::parseObject(int p1) {
    std::vector<ExprField> fields;
    for (;;) {
        Token t = token();
        std::string name;
        if (t.is(Token::TBrClose)) break;
        if (t.is(Token::TId)) {
            name = t.takeText();
        } else if (t.is(Token::TConst) && allowJSON && t.constKind() == Const::CString) {
            name = t.takeText();
        } else {
            unexpected(t);
        }
        ensure(Token::TDoubleDot);
        int sym = Symbols::intern(name);
        fields.push_back({std::move(name), sym, parseExpr()});
        t = token();
        if (t.is(Token::TBrClose)) break;
        if (!t.is(Token::TComma)) unexpected(t);
    }
    Node o = mk(ExprKind::EObject, p1);
    o->fields = std::move(fields);
    return parseExprNext(std::move(o));
}

ExprPtr Parser::parseBracket(int p1) {
    std::vector<ExprPtr> elems;
    Token t = token();
    while (!t.is(Token::TBkClose)) {
        push(std::move(t));
        elems.push_back(parseExpr());
        t = token();
        if (t.is(Token::TComma)) t = token();
    }
    // Only a loop standing alone makes a comprehension: [for (x in a) x, b] has two elements and
    // stays an array.
    if (elems.size() == 1 &&
        (elems[0]->kind == ExprKind::EFor || elems[0]->kind == ExprKind::EWhile))
        return parseExprNext(comprehension(p1, elems[0]));
    Node a = mk(ExprKind::EArrayDecl, p1);
    a->list = std::move(elems);
    return parseExprNext(std::move(a));
}

// [for (...) e] becomes { var __a_N = []; for (...) __a_N.push(e); __a_N }.
ExprPtr Parser::comprehension(int p1, const ExprPtr& loop) {
    // The loop is already parsed, so inner comprehensions have taken their numbers: from uid_ 0,
    // in [for (i in a) [for (j in b) j]] the inner list is __a_0 and the outer __a_1. Distinct
    // names keep their pushes apart.
    std::string tmp = "__a_" + std::to_string(uid_++);
    int sym = Symbols::intern(tmp);
    Node decl = mk(ExprKind::EArrayDecl, p1);
    Node var = mk(ExprKind::EVar, p1);
    var->name = tmp;
    var->sym = sym;
    var->a = decl;
    ExprPtr body = mapCompr(tmp, loop);
    Node id = mk(ExprKind::EIdent, p1);
    id->name = tmp;
    id->sym = sym;
    Node block = mk(ExprKind::EBlock, p1);
    block->list = {var, body, id};
    return block;
}

// Goes down through loops, parentheses, ifs without else and blocks of one statement, and wraps
// what it finds at the bottom in a push. [for (x in a) if (x > 1) x * 2] thus pushes only for the
// elements that pass. An if with an else, or a longer block, is pushed as one value.
ExprPtr Parser::mapCompr(const std::string& tmp, const ExprPtr& e) {
    ExprPtr inner;
    switch (e->kind) {
    case ExprKind::EFor:
    case ExprKind::EWhile: inner = e->b; break;
    case ExprKind::EIf:
        if (!e->c3) inner = e->b;
        break;
    case ExprKind::EBlock:
        if (e->list.size() == 1) inner = e->list[0];
        break;
    case ExprKind::EParent: inner = e->a; break;
    default: break;
    }
    if (!inner) {
        Node id = mk(ExprKind::EIdent, e->pmin, e->pmax);
        id->name = tmp;
        id->sym = Symbols::intern(tmp);
        Node field = mk(ExprKind::EField, e->pmin, e->pmax);
        field->a = id;
        field->name = "push";
        field->sym = Symbols::intern("push");
        Node call = mk(ExprKind::ECall, e->pmin, e->pmax);
        call->a = field;
        call->list = {e};
        return call;
    }
    ExprPtr mapped = mapCompr(tmp, inner);
    Node n = mk(e->kind, e->pmin, e->pmax);
    *n = *e;
    // The copy brought e's id along; globalId_ is still the one mk gave n, as no node was made in
    // between.
    n->id = globalId_;
    if (e->kind == ExprKind::EBlock)
        n->list = {mapped};
    else if (e->kind == ExprKind::EParent)
        n->a = mapped;
    else
        n->b = mapped;
    return n;
}

// Reads up to and including close, the opening token being taken already. The list may be empty,
// but a comma must be followed by an expression: f(a,) is an error.
std::vector<ExprPtr> Parser::parseExprList(const Token& close) {
    std::vector<ExprPtr> list;
    Token t = token();
    if (t == close) return list;
    push(std::move(t));
    for (;;) {
        list.push_back(parseExpr());
        t = token();
        if (t.is(Token::TComma)) continue;
        if (t == close) break;
        unexpected(t);
    }
    return list;
}

// Each suffix is taken by a further call made while this one still runs, so a chain such as
// a.b.c.d counts against the depth limit link by link.
ExprPtr Parser::parseExprNext(ExprPtr e1) {
    DepthGuard guard(*this);
    Token t = token();
    switch (t.kind) {
    case Token::TOp: {
        ParserOperators::Info u = ops_.of(t.text());
        if (u.unop && u.postfix) {
            // After a block or a parenthesis ++ and -- are no suffix: the token goes back, and
            // after a block it may begin the next statement as a prefix.
            if (isBlock(e1.get()) || e1->kind == ExprKind::EParent) {
                push(std::move(t));
                return e1;
            }
            Node n = mk(ExprKind::EUnop, e1->pmin);
            n->name = t.takeText();
            n->op = static_cast<uint8_t>(unopCode(n->name));
            n->a = e1;
            return parseExprNext(std::move(n));
        }
        ExprPtr rhs = parseExpr();
        return makeBinop(t.text(), u, std::move(e1), std::move(rhs));
    }
    case Token::TDot: {
        std::string f = readName();
        Node n = mk(ExprKind::EField, e1->pmin);
        n->sym = Symbols::intern(f);
        n->name = std::move(f);
        n->a = e1;
        return parseExprNext(std::move(n));
    }
    case Token::TPOpen: {
        std::vector<ExprPtr> args = parseExprList(Token::of(Token::TPClose));
        Node n = mk(ExprKind::ECall, e1->pmin);
        n->a = e1;
        n->list = std::move(args);
        return parseExprNext(std::move(n));
    }
    case Token::TBkOpen: {
        ExprPtr index = parseExpr();
        ensure(Token::TBkClose);
        Node n = mk(ExprKind::EArray, e1->pmin);
        n->a = e1;
        n->b = index;
        return parseExprNext(std::move(n));
    }
    case Token::TQuestion: {
        ExprPtr e2 = parseExpr();
        ensure(Token::TDoubleDot);
        ExprPtr e3 = parseExpr();
        // No parseExprNext follows, as e3 has already taken the rest. e1 is only the nearest
        // operand: for a + b ? c : d, makeBinop later brings a + into the condition.
        Node n = mk(ExprKind::ETernary, e1->pmin, e3->pmax);
        n->a = e1;
        n->b = e2;
        n->c3 = e3;
        return n;
    }
    default: push(std::move(t)); return e1;
    }
}

// True when a binds at least as tightly as b, lower numbers being tighter. Two operators without a
// priority count as equal; when only one has a priority, the grouping stays as parsed.
bool Parser::priorityLE(const ParserOperators::Info& a, const ParserOperators::Info& b) {
    if (a.hasPriority && b.hasPriority) return a.priority <= b.priority;
    return !a.hasPriority && !b.hasPriority;
}

ExprPtr Parser::makeBinop(std::string_view op, ExprPtr e1, ExprPtr e) {
    return makeBinop(op, ops_.of(op), std::move(e1), std::move(e));
}

// info is what the tables say of op, looked up once for the whole rotation.
ExprPtr Parser::makeBinop(std::string_view op, const ParserOperators::Info& info, ExprPtr e1,
                          ExprPtr e) {
    DepthGuard guard(*this);
    auto binop = [&](std::string_view o, BinOp code, ExprPtr l, ExprPtr r) {
        Node n = mk(ExprKind::EBinop, l->pmin, r->pmax);
        n->name.assign(o.data(), o.size());
        n->op = static_cast<uint8_t>(code);
        n->a = std::move(l);
        n->b = std::move(r);
        return n;
    };
    if (e->kind == ExprKind::EBinop) {
        // When op binds at least as tightly as the right side's operator, it moves down that
        // side's left edge: a * b + c arrives as a and b + c and becomes (a * b) + c, and a - b -
        // c becomes (a - b) - c. For a + b * c, 2 <= 1 fails and the right side stays whole.
        ParserOperators::Info right = ops_.of(e->name);
        if (priorityLE(info, right) && !info.rightAssoc)
            return binop(e->name, right.code, makeBinop(op, info, std::move(e1), e->a), e->b);
        return binop(op, info.code, std::move(e1), std::move(e));
    }
    // Operators bind tighter than ?:, except the assignments: a + b ? c : d tests a + b, while x =
    // b ? c : d assigns the whole choice.
    if (e->kind == ExprKind::ETernary && !info.rightAssoc) {
        // e1 is copied, not moved, because its pmin is read below.
        ExprPtr cond = makeBinop(op, info, e1, e->a);
        Node n = mk(ExprKind::ETernary, e1->pmin, e->pmax);
        n->a = cond;
        n->b = e->b;
        n->c3 = e->c3;
        return n;
    }
    return binop(op, info.code, std::move(e1), std::move(e));
}

// Goes down the left edge to the first operand: -a + b becomes (-a) + b, and !a ? b : c becomes
// (!a) ? b : c. Fields, calls and indexes are not passed through, so -a.b negates a.b.
ExprPtr Parser::makeUnop(std::string_view op, ExprPtr e) {
    DepthGuard guard(*this);
    if (e->kind == ExprKind::EBinop || e->kind == ExprKind::ETernary) {
        ExprPtr left = makeUnop(op, e->a);
        Node n = mk(e->kind, e->a->pmin, e->kind == ExprKind::EBinop ? e->b->pmax : e->c3->pmax);
        // Saved because the copy below overwrites it with e's id.
        int id = n->id;
        *n = *e;
        n->id = id;
        n->pmin = e->a->pmin;
        n->a = left;
        return n;
    }
    Node n = mk(ExprKind::EUnop, e->pmin, e->pmax);
    n->name = op;
    n->op = static_cast<uint8_t>(unopCode(op));
    n->prefix = true;
    n->a = e;
    return n;
}

namespace {

// in, case and default have no entry: parseFor and parseSwitch look for them as names in their own
// places.
enum class Keyword {
    None,
    If,
    Var,
    While,
    For,
    Break,
    Continue,
    Else,
    Function,
    Return,
    New,
    TrySteps,
    Switch
};

// Told apart by length first: most names are no keyword after one comparison at most.
Keyword keyword(std::string_view w) {
    switch (w.size()) {
    case 2: return w == "if" ? Keyword::If : Keyword::None;
    case 3:
        return w == "var"   ? Keyword::Var
               : w == "for" ? Keyword::For
               : w == "new" ? Keyword::New
                            : Keyword::None;
    case 4: return w == "else" ? Keyword::Else : Keyword::None;
    case 5: return w == "while" ? Keyword::While : w == "break" ? Keyword::Break : Keyword::None;
    case 6:
        return w == "return" ? Keyword::Return : w == "switch" ? Keyword::Switch : Keyword::None;
    case 8:
        return w == "continue"   ? Keyword::Continue
               : w == "function" ? Keyword::Function
               : w == "trysteps" ? Keyword::TrySteps
                                 : Keyword::None;
    default: return Keyword::None;
    }
}

} // namespace

// Keywords are recognised wherever an operand starts; null for any other word.
ExprPtr Parser::parseStructure(std::string_view word) {
    int p1 = lex_.tokenMin;
    switch (keyword(word)) {
    case Keyword::If: return parseIf(p1);
    case Keyword::Var: return parseVar(p1);
    case Keyword::While: {
        // No parentheses are demanded here, unlike in parseIf; those written become an EParent in
        // the condition.
        ExprPtr cond = parseExpr();
        ExprPtr body = parseExpr();
        Node n = mk(ExprKind::EWhile, p1, body->pmax);
        n->a = cond;
        n->b = body;
        return n;
    }
    case Keyword::For: return parseFor(p1);
    case Keyword::Break: return mk(ExprKind::EBreak);
    case Keyword::Continue: return mk(ExprKind::EContinue);
    case Keyword::Else: unexpected(Token::id("else"));
    case Keyword::Function: return parseFunction(p1);
    case Keyword::Return: return parseReturn(p1);
    case Keyword::New: return parseNew(p1);
    case Keyword::TrySteps: {
        ExprPtr e = parseExpr();
        Node n = mk(ExprKind::ETrySteps, p1, e->pmax);
        n->a = e;
        return n;
    }
    case Keyword::Switch: return parseSwitch(p1);
    case Keyword::None: break;
    }
    return nullptr;
}

ExprPtr Parser::parseIf(int p1) {
    ensure(Token::TPOpen);
    ExprPtr cond = parseExpr();
    ensure(Token::TPClose);
    // Inner ifs are read whole within the branch, so an else goes to the nearest if.
    ExprPtr then = parseExpr();
    Token t = token();
    // if (a) b; else c is allowed, so a semicolon is passed over to look for the else.
    bool semicolon = t.is(Token::TSemicolon);
    if (semicolon) t = token();
    ExprPtr other;
    if (t.isId("else")) {
        other = parseExpr();
    } else {
        push(std::move(t));
        // Pushed last to come out first, so the semicolon still ends the statement before t is
        // read.
        if (semicolon) push(Token::of(Token::TSemicolon));
    }
    Node n = mk(ExprKind::EIf, p1, other ? other->pmax : kDefault);
    n->a = cond;
    n->b = then;
    n->c3 = other;
    return n;
}

ExprPtr Parser::parseVar(int p1) {
    std::string name = readName();
    Token t = token();
    CTypePtr type;
    if (t.is(Token::TDoubleDot) && allowTypes) {
        type = parseType();
        t = token();
    }
    ExprPtr value;
    if (t.isOp("="))
        value = parseExpr();
    else
        push(std::move(t));
    Node n = mk(ExprKind::EVar, p1, value ? value->pmax : kDefault);
    n->sym = Symbols::intern(name);
    n->name = std::move(name);
    n->type = type;
    n->a = value;
    return n;
}

ExprPtr Parser::parseFor(int p1) {
    ensure(Token::TPOpen);
    std::string name = readName();
    Token t = token();
    if (!t.isId("in")) unexpected(t);
    ExprPtr iter = parseExpr();
    ensure(Token::TPClose);
    ExprPtr body = parseExpr();
    Node n = mk(ExprKind::EFor, p1, body->pmax);
    n->sym = Symbols::intern(name);
    n->name = std::move(name);
    n->a = iter;
    n->b = body;
    return n;
}

ExprPtr Parser::parseFunction(int p1) {
    Token t = token();
    std::string name;
    bool named = t.is(Token::TId);
    if (named)
        name = t.takeText();
    else
        push(std::move(t));
    ensure(Token::TPOpen);
    std::vector<ExprArg> args;
    t = token();
    while (!t.is(Token::TPClose)) {
        ExprArg arg;
        if (t.is(Token::TQuestion)) {
            arg.opt = true;
            t = token();
        }
        if (!t.is(Token::TId)) unexpected(t);
        arg.name = t.takeText();
        arg.sym = Symbols::intern(arg.name);
        t = token();
        if (t.is(Token::TDoubleDot) && allowTypes) {
            arg.t = parseType();
            t = token();
        }
        args.push_back(std::move(arg));
        if (t.is(Token::TComma)) {
            t = token();
            // A comma promises another argument, so function(a,) is refused.
            if (t.is(Token::TPClose)) unexpected(t);
        } else if (!t.is(Token::TPClose)) {
            unexpected(t);
        }
    }
    CTypePtr ret;
    if (allowTypes) {
        t = token();
        if (t.is(Token::TDoubleDot))
            ret = parseType();
        else
            push(std::move(t));
    }
    ExprPtr body = parseExpr();
    Node n = mk(ExprKind::EFunction, p1, body->pmax);
    n->args = std::move(args);
    n->a = body;
    // Tells a nameless function, whose name is empty and whose sym is left unset below.
    n->hasName = named;
    if (named) n->sym = Symbols::intern(name);
    n->name = std::move(name);
    n->type = ret;
    return n;
}

ExprPtr Parser::parseReturn(int p1) {
    Token t = token();
    // The token is only looked at, so a semicolon stays to end the statement. Nothing else makes a
    // bare return: before a closing brace or the end of the text, parseExpr reports an error.
    push(t);
    ExprPtr value;
    if (!t.is(Token::TSemicolon)) value = parseExpr();
    Node n = mk(ExprKind::EReturn, p1, value ? value->pmax : kDefault);
    n->a = value;
    return n;
}

// new a.b.C(1) gives one node named "a.b.C", the whole path interned as a single symbol. The
// parentheses are required even without arguments.
ExprPtr Parser::parseNew(int p1) {
    std::string path = readName();
    for (;;) {
        Token t = token();
        if (t.is(Token::TPOpen)) break;
        if (!t.is(Token::TDot)) unexpected(t);
        path += '.';
        path += readName();
    }
    std::vector<ExprPtr> args = parseExprList(Token::of(Token::TPClose));
    Node n = mk(ExprKind::ENew, p1);
    n->sym = Symbols::intern(path);
    n->name = std::move(path);
    n->list = std::move(args);
    return n;
}

// In case 1: case 2: x; the first case gets an empty block of its own, while case 1, 2: x; gives
// both values one body.
ExprPtr Parser::parseSwitch(int p1) {
    ExprPtr subject = parseExpr();
    ensure(Token::TBrOpen);
    std::vector<ExprCase> cases;
    ExprPtr def;
    bool hasDefault = false;
    for (;;) {
        Token t = token();
        if (t.isId("case")) {
            ExprCase c;
            for (;;) {
                c.values.push_back(parseExpr());
                t = token();
                if (t.is(Token::TDoubleDot)) break;
                if (!t.is(Token::TComma)) unexpected(t);
            }
            c.expr = parseCaseBody();
            cases.push_back(std::move(c));
        } else if (t.isId("default")) {
            // default may stand anywhere among the cases, but only once.
            if (hasDefault) unexpected(t);
            hasDefault = true;
            ensure(Token::TDoubleDot);
            def = parseCaseBody();
        } else if (t.is(Token::TBrClose)) {
            break;
        } else {
            unexpected(t);
        }
    }
    Node n = mk(ExprKind::ESwitch, p1);
    n->a = subject;
    n->cases = std::move(cases);
    n->c3 = def;
    return n;
}

ExprPtr Parser::parseCaseBody() {
    std::vector<ExprPtr> stmts;
    // Start of the token that ends the body; the block made for an empty body is placed there.
    int next;
    for (;;) {
        Token t = token();
        next = lex_.tokenMin;
        push(t);
        if (t.isId("case") || t.isId("default") || t.is(Token::TBrClose)) break;
        stmts.push_back(parseFullExpr());
    }
    if (stmts.size() == 1) return stmts[0];
    Node b = stmts.empty() ? mk(ExprKind::EBlock, next, next)
                           : mk(ExprKind::EBlock, stmts.front()->pmin, stmts.back()->pmax);
    b->list = std::move(stmts);
    return b;
}

CTypePtr Parser::parseType() {
    DepthGuard guard(*this);
    Token t = token();
    auto type = std::make_shared<CType>();
    if (t.is(Token::TId)) {
        type->kind = CType::CTPath;
        type->path.push_back(t.takeText());
        t = token();
        while (t.is(Token::TDot)) {
            type->path.push_back(readName());
            t = token();
        }
        if (t.isOp("<")) {
            type->hasParams = true;
            for (;;) {
                type->params.push_back(parseType());
                t = token();
                if (t.isOp(">")) break;
                if (!t.is(Token::TComma)) unexpected(t);
            }
        } else {
            push(std::move(t));
        }
    } else if (t.is(Token::TPOpen)) {
        type->kind = CType::CTParent;
        // Parentheses keep a node of their own, by which parseTypeNext tells A -> (B -> C) from A
        // -> B -> C.
        type->ret = parseType();
        ensure(Token::TPClose);
    } else if (t.is(Token::TBrOpen)) {
        type->kind = CType::CTAnon;
        for (;;) {
            t = token();
            // Reached at once for {} and after a trailing comma.
            if (t.is(Token::TBrClose)) break;
            if (!t.is(Token::TId)) unexpected(t);
            std::string name = t.takeText();
            ensure(Token::TDoubleDot);
            type->fields.push_back({std::move(name), parseType()});
            t = token();
            if (t.is(Token::TBrClose)) break;
            if (!t.is(Token::TComma)) unexpected(t);
        }
    } else {
        unexpected(t);
    }
    return parseTypeNext(type);
}

// The right side is parsed first, so A -> B -> C finds B -> C as a function type and puts A before
// B: parameters A and B, result C. For A -> (B -> C) the right side is a CTParent, and A stays the
// only parameter.
CTypePtr Parser::parseTypeNext(CTypePtr t) {
    Token tok = token();
    if (!tok.isOp("->")) {
        push(std::move(tok));
        return t;
    }
    CTypePtr result = parseType();
    auto fn = std::make_shared<CType>();
    fn->kind = CType::CTFun;
    if (result->kind == CType::CTFun) {
        *fn = *result;
        fn->params.insert(fn->params.begin(), t);
    } else {
        fn->params = {t};
        fn->ret = result;
    }
    return fn;
}

const dyn::Class& Parser::reflection() { return ParserReflection::parser(); }

} // namespace rmscript
