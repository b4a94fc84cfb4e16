/*
 * Gives error kinds their host-visible names and tells which of them carry an operand.
 */
#include "rmscript/ErrorDef.h"

namespace rmscript {

namespace {
// Indexed by ErrorKind, so the names must stay in the enum's order and grow with it.
constexpr const char* kTags[] = {
    "EInvalidChar",         "EUnexpected",      "EUnterminatedString",
    "EUnterminatedComment", "EUnknownVariable", "EInvalidIterator",
    "EInvalidOp",           "EInvalidAccess",   "EInvalidBreak",
    "EInvalidContinue",     "ETooDeep",
};
}

const char* ErrorDef::tag() const { return kTags[index()]; }

// A new kind counts as having an operand unless it is listed here.
bool ErrorDef::hasOperand() const {
    switch (kind) {
    case ErrorKind::UnterminatedString:
    case ErrorKind::UnterminatedComment:
    case ErrorKind::InvalidBreak:
    case ErrorKind::InvalidContinue: return false;
    default: return true;
    }
}

} // namespace rmscript
