#include "dyn/EnumValue.h"

#include "dyn/EnumType.h"
#include "dyn/Std.h"

namespace dyn {

const std::string& EnumValue::name() const {
    return type_->constructors()[static_cast<std::size_t>(index_)].name;
}

bool EnumValue::equals(const EnumValue& other) const {
    if (type_ != other.type_ || index_ != other.index_ || params_.size() != other.params_.size())
        return false;
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (!Std::equals(params_[i], other.params_[i])) return false;
    return true;
}

std::string EnumValue::toString() const {
    std::string out = name();
    if (params_.empty()) return out;
    out += '(';
    for (std::size_t i = 0; i < params_.size(); ++i) {
        if (i) out += ',';
        out += Std::string(params_[i]);
    }
    out += ')';
    return out;
}

} // namespace dyn
