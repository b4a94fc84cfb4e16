#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace dyn {

// String-keyed table that keeps its keys in insertion order: the storage of anonymous
// records and of maps. Small tables are searched in order; larger ones keep a hash index.
class Dict {
public:
    using Entry = std::pair<std::string, Value>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The entry's value, or null when the key is absent.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    Value get(std::string_view key) const;
    // find() trying the entry at hint first, and set() by the same way; hint is left where
    // the key stands. A caller that meets tables of one layout again and again keeps its
    // hint and finds its key at once.
    const Value* findHinted(std::string_view key, std::uint32_t& hint) const {
        if (hint < entries_.size()) {
            const std::string& k = entries_[hint].first;
            if (sameKey(k, key)) return &entries_[hint].second;
        }
        return findMoved(key, hint);
    }
    void setHinted(std::string_view key, Value value, std::uint32_t& hint);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // Replaces the value of an existing key in place, else appends the key.
    void set(std::string_view key, Value value);
    // True when the key was there.
    bool remove(std::string_view key);
    void clear();

    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    // Field names are short: compared byte by byte without a library call.
    static bool sameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        if (a.size() > 16) return a == b;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    std::size_t indexOf(std::string_view key) const;
    const Value* findMoved(std::string_view key, std::uint32_t& hint) const;
    void rebuildIndex();
    void indexInsert(std::size_t entry);

    std::vector<Entry> entries_;
    // Open-addressed slots holding entry index + 1; 0 marks a free slot. Empty while the
    // table is small.
    std::vector<std::uint32_t> slots_;
};

} // namespace dyn
