#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class StatusEffect;

// A fighter's hit points and statuses at a turn boundary, for undoing a turn.
class TurnHistory : public dyn::Reflected {
public:
    std::string tag;
    std::int32_t hp = 0;
    std::vector<std::shared_ptr<StatusEffect>> status;

    std::string toString() const override { return "TurnHistory " + tag; }
    static const dyn::Class& reflection();
};

} // namespace elements
