/*
 * Holds one shopkeeper chat line as plain values, with print and registration defined in the
 * source file.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One chat line of a shopkeeper.
class ShopkeeperTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<ShopkeeperTemplate> alloc() {
        return std::make_shared<ShopkeeperTemplate>();
    }

    // Starts at 1 and not 0, so a record whose intensity is never set counts as intensity 1.
    std::int32_t intensity = 1;
    std::string speaker;
    std::string chat;

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
