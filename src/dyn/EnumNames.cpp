#include "dyn/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

#include "dyn/EnumType.h"
#include "dyn/EnumValue.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"

namespace dyn {

const EnumType& registeredEnum(std::string_view dotted, std::span<const std::string_view> names,
                               bool hidden) {
    Registry& registry = Registry::global();
    if (const EnumType* found = registry.findEnum(dotted, Access::Host)) return *found;
    std::vector<EnumType::Constructor> constructors;
    for (std::string_view n : names) constructors.push_back({std::string(n), 0});
    auto type = std::make_unique<EnumType>(std::string(dotted), std::move(constructors));
    type->setHidden(hidden);
    return registry.addEnum(std::move(type));
}

int enumIndex(const EnumType& type, const Value& value) {
    if (value.isEnum() && &value.asEnum().type() == &type) return value.asEnum().index();
    if (value.isString()) {
        const int at = type.indexOf(value.asString());
        if (at >= 0) return at;
    }
    return static_cast<int>(Std::toInt(value));
}

Value enumValue(const EnumType& type, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= type.constructors().size())
        return Value(index);
    return type.make(index);
}

} // namespace dyn
