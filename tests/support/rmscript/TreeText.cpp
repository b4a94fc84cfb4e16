/*
 * Turns an expression tree into one line of text by walking it recursively, so that two trees can
 * be compared as strings. treeText picks the layout by node kind, while list and opt call back
 * into it for runs of children and for a child that may be absent. The tree is only read.
 */
#include "support/rmscript/TreeText.h"

#include "kit/sys/StringFalsePositive.h"

namespace rmscript::test {

namespace {
// An empty head gives "( a b)", whose first character the call and new cases cut off to append the
// items and closing bracket to their own text.
std::string list(const char* head, const std::vector<ExprPtr>& items) {
    std::string s = std::string("(") + head;
    for (auto& i : items) (s += ' ') += treeText(i.get());
    return s + ")";
}
std::string opt(const ExprPtr& e) { return e ? treeText(e.get()) : "null"; }
} // namespace

// Precondition: e is not null. Children that may be missing go through opt, the others are
// dereferenced unchecked.
std::string treeText(const Expr* e) {
    switch (e->kind) {
    case ExprKind::EConst:
        // The quotes keep the string "1" apart from the number 1.
        return e->c.kind == Const::CString ? "\"" + e->c.s + "\"" : e->c.toString();
    case ExprKind::EIdent: return e->name;
    case ExprKind::EVar: return "(var " + e->name + " " + opt(e->a) + ")";
    case ExprKind::EParent: return "(paren " + treeText(e->a.get()) + ")";
    case ExprKind::EBlock: return list("block", e->list);
    case ExprKind::EField: return "(. " + treeText(e->a.get()) + " " + e->name + ")";
    case ExprKind::EBinop:
        return "(" + e->name + " " + treeText(e->a.get()) + " " + treeText(e->b.get()) + ")";
    case ExprKind::EUnop:
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        return "(" + std::string(e->prefix ? "pre" : "post") + e->name + " " +
               treeText(e->a.get()) + ")";
        KIT_STRING_FALSE_POSITIVE_END
    case ExprKind::ECall: return "(call " + treeText(e->a.get()) + list("", e->list).substr(1);
    case ExprKind::EIf:
        return "(if " + treeText(e->a.get()) + " " + treeText(e->b.get()) + " " + opt(e->c3) + ")";
    case ExprKind::EWhile:
        return "(while " + treeText(e->a.get()) + " " + treeText(e->b.get()) + ")";
    case ExprKind::EFor:
        return "(for " + e->name + " " + treeText(e->a.get()) + " " + treeText(e->b.get()) + ")";
    case ExprKind::EBreak: return "break";
    case ExprKind::EContinue: return "continue";
    case ExprKind::EFunction: {
        std::string s = "(function " + (e->hasName ? e->name : std::string("_")) + " (";
        for (size_t i = 0; i < e->args.size(); ++i) {
            if (i) s += ' ';
            if (e->args[i].opt) s += '?';
            s += e->args[i].name;
            // Only the presence of a type is shown, not which one: an optional typed b reads
            // "?b:t".
            if (e->args[i].t) s += ":t";
        }
        return s + ") " + treeText(e->a.get()) + ")";
    }
    case ExprKind::EReturn: return "(return " + opt(e->a) + ")";
    case ExprKind::EArray: return "([] " + treeText(e->a.get()) + " " + treeText(e->b.get()) + ")";
    case ExprKind::EArrayDecl: return list("array", e->list);
    case ExprKind::ENew: return "(new " + e->name + list("", e->list).substr(1);
    case ExprKind::EObject: {
        std::string s = "(object";
        for (auto& f : e->fields) s += " " + f.name + ":" + treeText(f.e.get());
        return s + ")";
    }
    case ExprKind::ETernary:
        return "(? " + treeText(e->a.get()) + " " + treeText(e->b.get()) + " " +
               treeText(e->c3.get()) + ")";
    case ExprKind::ESwitch: {
        std::string s = "(switch " + treeText(e->a.get());
        // Each case adds its values, then its result: "(switch x (case 1 2)=a default=null)".
        for (auto& c : e->cases)
            ((s += ' ') += list("case", c.values) + "=") += treeText(c.expr.get());
        return s + " default=" + opt(e->c3) + ")";
    }
    case ExprKind::ETrySteps: return "(trysteps " + treeText(e->a.get()) + ")";
    }
    // Reached only by a kind that has no case above.
    return "?";
}

} // namespace rmscript::test
