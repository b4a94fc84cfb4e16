#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

// A judgement category and how many of its fighters are in the party.
class StringIntPair : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<StringIntPair>;

    StringIntPair() = default;
    StringIntPair(std::string str, std::int32_t i);
    static Ptr make(const std::string& str, std::int32_t i);

    std::string str;
    std::int32_t i = 0;

    static const dyn::Class& reflection();
};

} // namespace elements
