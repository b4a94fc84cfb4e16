#include "dyn/EnumType.h"

#include "dyn/EnumValue.h"
#include "dyn/Error.h"

namespace dyn {

EnumType::EnumType(std::string name, std::vector<Constructor> constructors)
    : name_(std::move(name)), constructors_(std::move(constructors)) {
    shared_.resize(constructors_.size());
    for (std::size_t i = 0; i < constructors_.size(); ++i)
        if (constructors_[i].arity == 0)
            shared_[i] = Value::ofEnum(
                std::make_shared<EnumValue>(this, static_cast<int>(i), std::vector<Value>{}));
}

int EnumType::indexOf(std::string_view constructor) const {
    for (std::size_t i = 0; i < constructors_.size(); ++i)
        if (constructors_[i].name == constructor) return static_cast<int>(i);
    return -1;
}

Value EnumType::make(int index, std::vector<Value> params) const {
    if (index < 0 || static_cast<std::size_t>(index) >= constructors_.size())
        throw Error("Unknown constructor " + std::to_string(index) + " of " + name_);
    const Constructor& c = constructors_[static_cast<std::size_t>(index)];
    if (c.arity == 0) return shared_[static_cast<std::size_t>(index)];
    params.resize(static_cast<std::size_t>(c.arity));
    return Value::ofEnum(std::make_shared<EnumValue>(this, index, std::move(params)));
}

Value EnumType::make(std::string_view constructor, std::vector<Value> params) const {
    int index = indexOf(constructor);
    if (index < 0) throw Error("Unknown constructor " + std::string(constructor) + " of " + name_);
    return make(index, std::move(params));
}

} // namespace dyn
