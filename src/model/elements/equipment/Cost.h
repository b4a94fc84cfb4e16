#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

// What a skill costs to use: a kind ("health" among others) and an amount.
class Cost : public dyn::Reflected {
public:
    Cost() = default;
    Cost(std::optional<std::string> type, std::int32_t amount)
        : type(std::move(type)), amount(amount) {}

    std::optional<std::string> type; // null until the constructor sets it
    std::int32_t amount = 0;

    static const dyn::Class& reflection();
};

} // namespace elements
