#pragma once

#include "dyn/Value.h"

namespace elements {
class Trade;
}

namespace utils {

// The run save's record of one trading post's offer, named by its node's position.
class TradeState {
public:
    static dyn::Value from(const elements::Trade& trade);
    static void apply(const dyn::Value& record, elements::Trade& trade);
};

} // namespace utils
