#include "rmscript/Error.h"

namespace rmscript {

Error::Error(ErrorDef e, int pmin, int pmax, bool hasRange)
    : e_(std::move(e)), pmin_(pmin), pmax_(pmax), hasRange_(hasRange) {
  text_ = e_.tag();
  if (e_.hasOperand())
    text_ += "(" + (e_.kind == ErrorKind::InvalidChar ? std::to_string(e_.code) : e_.text) + ")";
}

}  // namespace rmscript
