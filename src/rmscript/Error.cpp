/*
 * Carries a script error as a C++ exception that scripts and hosts can also read and write by
 * name. Its log text is built from the kind and operand whenever these are set, so what() only
 * hands out a stored string. By-name construction and writes convert through Enums, and a value
 * that is not an error kind turns into a null kind.
 */
#include "rmscript/Error.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "rmscript/Enums.h"

namespace rmscript {

Error::Error(ErrorDef e, int pmin, int pmax, bool hasRange)
    : e_(std::move(e)), pmin_(pmin), pmax_(pmax), hasRange_(hasRange) {
    // Called for the text it builds; the argument is a copy, so moving it back into e_ is
    // harmless.
    setDef(e_);
}

void Error::setDef(ErrorDef e, bool noKind) {
    e_ = std::move(e);
    noKind_ = noKind;
    text_ = noKind ? "null" : e_.tag();
    if (!noKind && e_.hasOperand()) {
        text_ += '(';
        // InvalidChar keeps its operand as a number, so code 36 gives "EInvalidChar(36)".
        text_ += e_.kind == ErrorKind::InvalidChar ? std::to_string(e_.code) : e_.text;
        text_ += ')';
    }
}

void Error::setRange(int pmin, int pmax) {
    pmin_ = pmin;
    pmax_ = pmax;
    // Writing pmin or pmax by name also comes through here, so an error without a range gains one.
    hasRange_ = true;
}

namespace {
std::shared_ptr<Error> make(const dyn::Value& e, const dyn::Value& pmin, const dyn::Value& pmax) {
    ErrorDef def;
    bool known = Enums::toErrorDef(e, def);
    auto err = std::make_shared<Error>(def, dyn::Std::toInt(pmin), dyn::Std::toInt(pmax));
    // The constructor assumes a kind, so the null kind has to be set afterwards; e then reads as
    // null.
    if (!known) err->setDef(def, true);
    return err;
}
} // namespace

const dyn::Class& Error::reflection() {
    using V = dyn::Value;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Error>("rmscript.Error")
            .factory([](std::span<const V> a) {
                return dyn::fitArgs(a, 3, [](auto x) { return make(x[0], x[1], x[2]); });
            })
            .empty([] { return std::make_shared<Error>(ErrorDef{}, 0, 0); })
            .field(
                "e", [](Error& r) { return r.noKind_ ? V() : Enums::of(r.e_); },
                [](Error& r, const V& v) {
                    ErrorDef d;
                    bool known = Enums::toErrorDef(v, d);
                    r.setDef(d, !known);
                })
            .field(
                "pmin", [](Error& r) { return r.pmin_; },
                [](Error& r, int32_t v) { r.setRange(v, r.pmax_); })
            .field(
                "pmax", [](Error& r) { return r.pmax_; },
                [](Error& r, int32_t v) { r.setRange(r.pmin_, v); })
            .build();
    return cls;
}

} // namespace rmscript
