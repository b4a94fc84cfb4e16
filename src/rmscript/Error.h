#pragma once
#include <stdexcept>
#include <string>

#include "rmscript/ErrorDef.h"

namespace rmscript {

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

}  // namespace rmscript
