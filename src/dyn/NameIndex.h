/*
 * Implements a hash table with linear probing over a power-of-two number of slots. insert grows
 * the table before placing, so at least half the slots stay unused, and the probe loops of find
 * and place depend on reaching an unused slot to end. Since names are not removed, such a slot
 * proves that a name is absent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dyn {

// A small open-addressed table from names to values (pointers or indexes), for the member
// lookups every by-name access makes. Names are only added, never removed.
template <class V>
class NameIndex {
public:
    // The value under name, or fallback.
    V find(std::string_view name, V fallback = V()) const {
        // Without slots the mask would wrap around and the loop would read past the empty vector.
        if (slots_.empty()) return fallback;
        std::uint64_t h = hash(name);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t s = h & mask;; s = (s + 1) & mask) {
            const Slot& slot = slots_[s];
            if (!slot.used) return fallback;
            // The stored hash spares most text comparisons; the text decides when two hashes are
            // equal.
            if (slot.hash == h && slot.name == name) return slot.value;
        }
    }

    // Adds or replaces.
    void insert(std::string name, V value) {
        // The first insert makes 16 slots. The ninth finds (8 + 1) * 2 = 18 > 16 and doubles them
        // to 32.
        if ((count_ + 1) * 2 > slots_.size()) grow();
        // Braced initializers run left to right, so the name is hashed before it is moved from.
        place(Slot{hash(name), std::move(name), value, true});
    }

    static std::uint64_t hash(std::string_view s) {
        std::uint64_t h = 14695981039346656037ull; // FNV-1a
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        return h;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::string name;
        V value = V();
        bool used = false;
    };

    void place(Slot slot) {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t s = slot.hash & mask;; s = (s + 1) & mask) {
            Slot& at = slots_[s];
            if (!at.used) {
                at = std::move(slot);
                ++count_;
                return;
            }
            if (at.hash == slot.hash && at.name == slot.name) {
                at.value = slot.value;
                return;
            }
        }
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        // Doubling from 16 keeps the size a power of two, so the mask works as a remainder. Slots
        // must be placed anew because the mask has changed.
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        count_ = 0;
        for (Slot& s : old)
            if (s.used) place(std::move(s));
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace dyn
