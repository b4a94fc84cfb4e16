#pragma once

#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {

class EnumType;

// One value of a registered enumeration: its type, the index of its constructor and the
// constructor's parameters. Values compare by type, index and parameters.
class EnumValue {
public:
    EnumValue(const EnumType* type, int index, std::vector<Value> params)
        : type_(type), index_(index), params_(std::move(params)) {}

    const EnumType& type() const { return *type_; }
    int index() const { return index_; }
    const std::string& name() const;
    const std::vector<Value>& params() const { return params_; }
    // The parameter at i, or null.
    const Value& param(std::size_t i) const { return i < params_.size() ? params_[i] : kNull; }

    bool equals(const EnumValue& other) const;
    // "Name" or "Name(p1,p2)".
    std::string toString() const;

private:
    const EnumType* type_;
    int index_;
    std::vector<Value> params_;
};

} // namespace dyn
