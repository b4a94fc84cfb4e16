#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Equipment;

// One card of a party member's row as it was when the member was switched out: whether it
// was counting down and how far.
class MonstercardEquipmentMemory : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<MonstercardEquipmentMemory>;

    MonstercardEquipmentMemory() = default;
    // No card leaves the fields empty.
    explicit MonstercardEquipmentMemory(const Equipment* card);
    static Ptr make(const Equipment* card = nullptr);

    std::string name;
    bool iscountdown = false;
    std::int32_t countdownvalue = 0;

    static const dyn::Class& reflection();
};

} // namespace elements
