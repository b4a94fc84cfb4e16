#pragma once

#include <span>

#include "dyn/Convert.h"
#include "dyn/Value.h"

namespace displayobjects {

// Argument i of a call by name, or the fallback when it is absent or null: the widgets'
// trailing optional arguments.
template <class T>
T argor(std::span<const dyn::Value> args, std::size_t i, T fallback) {
    if (i >= args.size() || args[i].isNull()) return fallback;
    return dyn::Convert<T>::from(args[i]);
}

} // namespace displayobjects
