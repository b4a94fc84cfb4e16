#pragma once
#include <span>

#include "Programs.h"

namespace bench {

// Programs kept apart from the suite's own: ordinary scripts no change was tuned on.
std::span<const Program> heldOut();

} // namespace bench
