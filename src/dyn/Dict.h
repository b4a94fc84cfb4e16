#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace dyn {

// String-keyed table that keeps its keys in insertion order: the storage of anonymous
// records and of maps. Small tables are searched in order; larger ones keep a hash index.
// Callers that know a key's interned number (dyn::Names) find it by number and a hint.
// A key removed from an indexed table leaves a hole in the order, which nothing finds; the
// holes go once they are half the entries, or before the entries are read in order.
class Dict {
public:
    struct Entry : std::pair<std::string, Value> {
        Entry(std::string key, Value value, std::uint32_t number, std::uint32_t keyHash)
            : pair(std::move(key), std::move(value)), name(number), hash(keyHash) {}
        // The key's interned number; 0 until a lookup by number met the key.
        mutable std::uint32_t name;
        // The key's hash once the table is indexed (0 before): a probe compares texts only
        // on a likely match, and the index is made again without hashing a key.
        mutable std::uint32_t hash;
    };

    std::size_t size() const { return entries_.size() - holes_; }
    bool empty() const { return size() == 0; }

    // The entry's value, or null when the key is absent.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    Value get(std::string_view key) const;
    // find() by the key's interned number, trying the entry at hint first, and set() by
    // the same way; hint is left where the key stands. A caller that meets records of one
    // layout again and again keeps its hint and finds its key by one comparison.
    // The key goes by reference: its text is read only on a miss.
    const Value* findHinted(const std::string& key, std::uint32_t name, std::uint32_t& hint) const {
        if (const Value* v = atHint(name, hint)) [[likely]]
            return v;
        return findMoved(key, name, hint);
    }
    void setHinted(const std::string& key, std::uint32_t name, const Value& value,
                   std::uint32_t& hint) {
        if (Value* v = atHint(name, hint)) [[likely]]
            *v = value;
        else
            setMoved(key, name, value, hint);
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // Room for n entries: a record whose fields are known is made without growing.
    void reserve(std::size_t n) { entries_.reserve(n); }
    // A key the table does not hold yet, with its interned number.
    void appendNew(std::string_view key, std::uint32_t name, Value value) {
        append(key, std::move(value), name);
    }
    // Replaces the value of an existing key in place, else appends the key.
    void set(std::string_view key, Value value);
    // True when the key was there.
    bool remove(std::string_view key);
    // The same for the key that is a whole number's digits (as Std::wholeText writes
    // them; n below 1e15 either way): such a key hashes as its number, so these neither
    // write nor hash its text.
    const Value* findWhole(long long n) const;
    void setWhole(long long n, Value value);
    bool removeWhole(long long n);
    void clear();

    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const {
        if (holes_ != 0) [[unlikely]]
            closeHoles();
        return entries_;
    }

private:
    // An entry's number while it is a hole: no key's interned number is as large.
    static constexpr std::uint32_t kHole = UINT32_MAX;
    // A slot whose entry was removed: a search goes on past it.
    static constexpr std::uint32_t kGone = UINT32_MAX;

    std::size_t indexOf(std::string_view key) const;
    template <class Same>
    std::size_t probe(std::uint32_t hash, Same same) const;
    std::size_t slotOf(std::string_view key, std::uint32_t hash) const;
    std::size_t slotOfWhole(long long n, std::uint32_t hash) const;
    void removeSlot(std::size_t slot);
    void closeHoles() const;
    // Compares byte lengths: counting entries of this size costs a division.
    Value* atHint(std::uint32_t name, std::uint32_t hint) const {
        auto bytes = reinterpret_cast<std::uintptr_t>(std::to_address(entries_.end())) -
                     reinterpret_cast<std::uintptr_t>(entries_.data());
        if (std::uintptr_t(hint) * sizeof(Entry) >= bytes) return nullptr;
        const Entry& e = entries_[hint];
        return e.name == name ? const_cast<Value*>(&e.second) : nullptr;
    }
    const Value* findMoved(std::string_view key, std::uint32_t name, std::uint32_t& hint) const;
    void setMoved(std::string_view key, std::uint32_t name, const Value& value,
                  std::uint32_t& hint);
    void append(std::string_view key, Value value, std::uint32_t name, std::uint32_t hash = 0);
    void rebuildIndex() const;
    void indexInsert(std::size_t entry) const;

    // Holes are closed on a read of the order, which changes nothing anyone can see.
    mutable std::vector<Entry> entries_;
    // Open-addressed slots holding entry index + 1; 0 marks a free slot, kGone one whose
    // entry was removed. Empty while the table is small.
    mutable std::vector<std::uint32_t> slots_;
    mutable std::size_t holes_ = 0;
};

} // namespace dyn
