/*
 * Creates judgement records, from C++ through make() or from a script through the factory, and
 * exposes both fields to scripts.
 */
#include "elements/special/ZizaRavaJudgements.h"

#include "dyn/ClassBuilder.h"

namespace elements {

ZizaRavaJudgements::ZizaRavaJudgements(std::string c, std::vector<std::string> m)
    : category(std::move(c)), matches(std::move(m)) {}

ZizaRavaJudgements::Ptr ZizaRavaJudgements::make(const std::string& category,
                                                 const std::vector<std::string>& matches) {
    return std::make_shared<ZizaRavaJudgements>(category, matches);
}

const dyn::Class& ZizaRavaJudgements::reflection() {
    using J = ZizaRavaJudgements;
    static const dyn::Class& cls =
        dyn::ClassBuilder<J>("elements.ZizaRavaJudgements")
            .factory([](std::span<const dyn::Value> a) {
                // Stands in an empty value for a missing argument. A script that passes just a
                // category has a.size() == 1, so index 1 is out of range and the matches are
                // converted from that empty value.
                auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : dyn::Value(); };
                return make(dyn::Convert<std::string>::from(arg(0)),
                            dyn::Convert<std::vector<std::string>>::from(arg(1)));
            })
            .field("category", &J::category)
            .field("matches", &J::matches)
            .build();
    return cls;
}

} // namespace elements
