/*
 * Draws pseudo-random numbers from whichever State is active and derives ranges, choices, strings
 * and seeds from them. Every draw passes through next, which advances the seed with step and
 * counts it, so the number of calls to next decides what later draws return. The set_seed
 * overloads reduce integers, reals, texts and booleans to one stored integer. The reflection at
 * the end offers the same operations to scripts and turns a TextError into their own error type.
 */
#include "lumenkit/Random.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "lumenkit/Convert.h"
#include "lumenkit/TextError.h"
#include "kit/log/Log.h"

#include <cmath>
#include <ctime>
#include <sys/random.h>

namespace lumenkit {

namespace {

constexpr double TWOPOWMINUS31 = 4.656612873077393e-10; // bits 0x3E00000000000000

// Gives a value from 0 up to but excluding 1. If the system source does not deliver all eight
// bytes, the clock supplies the bits instead. Dropping 11 bits leaves 53, as many as a double
// holds exactly.
double platformuniform() {
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        bits = static_cast<std::uint64_t>(std::time(nullptr)) * 6364136223846793005ULL +
               static_cast<std::uint64_t>(std::clock());
    }
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

// The text has a resolution of one second, so two empty-text seedings within the same second give
// the same seed.
std::string localdatetime() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return std::string(text, n);
}

} // namespace

namespace {

// Returns a reference to the pointer itself, which lets Divert redirect all draws by assigning to
// it.
Random::State*& activestate() {
    static Random::State game;
    static Random::State* active = &game;
    return active;
}

} // namespace

Random::State& Random::state() { return *activestate(); }

// Diverts nest: each remembers the state active before it and puts that one back, so they must end
// in reverse order of creation. Only the address of other is kept, so other has to outlive the
// Divert.
Random::Divert::Divert(State& other) : previous_(activestate()) { activestate() = &other; }

Random::Divert::~Divert() { activestate() = previous_; }

// Works on unsigned bits so that the right shift fills with zeros and the left shifts drop their
// overflow. From 1 the three lines give 8193, 8193 and 270369. Zero maps to zero, so a state of 0
// never leaves 0.
std::int32_t Random::step(std::int32_t s) {
    std::uint32_t u = static_cast<std::uint32_t>(s);
    u ^= u << 13;
    u ^= u >> 17;
    u ^= u << 5;
    return static_cast<std::int32_t>(u);
}

std::int32_t Random::next() {
    State& st = state();
    std::int32_t s = step(st._seed.value_or(0));
    // Storing the result also ends the unseeded condition: after one draw without a seed, get_seed
    // returns 0 rather than nothing.
    st._seed = s;
    ++st.steps;
    return s;
}

// The mask clears the sign bit, leaving 0 to 2147483647, so the product stays below 1.
double Random::random() { return static_cast<double>(next() & 0x7FFFFFFF) * TWOPOWMINUS31; }

std::int32_t Random::gen31() { return next() & 0x7FFFFFFF; }

std::int32_t Random::gen32() { return next(); }

std::int32_t Random::rand(std::int32_t n) {
    if (n < 1) throw TextError("n out of (0, INT_MAX]");
    const std::int32_t limit = INTMAX / n;
    std::int32_t r;
    do {
        // For n = 10 limit is 214748364, and draws from 2147483640 on would divide to 10, so they
        // are rejected and drawn again. Each rejection costs another step, which makes the step
        // count depend on the values drawn. A remainder instead of this division would change all
        // seeded results.
        r = (next() & 0x7FFFFFFF) / limit;
    } while (r >= n);
    return r;
}

std::int32_t Random::randinterval(std::int32_t min, std::int32_t max, bool inclusive) {
    if (max == min) return min;
    if (max < min) return randinterval(max, min, inclusive);
    // The unsigned difference avoids signed overflow for distant bounds. A span above 2147483647
    // turns negative or, for the full inclusive range, 0 in the cast below, and rand then throws.
    // Without inclusive, the larger bound is left out even when the bounds came swapped: (5, 2)
    // draws from 2 to 4.
    std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    if (inclusive) span += 1;
    std::uint32_t drawn = static_cast<std::uint32_t>(rand(static_cast<std::int32_t>(span)));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + drawn);
}

std::int32_t Random::int_(std::int32_t min, std::int32_t max) {
    return randinterval(min, max, true);
}

// Takes one step even when min equals max, unlike randinterval.
double Random::float_(double min, double max) {
    double r = random();
    double span = max - min;
    double scaled = r * span;
    return scaled + min;
}

bool Random::bool_() { return random() < 0.5; }

// The draw stays below 100, so 100 always succeeds and 0 never does; both still take a step.
bool Random::chance(double percent) { return float_(0.0, 100.0) < percent; }

std::int32_t Random::index(std::size_t size) {
    // For size 0 the bounds are 0 and -1, which randinterval swaps, so a draw is made and -1 or 0
    // comes back. Callers must check the result against the size. Size 1 returns 0 without a draw.
    return int_(0, static_cast<std::int32_t>(size) - 1);
}

void Random::weightmismatch() {
    kit::log::Log::trace("Error: in Random.weighted(), both arrays should be the same size.");
    kit::log::Log::trace("Returning a random option from the first array instead.");
}

std::string Random::string(std::int32_t length, const std::optional<std::string>& charset) {
    const std::string& chars = charset ? *charset : DEFAULTCHARSET;
    std::string out;
    for (std::int32_t i = 0; i < length; ++i) {
        std::int32_t at = index(chars.size());
        // An empty charset fails this test each time, so the result is empty although the draws
        // were made.
        if (at >= 0 && static_cast<std::size_t>(at) < chars.size()) {
            out += chars[static_cast<std::size_t>(at)];
        }
    }
    return out;
}

std::optional<std::int32_t> Random::get_seed() { return state()._seed; }

std::int32_t Random::freshstate() {
    // Tests whether a sequence was started, not its value. The product needs 64 bits before the
    // remainder is taken.
    if (auto& next = state().freshsequence) {
        // A minimal-standard step keeps the sequence inside 1 to 2147483646.
        next = static_cast<std::int32_t>(static_cast<std::int64_t>(*next) * 48271 % 2147483647);
        return *next;
    }
    double u = platformuniform();
    // Scaling and adding 1 before truncation gives 1 to 2147483646, which keeps out 0, the state
    // that cannot advance.
    return static_cast<std::int32_t>(std::trunc(u * 2147483646.0 + 1.0));
}

void Random::fixfreshseeds(std::int32_t base) {
    // Adding the modulus and reducing again brings negative bases into range: base -1 folds to
    // 2147483645 and stores 2147483646. Base 0 stores 1, so the first fresh seed is 48271.
    const std::int64_t folded =
        (static_cast<std::int64_t>(base) % 2147483646 + 2147483646) % 2147483646;
    state().freshsequence = static_cast<std::int32_t>(folded + 1);
}

std::int32_t Random::textsum(std::string_view text) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The operator is exclusive or, so the factors run 3, 0, 1, 6, 7 and so on. "true" sums to
        // 348 + 0 + 117 + 606 = 1071. Bytes from 128 up count as negative. Any change here gives
        // saved text seeds a different sequence.
        std::int64_t factor = static_cast<std::int64_t>((i + 1) ^ 2);
        sum += factor * static_cast<signed char>(text[i]);
    }
    // Only texts of thousands of bytes leave the 32-bit range; they wrap.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

std::int32_t Random::set_seed() { return *(state()._seed = freshstate()); }

std::int32_t Random::set_seed(std::int32_t value) {
    if (value == 0) return set_seed();
    return *(state()._seed = value);
}

std::int32_t Random::set_seed(double value) {
    // The range test must pass before the cast, which is undefined for values that do not fit. 3.0
    // seeds as 3 and 0.0 asks for a fresh seed; 2.5, infinities and NaN go by their text.
    if (std::trunc(value) == value && value >= -2147483648.0 && value <= 2147483647.0) {
        return set_seed(static_cast<std::int32_t>(value));
    }
    return set_seed_fromtext(Convert::tostring(value));
}

std::int32_t Random::set_seed(std::string_view text) {
    if (text.empty()) return set_seed_fromtext(localdatetime());
    return set_seed_fromtext(text);
}

std::int32_t Random::set_seed(bool value) { return set_seed_fromtext(value ? "true" : "false"); }

std::int32_t Random::set_seed_fromtext(std::string_view text) {
    // A sum of 0 is stored as it is, without the switch to a fresh seed that the integer overload
    // makes.
    return *(state()._seed = textsum(text));
}

namespace {

dyn::Value seedvalue() {
    auto s = Random::get_seed();
    return s ? dyn::Value(*s) : dyn::Value();
}

std::int32_t seedfrom(const dyn::Value& v) {
    switch (v.kind()) {
    case dyn::Kind::Null: return Random::set_seed();
    case dyn::Kind::Int: return Random::set_seed(v.asInt());
    case dyn::Kind::Float: return Random::set_seed(v.asFloat());
    case dyn::Kind::String: return Random::set_seed(std::string_view(v.asString()));
    // Goes straight to the text sum, so a value whose text is empty is not replaced by the date.
    default: return Random::set_seed_fromtext(v.toString());
    }
}

// Scripts see the failure of rand as their own error.
template <class F>
auto scripterror(F f) {
    try {
        return f();
    } catch (const TextError& e) {
        throw dyn::Error(e.what());
    }
}

const dyn::Array& listof(const dyn::ArrayPtr& list) {
    // Static, so the reference returned for a null list stays valid after the call.
    static const dyn::Array none;
    return list ? *list : none;
}

// The element types the game shuffles, each under its own name; all shuffle alike.
constexpr const char* SHUFFLEINSTANCES[] = {
    "shuffle_Int",
    "shuffle_String",
    "shuffle_audio_SoundCommand",
    "shuffle_elements_Card",
    "shuffle_elements_RoverorAtyle",
    "shuffle_elements_Equipment",
    "shuffle_elements_GraphNode",
    "shuffle_elements_JudgementCategoryMatches",
    "shuffle_elements_LevelUpReward",
    "shuffle_elements_Monstermodecard",
    "shuffle_elements_templates_RemixTemplate",
    "shuffle_openfl_geom_Point",
    "shuffle_picknum_T",
};

dyn::Value shuffled(const dyn::ArrayPtr& list) {
    if (!list) return dyn::Value();
    // Shuffles the caller's own array in place and hands that array back.
    Random::shuffle(*list);
    return dyn::Value::array(list);
}

} // namespace

const dyn::Class& Random::reflection() {
    using V = dyn::Value;
    using P = dyn::ArrayPtr;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Random> b("lumenkit.Random");
        b.constant("INT_MAX", V(INTMAX))
            .constant("INT_MAXPLUSONE", V(INTMAXPLUSONE))
            .staticField(
                "_seed", [] { return seedvalue(); },
                [](const V& v) {
                    // Writes the raw state: null clears it and 0 stays 0, whereas the "seed"
                    // property takes a fresh seed for both.
                    state()._seed = v.isNull() ? std::nullopt : std::optional(v.toInt());
                })
            .staticMethod("random", [] { return random(); })
            .staticMethod("gen31", [] { return gen31(); })
            .staticMethod("gen32", [] { return gen32(); })
            .staticMethod("rand",
                          [](std::int32_t n) { return scripterror([&] { return rand(n); }); })
            .staticMethod("randinterval",
                          [](std::int32_t a, std::int32_t b, bool inclusive) {
                              return scripterror([&] { return randinterval(a, b, inclusive); });
                          })
            .staticMethod("int",
                          [](std::int32_t a, std::int32_t b) {
                              return scripterror([&] { return int_(a, b); });
                          })
            .staticMethod("float", [](double a, double b) { return float_(a, b); })
            .staticMethod("bool", [] { return bool_(); })
            .staticMethod("chance", [](double percent) { return chance(percent); })
            .staticMethod("pick", [](const P& list) { return pick(listof(list)).value_or(V()); })
            .staticMethod("weighted",
                          [](const P& options, const std::vector<std::int32_t>& w) {
                              return weighted(listof(options), w).value_or(V());
                          })
            .staticMethod("string",
                          [](std::int32_t length, const std::optional<std::string>& set) {
                              return string(length, set);
                          })
            .staticMethod("shuffle", shuffled)
            .staticAccessors(
                "seed", [] { return seedvalue(); }, [](const V& v) { return seedfrom(v); });
        for (const char* name : SHUFFLEINSTANCES) b.staticMethod(name, shuffled);
        return b.build();
    }();
    return cls;
}

} // namespace lumenkit
