#include "rmscript/Error.h"

namespace rmscript {

namespace {
constexpr const char* kTags[] = {
    "EInvalidChar",    "EUnexpected",      "EUnterminatedString", "EUnterminatedComment",
    "EUnknownVariable", "EInvalidIterator", "EInvalidOp",          "EInvalidAccess",
    "EInvalidBreak",   "EInvalidContinue", "ETooDeep",
};
}

const char* ErrorDef::tag() const { return kTags[index()]; }

bool ErrorDef::hasOperand() const {
  switch (kind) {
    case ErrorKind::UnterminatedString:
    case ErrorKind::UnterminatedComment:
    case ErrorKind::InvalidBreak:
    case ErrorKind::InvalidContinue:
      return false;
    default:
      return true;
  }
}

Error::Error(ErrorDef e, int pmin, int pmax, bool hasRange)
    : e_(std::move(e)), pmin_(pmin), pmax_(pmax), hasRange_(hasRange) {
  text_ = e_.tag();
  if (e_.hasOperand())
    text_ += "(" + (e_.kind == ErrorKind::InvalidChar ? std::to_string(e_.code) : e_.text) + ")";
}

}  // namespace rmscript
