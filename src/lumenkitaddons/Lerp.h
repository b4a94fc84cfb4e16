#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dyn {
class Class;
}

namespace lumenkitaddons {

// Eased interpolation between two numbers: stateless (at a time of a duration) and through
// named tweens that count calls of update. A tween of duration N reads its start right
// after start, its end after N updates, and completes on update N + 1; a completion stays
// recorded until justfinished acknowledges it.
class Lerp {
public:
    struct State {
        std::vector<std::int32_t> lerptimer;
        std::vector<std::int32_t> lerptimermax;
        std::map<std::string, std::int32_t, std::less<>> timerindex;
        std::vector<std::string> completelist;
        // Slots given up by completion or cancellation, for the next new name.
        std::vector<std::int32_t> freeslots;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static void start(std::string_view name, std::int32_t duration);
    static void update();

    static std::int32_t to(double start, double end, std::string_view name,
                           std::string_view easing = "linear");
    static double to_float(double start, double end, std::string_view name,
                           std::string_view easing = "linear");
    static std::int32_t from(double start, double end, std::string_view name,
                             std::string_view easing = "linear");
    static double from_float(double start, double end, std::string_view name,
                             std::string_view easing = "linear");
    // start when t is not within 0..duration or the key is unknown.
    static double to_value(double start, double end, double t, double duration,
                           std::string_view easing = "linear");
    static double from_value(double start, double end, double t, double duration,
                             std::string_view easing = "linear");

    static bool finished(std::string_view name);
    static bool justfinished(std::string_view name);
    static bool incompletelist(std::string_view name);
    static void addtocomplete(std::string_view name);
    static void removefromcomplete(std::string_view name);

    // "lumenkitaddons.Lerp": every operation by name; a null easing key is "linear".
    static const dyn::Class& reflection();

private:
    static void release(std::string_view name);
};

} // namespace lumenkitaddons
