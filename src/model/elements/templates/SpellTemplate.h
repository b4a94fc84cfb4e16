#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One witch spell, made from an equipment row with a witch-spell number.
class SpellTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<SpellTemplate> alloc() { return std::make_shared<SpellTemplate>(); }

    std::string name;
    std::int32_t requirements = 0;
    std::int32_t color = 0;

    std::shared_ptr<SpellTemplate> clone() const;
    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
