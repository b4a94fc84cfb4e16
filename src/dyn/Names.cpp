/*
 * Numbers texts through an index and a counter that the whole process shares.
 */
#include "dyn/Names.h"

#include "dyn/NameIndex.h"

namespace dyn {

namespace {

struct State {
    NameIndex<std::uint32_t> numbers;
    std::uint32_t last = 0;
};

State& state() {
    static State s;
    return s;
}

} // namespace

std::uint32_t Names::intern(std::string_view name) {
    State& s = state();
    // 0 is what find answers for an unknown text, so numbering has to start at 1.
    if (std::uint32_t n = s.numbers.find(name)) return n;
    s.numbers.insert(std::string(name), ++s.last);
    return s.last;
}

void Names::reset() {
    State& s = state();
    s.numbers = NameIndex<std::uint32_t>();
}

} // namespace dyn
