/*
 * Holds one item as plain values, made through alloc or copied through clone, with print and
 * registration defined in the source file.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One action of the item table: skills, limit breaks, gadgets.
class ItemTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<ItemTemplate> alloc() { return std::make_shared<ItemTemplate>(); }

    std::string name;
    std::string description;
    std::string script;
    std::vector<std::string> requirements;
    std::vector<std::int32_t> requirementvalue;
    std::string playersound;
    std::string enemysound;

    // The members are all strings and vectors held by value, so the default copy is already deep
    // and changing the clone's lists leaves the original alone.
    std::shared_ptr<ItemTemplate> clone() const { return std::make_shared<ItemTemplate>(*this); }
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
