#pragma once
#include <atomic>
#include <cstddef>

namespace rmscript {

// How much of the running thread's stack is left. Script calls check it so that a build
// with large frames (unoptimised, sanitized) stops deep recursion with a script error
// before the nesting count would, instead of overflowing the stack.
class StackRoom {
public:
    // Bytes kept free below the deepest script call.
    static constexpr size_t kReserve = 512u << 10;
    // True while more than kReserve bytes of the stack are free (or its bounds are unknown).
    static bool enough() {
        const char* low = lowest();
        return !low || static_cast<const char*>(__builtin_frame_address(0)) - low >
                           static_cast<std::ptrdiff_t>(kReserve);
    }
    // Runs stopped because the stack was short. Where that happens depends on the build's
    // frame sizes, not on the script: the forms agree on the nesting count, and a check that
    // compares them leaves out runs that met this limit instead.
    static long shortfalls() { return shortfalls_.load(std::memory_order_relaxed); }
    static void noteShortfall() { shortfalls_.fetch_add(1, std::memory_order_relaxed); }

private:
    static const char* lowest();
    static inline std::atomic<long> shortfalls_{0};
};

} // namespace rmscript
