#include "dyn/CycleCollector.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {

namespace {

enum class Shape : std::uint8_t { Array, Dict, Instance, Function };

struct Tracked {
    std::weak_ptr<void> ref;
    const void* address; // valid while ref has not expired
    Shape shape;
};
using List = std::vector<Tracked>;
using Slots = std::vector<std::pair<const void*, std::size_t>>;

// Buffers a collection needs, kept from one to the next: allocating them anew each time
// costs more than the collection itself.
struct Scratch {
    Slots slots;
    std::vector<long> outside;
    std::vector<bool> reached;
    std::vector<std::size_t> work;
};

void prune(List& list) {
    std::erase_if(list, [](const Tracked& t) { return t.ref.expired(); });
}

// Where each container of a list sits in it, by address: open addressing, since a full
// collection looks up every reference between containers.
class AddressIndex {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    // Drops the entries of list that repeat a container (one wrapped anew) as it goes.
    AddressIndex(List& list, Slots& slots) : slots_(slots) {
        slots_.assign(std::bit_ceil(2 * list.size() + 2), {nullptr, kNone});
        shift_ = 64 - std::countr_zero(slots_.size());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto& slot = slots_[probe(list[i].address)];
            if (slot.first != nullptr) continue;
            slot = {list[i].address, kept};
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
        list.resize(kept);
    }
    std::size_t find(const void* address) const { return slots_[probe(address)].second; }

private:
    // The slot holding address, or the free slot where it would go.
    std::size_t probe(const void* address) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(address);
        std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
        while (slots_[at].first != nullptr && slots_[at].first != address) {
            at = (at + 1) & (slots_.size() - 1);
        }
        return at;
    }
    Slots& slots_;
    int shift_ = 0;
};

template <class F>
void eachChild(const Tracked& t, F visit) {
    auto container = [&](const Value& v) {
        if (v.isArray() || v.isDict() || v.isInstance() || v.isFunction()) visit(v.identity());
    };
    switch (t.shape) {
    case Shape::Array:
        for (const Value& v : *static_cast<const Array*>(t.address)) container(v);
        break;
    case Shape::Dict:
        for (const auto& entry : static_cast<const Dict*>(t.address)->entries()) {
            container(entry.second);
        }
        break;
    case Shape::Instance: static_cast<const Reflected*>(t.address)->eachHeldValue(container); break;
    case Shape::Function: static_cast<const Function*>(t.address)->eachHeldValue(container); break;
    }
}

void empty(void* object, Shape shape) {
    switch (shape) {
    case Shape::Array: {
        Array emptied;
        emptied.swap(*static_cast<Array*>(object));
        break;
    }
    case Shape::Dict: static_cast<Dict*>(object)->clear(); break;
    case Shape::Instance: static_cast<Reflected*>(object)->dropHeldValues(); break;
    case Shape::Function: static_cast<const Function*>(object)->dropHeldValues(); break;
    }
}

// The entries of list that something outside list holds, and all they reach in it.
const std::vector<bool>& reachable(const List& list, const AddressIndex& index, Scratch& scratch) {
    const std::size_t n = list.size();
    // References from outside: each one's count less the references list holds.
    std::vector<long>& outside = scratch.outside;
    outside.resize(n);
    for (std::size_t i = 0; i < n; ++i) outside[i] = list[i].ref.use_count();
    for (const Tracked& t : list) {
        eachChild(t, [&](const void* child) {
            std::size_t at = index.find(child);
            if (at != AddressIndex::kNone) --outside[at];
        });
    }
    std::vector<bool>& reached = scratch.reached;
    reached.assign(n, false);
    std::vector<std::size_t>& work = scratch.work;
    work.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (outside[i] > 0) {
            reached[i] = true;
            work.push_back(i);
        }
    }
    while (!work.empty()) {
        const std::size_t i = work.back();
        work.pop_back();
        eachChild(list[i], [&](const void* child) {
            std::size_t at = index.find(child);
            if (at == AddressIndex::kNone || reached[at]) return;
            reached[at] = true;
            work.push_back(at);
        });
    }
    return reached;
}

// Frees the containers of list that only unreachable containers of list hold: each is
// held while all of them are emptied, then let go. Containers outside list count as
// holders from outside, so a partial list is collected safely.
std::size_t collectIn(List& list, Scratch& scratch) {
    prune(list);
    const AddressIndex index(list, scratch.slots);
    const std::vector<bool>& reached = reachable(list, index, scratch);
    std::vector<std::pair<std::shared_ptr<void>, Shape>> garbage;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (reached[i]) continue;
        if (auto held = list[i].ref.lock()) garbage.emplace_back(std::move(held), list[i].shape);
    }
    for (auto& [held, shape] : garbage) empty(held.get(), shape);
    const std::size_t freed = garbage.size();
    garbage.clear();
    prune(list);
    return freed;
}

// One thread's containers in two generations: the young, made since the last
// collection, and the old that survived one. A regular collection looks at the young
// only (the old count as holders from outside), so its cost follows what scripts made,
// not the data loaded; the whole is collected when the old generation has grown by half.
struct Tracker {
    static constexpr std::size_t kOldPrunedPerCollection = 1024;

    List young, old;
    List pending; // tracked while a collection runs (an object first wrapped as it is listed)
    Scratch scratch;
    std::size_t made = 0;            // containers tracked since the last collection
    std::size_t youngAfterPrune = 0; // young entries left by the last pruning
    std::size_t oldAtFull = 0;       // old entries after the last full collection
    std::size_t oldCursor = 0;       // where pruning of the old generation goes on
    int scopes = 0;                  // open Scopes
    bool collecting = false;

    ~Tracker() { collect(true); }

    void track(const std::shared_ptr<void>& ref, Shape shape) {
        if (collecting) {
            pending.push_back({ref, ref.get(), shape});
            return;
        }
        young.push_back({ref, ref.get(), shape});
        ++made;
        // A freed container keeps its entry (and, made together with its count, its
        // memory) until pruned: prune whenever the young list has doubled.
        if (!collecting && young.size() >= 2 * youngAfterPrune + CycleCollector::kMinDue) {
            prune(young);
            youngAfterPrune = young.size();
        }
    }
    bool due() const { return made >= CycleCollector::kMinDue; }
    bool fullDue() const {
        return old.size() >= oldAtFull + oldAtFull / 2 + CycleCollector::kMinDue;
    }

    std::size_t collect(bool full) {
        if (collecting || scopes > 0) return 0;
        collecting = true;
        std::size_t freed = collectIn(young, scratch);
        old.insert(old.end(), std::make_move_iterator(young.begin()),
                   std::make_move_iterator(young.end()));
        young.clear();
        youngAfterPrune = 0;
        made = 0;
        if (full) {
            freed += collectIn(old, scratch);
            oldAtFull = old.size();
        } else {
            pruneSomeOld();
        }
        collecting = false;
        young.swap(pending);
        return freed;
    }
    // Old containers die too (data replaced): their entries go a slice at a time.
    void pruneSomeOld() {
        for (std::size_t k = 0; k < kOldPrunedPerCollection && !old.empty(); ++k) {
            if (oldCursor >= old.size()) oldCursor = 0;
            if (old[oldCursor].ref.expired()) {
                old[oldCursor] = std::move(old.back());
                old.pop_back();
            } else {
                ++oldCursor;
            }
        }
    }
};

// Plain pointers, so that nothing is touched after the thread's tracker is gone.
thread_local Tracker* current = nullptr;
thread_local bool finished = false;

struct Owner {
    ~Owner() {
        finished = true;
        delete current;
        current = nullptr;
    }
};

Tracker* tracker() {
    if (current == nullptr && !finished) {
        thread_local Owner owner;
        (void)owner;
        current = new Tracker();
    }
    return current;
}

} // namespace

CycleCollector::Scope::Scope() {
    if (Tracker* t = tracker()) ++t->scopes;
}

CycleCollector::Scope::~Scope() {
    Tracker* t = tracker();
    if (t == nullptr || --t->scopes > 0) return;
    collectIfDue();
}

void CycleCollector::trackArray(const std::shared_ptr<void>& array) {
    if (Tracker* t = tracker()) t->track(array, Shape::Array);
}

void CycleCollector::trackDict(const std::shared_ptr<void>& dict) {
    if (Tracker* t = tracker()) t->track(dict, Shape::Dict);
}

void CycleCollector::trackInstance(const std::shared_ptr<void>& instance) {
    if (Tracker* t = tracker()) t->track(instance, Shape::Instance);
}

void CycleCollector::trackFunction(const std::shared_ptr<void>& function) {
    if (Tracker* t = tracker()) t->track(function, Shape::Function);
}

std::size_t CycleCollector::collect() {
    Tracker* t = tracker();
    return t != nullptr ? t->collect(true) : 0;
}

std::size_t CycleCollector::collectIfDue() {
    Tracker* t = tracker();
    if (t == nullptr || !t->due()) return 0;
    return t->collect(t->fullDue());
}

std::size_t CycleCollector::tracked() {
    Tracker* t = tracker();
    if (t == nullptr) return 0;
    prune(t->young);
    prune(t->old);
    return t->young.size() + t->old.size();
}

} // namespace dyn
