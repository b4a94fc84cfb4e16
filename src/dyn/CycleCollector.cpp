#include "dyn/CycleCollector.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Value.h"

namespace dyn {

namespace {

struct Tracked {
    std::weak_ptr<void> ref;
    const void* address; // valid while ref has not expired
    bool array;          // an Array, else a Dict
};

// One thread's containers and collection schedule.
struct Tracker {
    std::vector<Tracked> all;
    std::size_t sinceCollect = 0; // containers tracked since the last collection
    std::size_t afterPrune = 0;   // entries left by the last pruning
    std::size_t survivors = 0;    // containers alive after the last collection
    int scopes = 0;               // open Scopes
    bool collecting = false;

    ~Tracker();
    void prune() {
        std::erase_if(all, [](const Tracked& t) { return t.ref.expired(); });
        afterPrune = all.size();
    }
    void track(const std::shared_ptr<void>& ref, bool array) {
        all.push_back({ref, ref.get(), array});
        ++sinceCollect;
        // Freed containers keep their entry (and, made together with their count, their
        // memory) until pruned: prune whenever the list has doubled.
        if (all.size() >= 2 * afterPrune + MIN_DUE_ENTRIES) prune();
    }
    std::size_t collect();
    static constexpr std::size_t MIN_DUE_ENTRIES = 1024;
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

template <class F>
void eachChild(const Tracked& t, F visit) {
    if (t.array) {
        for (const Value& v : *static_cast<const Array*>(t.address)) visit(v);
    } else {
        for (const auto& entry : static_cast<const Dict*>(t.address)->entries())
            visit(entry.second);
    }
}

bool isContainer(const Value& v) { return v.isArray() || v.isDict(); }

std::size_t Tracker::collect() {
    if (collecting || scopes > 0) return 0;
    collecting = true;
    prune();
    // A container wrapped anew may be listed twice: keep one entry.
    std::unordered_map<const void*, std::size_t> index;
    index.reserve(all.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!index.emplace(all[i].address, kept).second) continue;
        if (kept != i) all[kept] = std::move(all[i]);
        ++kept;
    }
    all.resize(kept);
    const std::size_t n = all.size();
    // References from outside the tracked containers: each one's count less the
    // references other containers hold.
    std::vector<long> outside(n);
    for (std::size_t i = 0; i < n; ++i) outside[i] = all[i].ref.use_count();
    for (std::size_t i = 0; i < n; ++i) {
        eachChild(all[i], [&](const Value& v) {
            if (!isContainer(v)) return;
            auto at = index.find(v.identity());
            if (at != index.end()) --outside[at->second];
        });
    }
    // Whatever a container held from outside reaches stays.
    std::vector<bool> reached(n, false);
    std::vector<std::size_t> work;
    for (std::size_t i = 0; i < n; ++i) {
        if (outside[i] > 0) {
            reached[i] = true;
            work.push_back(i);
        }
    }
    while (!work.empty()) {
        std::size_t i = work.back();
        work.pop_back();
        eachChild(all[i], [&](const Value& v) {
            if (!isContainer(v)) return;
            auto at = index.find(v.identity());
            if (at == index.end() || reached[at->second]) return;
            reached[at->second] = true;
            work.push_back(at->second);
        });
    }
    // The rest is held only by unreachable containers: hold each while emptying all of
    // them, then let them go.
    std::vector<std::shared_ptr<void>> garbage;
    std::vector<bool> arrays;
    for (std::size_t i = 0; i < n; ++i) {
        if (reached[i]) continue;
        if (auto held = all[i].ref.lock()) {
            garbage.push_back(std::move(held));
            arrays.push_back(all[i].array);
        }
    }
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        if (arrays[i]) {
            Array emptied;
            emptied.swap(*static_cast<Array*>(garbage[i].get()));
        } else {
            static_cast<Dict*>(garbage[i].get())->clear();
        }
    }
    const std::size_t freed = garbage.size();
    garbage.clear();
    prune();
    survivors = all.size();
    sinceCollect = 0;
    collecting = false;
    return freed;
}

Tracker::~Tracker() { collect(); }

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
    if (Tracker* t = tracker()) t->track(array, true);
}

void CycleCollector::trackDict(const std::shared_ptr<void>& dict) {
    if (Tracker* t = tracker()) t->track(dict, false);
}

std::size_t CycleCollector::collect() {
    Tracker* t = tracker();
    return t != nullptr ? t->collect() : 0;
}

std::size_t CycleCollector::collectIfDue() {
    Tracker* t = tracker();
    if (t == nullptr || t->sinceCollect < std::max(MIN_DUE, t->survivors)) return 0;
    return t->collect();
}

std::size_t CycleCollector::tracked() {
    Tracker* t = tracker();
    if (t == nullptr) return 0;
    t->prune();
    return t->all.size();
}

} // namespace dyn
