/*
 * Calls a reflected method with its arguments fitted to the arity and its defaults filled in.
 */
#include "dyn/Member.h"

#include <algorithm>
#include <array>

#include "dyn/Function.h"

namespace dyn {

Value Member::callWith(Reflected* self, std::span<const Value> args) const {
    auto body = [&](std::span<const Value> fitted) { return invoke(self, fitted); };
    if (defaults.empty()) return fitArgs(args, arity, body);
    // Defaults stand in for null arguments, so the arguments are copied once.
    constexpr std::size_t kInline = 8;
    // With a negative arity the arguments keep their own count.
    std::size_t n = arity < 0 ? args.size() : static_cast<std::size_t>(arity);
    auto fill = [&](Value* out) {
        for (std::size_t i = 0; i < n; ++i) {
            const Value& given = i < args.size() ? args[i] : kNull;
            // With arity 2, defaults {null, 1} and the single argument 5, out becomes {5, 1}.
            out[i] = (given.isNull() && i < defaults.size()) ? defaults[i] : given;
        }
        return invoke(self, std::span<const Value>(out, n));
    };
    // Up to eight values stay on the stack, sparing an allocation.
    if (n <= kInline) {
        std::array<Value, kInline> buf;
        return fill(buf.data());
    }
    std::vector<Value> buf(n);
    return fill(buf.data());
}

} // namespace dyn
