#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace dyn {

// A registered enumeration (tagged union): constructors in declaration order, each with
// its number of parameters. Constructors without parameters share one value each.
class EnumType {
public:
    struct Constructor {
        std::string name;
        int arity = 0;
    };

    EnumType(std::string name, std::vector<Constructor> constructors);
    EnumType(const EnumType&) = delete;
    EnumType& operator=(const EnumType&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Constructor>& constructors() const { return constructors_; }
    // -1 when there is no such constructor.
    int indexOf(std::string_view constructor) const;

    // Missing parameters are null and extra ones are dropped; a constructor without
    // parameters gives its shared value. An unknown index or name raises dyn::Error.
    Value make(int index, std::vector<Value> params = {}) const;
    Value make(std::string_view constructor, std::vector<Value> params = {}) const;

    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

private:
    std::string name_;
    std::vector<Constructor> constructors_;
    std::vector<Value> shared_;
    bool hidden_ = false;
};

} // namespace dyn
