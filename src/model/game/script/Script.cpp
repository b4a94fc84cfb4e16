/*
 * Parses and caches script texts, sets the limits an interpreter starts with, and turns failures
 * into text for people. A report that has a source position first stores the message and range,
 * then finds the line from them, then writes the description. Errors carry byte positions while
 * the shared state holds character positions, so getCharPosition stands between the two. Each
 * report overwrites the one before, and the reference it returns points into that shared state.
 */
#include "game/script/Script.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "dyn/Value.h"
#include "elements/script/RollmireScript.h"
#include "game/data/Rules.h"
#include "game/data/Status.h"
#include "game/script/ScriptRoles.h"
#include "kit/display/Utf8.h"
#include "kit/log/Log.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace {

rmscript::Parser& parser() { return *elements::RollmireScript::parser(); }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The first description line of a script-language error.
std::string message(const rmscript::ErrorDef& e) {
    using K = rmscript::ErrorKind;
    switch (e.kind) {
    case K::Unexpected: return "Unexpected " + quoted(e.text);
    case K::InvalidAccess: return "Invalid access of " + quoted(e.text);
    case K::InvalidIterator: return "Invalid iterator " + quoted(e.text);
    case K::InvalidChar:
        return "Invalid character " +
               quoted(kit::display::Utf8::encode(static_cast<char32_t>(e.code)));
    case K::UnterminatedComment: return "Whoops, you forgot to close a comment";
    case K::UnterminatedString: return "Unterminated string";
    case K::UnknownVariable: return "Unknown variable " + quoted(e.text);
    case K::InvalidOp: return "Invalid operator " + quoted(e.text);
    case K::InvalidBreak: return quoted("break") + " is only allowed in loops";
    case K::InvalidContinue: return quoted("continue") + " is only allowed in loops";
    // Passed on unchanged, because this text may already carry the owner's name added by owned().
    case K::TooDeep: return e.text;
    }
    // A kind without a case above is described by its bare tag.
    return e.tag();
}

std::string exprtext(const rmscript::Interp* interp) {
    // The word "null" stands in when there is no interpreter or it is on no expression.
    if (interp == nullptr || interp->curExpr() == nullptr) return "null";
    return rmscript::ExprRecord(interp->curExpr()->shared_from_this()).toString();
}

} // namespace

void Script::init() { state().error.reset(); }

void Script::guard(rmscript::Interp& interp) {
    interp.setBudget(kStepBudget);
    interp.setMakeable({"elements.Dice", "elements.Equipment", "elements.StatusEffect"});
}

// Works on a copy of the definition and keeps the range, so a report still points at the same
// place. With owner "card X", the text "T" becomes "T (card X)".
rmscript::Error Script::owned(const rmscript::Error& e, const std::string& owner) {
    if (owner.empty() || e.def().kind != rmscript::ErrorKind::TooDeep) return e;
    rmscript::ErrorDef def = e.def();
    def.text += " (" + owner + ")";
    return rmscript::Error(std::move(def), e.pmin(), e.pmax());
}

// The whole text is the key, so equal scripts share one parsed program. A parse error leaves
// before the emplace, so a broken text is never cached and is parsed again on each call.
rmscript::ExprPtr Script::program(const std::string& script) {
    auto& programs = state().programs;
    if (auto found = programs.find(script); found != programs.end()) return found->second;
    rmscript::ExprPtr parsed = parser().parseString(script);
    programs.emplace(script, parsed);
    return parsed;
}

// A text that parses also ends up in the program cache.
std::string Script::syntaxerror(const std::string& script) {
    try {
        program(script);
        return "";
    } catch (const rmscript::Error& e) {
        const int at = getCharPosition(script, e.pmin());
        const std::vector<char32_t> text = kit::display::Utf8::decode(script);
        int line = 1, column = 1;
        for (int i = 0; i < at && i < static_cast<int>(text.size()); ++i) {
            column = text[static_cast<std::size_t>(i)] == U'\n' ? 1 : column + 1;
            line += text[static_cast<std::size_t>(i)] == U'\n';
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
               message(e.def());
    }
}

std::string Script::numberliteral(double n) {
    if (!std::isfinite(n)) return "0";
    // The script language reads no exponents: fixed notation, shortest that reads back.
    char buffer[400];
    // The buffer holds any finite double in fixed notation: the largest has 309 digits, and the
    // tiniest need a little over 320 characters. The sign is left out here and added below.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(n), std::chars_format::fixed).ptr;
    const std::string digits(buffer, end);
    // Brackets keep the minus from running into an operator before it: -2.5 becomes (-2.5).
    // Negative zero is not below 0 and comes out as plain 0.
    return n < 0 ? "(-" + digits + ")" : digits;
}

// Counts the characters before the byte position. If the script starts with a two-byte letter,
// byte 2 is character 1, while byte 1 lies inside the letter and gives the last character. An
// empty script gives -1.
int Script::getCharPosition(const std::string& script, int position) {
    const int last = static_cast<int>(kit::display::Utf8::length(script)) - 1;
    const auto bytes = static_cast<std::size_t>(position);
    // A position past the end or inside a character does not decode.
    if (position < 0 || bytes > script.size()) return last;
    // UTF-8 continuation bytes have 10 as their top two bits, which is what this mask tests.
    if (bytes < script.size() && (static_cast<unsigned char>(script[bytes]) & 0xC0) == 0x80)
        return last;
    const int before = static_cast<int>(kit::display::Utf8::length(script.substr(0, bytes)));
    // The position just past the end is allowed but pulled back: in "abc", byte 3 counts three
    // characters and returns 2.
    return before <= last ? before : last;
}

// Needs errorstart set beforehand. It walks to the line holding that character, goes on to the
// line's end and stores its text in quotes. If no character matches, errorline stays -1 and
// errorstr stays empty.
void Script::geterrorline(const std::string& script) {
    State& s = state();
    s.errorline = -1;
    s.errorstr.reset();
    const std::vector<char32_t> text = kit::display::Utf8::decode(script);
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested before the line is closed, so an error on a newline belongs to the line that
        // newline ends.
        if (static_cast<int>(i) == s.errorstart) s.errorline = line;
        // The last character closes a line too, so a script needs no trailing newline.
        const bool end = text[i] == U'\n' || i + 1 == text.size();
        if (!end) continue;
        if (s.errorline == -1) {
            ++line;
            start = i + 1;
            continue;
        }
        // A closing newline is left out of the text, but a last character of any other kind is
        // kept.
        const std::size_t stop = text[i] == U'\n' ? i : i + 1;
        std::vector<char32_t> chars(text.begin() + static_cast<std::ptrdiff_t>(start),
                                    text.begin() + static_cast<std::ptrdiff_t>(stop));
        std::size_t spaces = 0;
        while (spaces < chars.size() && chars[spaces] == U' ') ++spaces;
        // Only leading spaces are dropped; a tab stays in the text shown.
        chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(spaces));
        s.errorstr = quoted(kit::display::Utf8::encode(chars));
        return;
    }
}

// The start must be stored before geterrorline runs, because that function reads it from the
// state.
void Script::binderror(const std::string& error, int start, int end, const std::string& script) {
    State& s = state();
    s.error = error;
    s.errordescription.clear();
    s.errorstart = start;
    s.errorend = end;
    geterrorline(script);
}

void Script::logdescription() {
    for (const std::string& line : state().errordescription) kit::log::Log::trace(line);
}

const std::vector<std::string>& Script::reporterror(const rmscript::Error& e,
                                                    const std::string& script) {
    binderror(e.what(), getCharPosition(script, e.pmin()), getCharPosition(script, e.pmax()),
              script);
    State& s = state();
    // The error field holds the exception's own text, while the description gets the friendlier
    // message and the failing line.
    s.errordescription = {message(e.def()), s.errorstr.value_or("null")};
    // Unexpected errors are stored and returned like the others, but not traced here.
    if (e.def().kind != rmscript::ErrorKind::Unexpected) logdescription();
    return s.errordescription;
}

const std::vector<std::string>& Script::reporterror(const rmscript::Abort& e,
                                                    const std::string& script) {
    binderror(e.message(), getCharPosition(script, e.pmin()), getCharPosition(script, e.pmax()),
              script);
    State& s = state();
    s.errordescription = {e.message(), s.errorstr.value_or("null")};
    logdescription();
    return s.errordescription;
}

const std::vector<std::string>& Script::reportlimit(const std::string& what,
                                                    const rmscript::Interp* interp,
                                                    const std::string& script) {
    // The range is taken from the expression the interpreter was on. Without one, both ends are
    // -1, so no line is found and the second description line reads "null".
    const rmscript::Expr* at = interp == nullptr ? nullptr : interp->curExpr();
    const int start = at == nullptr ? -1 : getCharPosition(script, at->pmin);
    binderror(what, start, at == nullptr ? -1 : getCharPosition(script, at->pmax), script);
    State& s = state();
    s.errordescription = {what, s.errorstr.value_or("null")};
    logdescription();
    return s.errordescription;
}

const std::vector<std::string>& Script::reportunknown(const std::string& what,
                                                      const rmscript::Interp* interp) {
    State& s = state();
    s.error = what;
    s.errordescription.clear();
    const std::string current = exprtext(interp);
    // The details go to the log only; the caller gets a single line naming the current expression.
    for (const std::string& line :
         {std::string("Unknown Error: Outputting as much detail as we can"), "error: " + what,
          std::string("fields: []"), "interp: " + current,
          std::string("Cannot provide more details yet.")})
        kit::log::Log::trace(line);
    s.errordescription = {"??? Unknown error: " + quoted(current)};
    return s.errordescription;
}
