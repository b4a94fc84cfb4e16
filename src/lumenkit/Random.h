#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dyn {
class Class;
}

namespace lumenkit {

// The game's pseudo-random generator: a 32-bit xorshift (13, 17, 5) whose entire state is
// one integer, so restoring the state repeats every later draw. How many generator steps
// each operation takes is part of its contract: saves and seeded runs replay only if every
// call draws exactly as many steps as it always did.
class Random {
public:
    static constexpr std::int32_t INTMAX = 2147483647;
    static constexpr double INTMAXPLUSONE = 2147483648.0;
    static inline const std::string DEFAULTCHARSET =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    struct State {
        // Nothing until the first seeding; draws then read it as 0.
        std::optional<std::int32_t> _seed;
        // Generator steps taken since reset, for checks of the draw counts.
        std::uint64_t steps = 0;
        // Set for a seeded run: fresh seeds come from this sequence, not the platform.
        std::optional<std::int32_t> freshsequence;
        void reset() { *this = State(); }
    };
    // The state draws go to: the game's, unless a Divert is alive.
    static State& state();

    // While one lives, every operation draws from another state instead of the game's, so a
    // part that must never move the game's draws (the sound) keeps a stream of its own
    // with the same steps and operations. Main thread only, like every draw.
    class Divert {
    public:
        explicit Divert(State& other);
        ~Divert();
        Divert(const Divert&) = delete;
        Divert& operator=(const Divert&) = delete;

    private:
        State* previous_;
    };

    // One step: 1 draw each.
    static double random();
    static std::int32_t gen31();
    static std::int32_t gen32();
    // 0 to n - 1 by rejection; raises TextError "n out of (0, INT_MAX]" for n < 1.
    static std::int32_t rand(std::int32_t n);
    // No draw when min == max; swapped bounds are drawn swapped.
    static std::int32_t randinterval(std::int32_t min, std::int32_t max, bool inclusive = false);
    static std::int32_t int_(std::int32_t min, std::int32_t max);
    static double float_(double min, double max);
    static bool bool_();
    static bool chance(double percent);

    template <class T>
    static std::optional<T> pick(const std::vector<T>& list);
    template <class T>
    static std::optional<T> weighted(const std::vector<T>& options,
                                     const std::vector<std::int32_t>& weights);
    template <class T>
    static std::vector<T>& shuffle(std::vector<T>& list);
    // charset absent: DEFAULTCHARSET.
    static std::string string(std::int32_t length,
                              const std::optional<std::string>& charset = std::nullopt);

    static std::optional<std::int32_t> get_seed();
    // Nothing, or 0: a fresh state from the platform's random source (1 to 2147483646), or
    // from the sequence fixfreshseeds started.
    static std::int32_t set_seed();
    // Makes every later fresh seed follow from base, so a seeded run repeats whole.
    static void fixfreshseeds(std::int32_t base);
    static std::int32_t set_seed(std::int32_t value);
    // Integral reals inside the 32-bit range seed as integers, others by their text.
    static std::int32_t set_seed(double value);
    // The empty text stands for the current local date and time.
    static std::int32_t set_seed(std::string_view text);
    static std::int32_t set_seed(const char* text) { return set_seed(std::string_view(text)); }
    static std::int32_t set_seed(bool value);
    // Seeds from any other value's text form (no date replacement for the empty text).
    static std::int32_t set_seed_fromtext(std::string_view text);

    // The step itself, exposed for tests and tools that must replay the sequence.
    static std::int32_t step(std::int32_t s);

    // "lumenkit.Random": every operation by name ("int", "float", "bool", "chance" ...),
    // the property "seed" and the raw "_seed". Registered on first use.
    static const dyn::Class& reflection();

private:
    static std::int32_t next();
    static std::int32_t freshstate();
    static std::int32_t textsum(std::string_view text);
    static std::int32_t index(std::size_t size);
    static void weightmismatch();
};

template <class T>
std::optional<T> Random::pick(const std::vector<T>& list) {
    std::int32_t i = index(list.size());
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(i)];
}

template <class T>
std::optional<T> Random::weighted(const std::vector<T>& options,
                                  const std::vector<std::int32_t>& weights) {
    if (options.size() != weights.size()) {
        weightmismatch();
        return pick(options);
    }
    if (options.empty()) return std::nullopt;
    std::uint32_t total = 0;
    for (std::int32_t w : weights) total += static_cast<std::uint32_t>(w);
    std::int32_t r = int_(0, static_cast<std::int32_t>(total));
    std::uint32_t running = 0;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < options.size(); ++i) {
        running += static_cast<std::uint32_t>(weights[i]);
        if (weights[i] > 0) {
            last = i;
            if (static_cast<std::int32_t>(running) >= r) return options[i];
        }
    }
    if (!last) return std::nullopt;
    return options[*last];
}

template <class T>
std::vector<T>& Random::shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
        std::size_t j = static_cast<std::size_t>(int_(0, static_cast<std::int32_t>(i)));
        std::swap(list[i], list[j]);
    }
    return list;
}

} // namespace lumenkit
