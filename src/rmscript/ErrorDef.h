#pragma once
#include <cstdint>
#include <string>

namespace rmscript {

// Kinds of script error; the order is fixed (the index is part of the interface).
enum class ErrorKind : uint8_t {
    InvalidChar,
    Unexpected,
    UnterminatedString,
    UnterminatedComment,
    UnknownVariable,
    InvalidIterator,
    InvalidOp,
    InvalidAccess,
    InvalidBreak,
    InvalidContinue,
    // Nesting (parse or run) deeper than the interpreter allows, or a run over its
    // budget; carries a text saying which.
    TooDeep,
};

// One error kind with its operand: a byte code for InvalidChar, a text for the
// kinds that carry one, nothing for the others.
struct ErrorDef {
    ErrorKind kind = ErrorKind::InvalidChar;
    int code = 0;
    std::string text;

    static ErrorDef invalidChar(int c) { return {ErrorKind::InvalidChar, c, {}}; }
    static ErrorDef of(ErrorKind k, std::string t = {}) { return {k, 0, std::move(t)}; }

    int index() const { return static_cast<int>(kind); }
    // The kind's name, as hosts compare it ("EUnknownVariable").
    const char* tag() const;
    bool hasOperand() const;
    bool operator==(const ErrorDef& o) const = default;
};

} // namespace rmscript
