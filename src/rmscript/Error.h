#pragma once
#include <stdexcept>
#include <string>

#include "dyn/Reflected.h"
#include "rmscript/ErrorDef.h"

namespace rmscript {

// A script error raised by the parser or the interpreter. pmin and pmax are byte
// offsets into the script text (inclusive); hasRange is false for the bare kinds
// that the property-access interpreter raises.
class Error : public std::exception, public dyn::Reflected {
public:
    Error(ErrorDef e, int pmin, int pmax, bool hasRange = true);
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    const ErrorDef& def() const { return e_; }
    int pmin() const { return pmin_; }
    int pmax() const { return pmax_; }
    bool hasRange() const { return hasRange_; }
    // "EUnknownVariable(foo)" and the like, for logs.
    const char* what() const noexcept override { return text_.c_str(); }
    std::string toString() const override { return "Error"; }

    // Writes by name; a null kind (noKind) stands for a value that was not an error kind.
    void setDef(ErrorDef e, bool noKind = false);
    void setRange(int pmin, int pmax);
    bool noKind() const { return noKind_; }

    static const dyn::Class& reflection();

private:
    ErrorDef e_;
    int pmin_, pmax_;
    bool hasRange_;
    bool noKind_ = false;
    std::string text_;
};

} // namespace rmscript
