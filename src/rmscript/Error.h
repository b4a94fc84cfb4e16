#pragma once
#include <cstdint>
#include <stdexcept>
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
  // Not one of the classic kinds: nesting (parse or run) beyond what the C++ stack
  // affords; carries a text naming what nested.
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

// A script error raised by the parser or the interpreter. pmin and pmax are byte
// offsets into the script text (inclusive); hasRange is false for the bare kinds
// that the property-access interpreter raises.
class Error : public std::exception {
 public:
  Error(ErrorDef e, int pmin, int pmax, bool hasRange = true);
  const ErrorDef& def() const { return e_; }
  int pmin() const { return pmin_; }
  int pmax() const { return pmax_; }
  bool hasRange() const { return hasRange_; }
  // "EUnknownVariable(foo)" and the like, for logs.
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  ErrorDef e_;
  int pmin_, pmax_;
  bool hasRange_;
  std::string text_;
};

// A failure that carries only a text ("Null Object Reference", the arity message).
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rmscript
