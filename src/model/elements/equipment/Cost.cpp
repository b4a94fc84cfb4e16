/*
 * Describes Cost by name, with a factory that accepts missing arguments and two fields open to
 * scripts.
 */
#include "elements/equipment/Cost.h"

#include "dyn/ClassBuilder.h"

namespace elements {

const dyn::Class& Cost::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Cost> b("elements.Cost");
        b.factory([](std::span<const dyn::Value> args) {
             auto at = [&](std::size_t i) { return i < args.size() ? args[i] : dyn::Value(); };
             // Without arguments the type stays null; with any, a null type becomes an empty
             // string, and a missing amount is converted from a null value.
             if (args.empty()) return std::make_shared<Cost>();
             return std::make_shared<Cost>(
                 dyn::Convert<std::optional<std::string>>::from(at(0)).value_or(""),
                 dyn::Convert<std::int32_t>::from(at(1)));
         })
            .field("type", &Cost::type)
            .field("amount", &Cost::amount);
        return b.build();
    }();
    return cls;
}

} // namespace elements
