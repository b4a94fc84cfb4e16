/*
 * Pairs a string with a number as a shared object that C++ builds through make() and scripts build
 * through the reflected factory.
 */
#include "elements/special/StringIntPair.h"

#include "dyn/ClassBuilder.h"

namespace elements {

StringIntPair::StringIntPair(std::string s, std::int32_t n) : str(std::move(s)), i(n) {}

StringIntPair::Ptr StringIntPair::make(const std::string& str, std::int32_t i) {
    return std::make_shared<StringIntPair>(str, i);
}

const dyn::Class& StringIntPair::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<StringIntPair>("elements.StringIntPair")
            .factory([](std::span<const dyn::Value> a) {
                // An argument the script leaves out is read as an empty Value and then converted,
                // so no index runs past the span.
                auto arg = [&](std::size_t k) { return k < a.size() ? a[k] : dyn::Value(); };
                return make(dyn::Convert<std::string>::from(arg(0)),
                            dyn::Convert<std::int32_t>::from(arg(1)));
            })
            .field("str", &StringIntPair::str)
            .field("i", &StringIntPair::i)
            .build();
    return cls;
}

} // namespace elements
