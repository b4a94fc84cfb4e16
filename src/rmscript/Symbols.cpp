#include "rmscript/Symbols.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace rmscript {

namespace {

struct Entry {
    std::string name;
    uint64_t hash = 0;
    int id = 0;
};

// An open-addressed table of entries. Readers probe it without a lock: a slot, once set,
// keeps its entry, and a full table is replaced by a larger one, never changed in place.
struct Slots {
    explicit Slots(size_t size) : mask(size - 1), at(new std::atomic<const Entry*>[size]) {
        for (size_t i = 0; i < size; ++i) at[i].store(nullptr, std::memory_order_relaxed);
    }
    size_t mask;
    std::atomic<const Entry*>* at;
    Slots* retired = nullptr; // the table this one replaced: a reader may still be in it
};

constexpr int kChunkBits = 10;
constexpr int kChunk = 1 << kChunkBits;
constexpr int kMaxChunks = 1 << 16;
constexpr size_t kFirstSlots = 1024;

// Entries live in chunks that never move, so a name handed out stays where it is. Writers
// take the lock; every store a reader relies on is published with release.
struct Table {
    std::mutex writing;
    std::atomic<Slots*> slots{nullptr};
    std::atomic<int> count{0};
    std::atomic<Entry*> chunks[kMaxChunks]{};
};

// Never destroyed: names may be looked up while the program exits.
constinit Table table;

uint64_t hashOf(std::string_view name) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h ^ (h >> 29);
}

inline const Entry* find(const Slots* s, std::string_view name, uint64_t h) {
    if (!s) return nullptr;
    for (size_t i = h & s->mask;; i = (i + 1) & s->mask) {
        const Entry* e = s->at[i].load(std::memory_order_acquire);
        if (!e || (e->hash == h && e->name.size() == name.size() &&
                   std::memcmp(e->name.data(), name.data(), name.size()) == 0))
            return e;
    }
}

void place(Slots& s, const Entry* e) {
    size_t i = e->hash & s.mask;
    while (s.at[i].load(std::memory_order_relaxed)) i = (i + 1) & s.mask;
    s.at[i].store(e, std::memory_order_release);
}

Entry& entry(int id) {
    return table.chunks[id >> kChunkBits].load(std::memory_order_acquire)[id & (kChunk - 1)];
}

// The slots with room for one more entry past count, under the lock.
Slots& roomy(int count) {
    Slots* s = table.slots.load(std::memory_order_relaxed);
    if (s && static_cast<size_t>(count + 1) * 2 <= s->mask + 1) return *s;
    auto* grown = new Slots(s ? (s->mask + 1) * 2 : kFirstSlots);
    for (int id = 0; id < count; ++id) place(*grown, &entry(id));
    grown->retired = s;
    table.slots.store(grown, std::memory_order_release);
    return *grown;
}

int added(std::string_view name, uint64_t h) {
    int id = table.count.load(std::memory_order_relaxed);
    if (id >= kChunk * kMaxChunks) throw std::length_error("too many script names");
    std::atomic<Entry*>& chunk = table.chunks[id >> kChunkBits];
    if (!chunk.load(std::memory_order_relaxed))
        chunk.store(new Entry[kChunk], std::memory_order_release);
    Slots& s = roomy(id);
    Entry& e = entry(id);
    e.name.assign(name);
    e.hash = h;
    e.id = id;
    place(s, &e);
    table.count.store(id + 1, std::memory_order_release);
    return id;
}

} // namespace

int Symbols::intern(std::string_view name) {
    uint64_t h = hashOf(name);
    if (const Entry* e = find(table.slots.load(std::memory_order_acquire), name, h)) return e->id;
    std::lock_guard lock(table.writing);
    if (const Entry* e = find(table.slots.load(std::memory_order_relaxed), name, h)) return e->id;
    return added(name, h);
}

const std::string& Symbols::name(int sym) {
    if (sym < 0 || sym >= table.count.load(std::memory_order_acquire))
        throw std::out_of_range("no script name numbered " + std::to_string(sym));
    return entry(sym).name;
}

int Symbols::count() { return table.count.load(std::memory_order_acquire); }

void Symbols::reset() {
    std::lock_guard lock(table.writing);
    Slots* s = table.slots.load(std::memory_order_relaxed);
    auto* empty = new Slots(kFirstSlots);
    empty->retired = s;
    table.slots.store(empty, std::memory_order_release);
    table.count.store(0, std::memory_order_release);
}

} // namespace rmscript
