#pragma once

#include <string>
#include <utility>
#include <vector>

namespace displayobjects {

// A short map kept in insertion order, which is the scenery's drawing order: setting a key
// again moves it to the end. Walks go over a copy, so a walk may change the map.
template <typename V>
class ArrayMap {
public:
    struct Entry {
        std::string key;
        V value;
    };

    bool exists(const std::string& key) const { return find(key) != entries.end(); }
    V get(const std::string& key) const {
        const auto it = find(key);
        return it == entries.end() ? V{} : it->value;
    }
    void set(const std::string& key, V value) {
        remove(key);
        entries.push_back({key, std::move(value)});
    }
    bool remove(const std::string& key) {
        const auto it = find(key);
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.key);
        return out;
    }
    // The values in order, copied.
    std::vector<V> iterator() const {
        std::vector<V> out;
        for (const Entry& e : entries) out.push_back(e.value);
        return out;
    }
    std::size_t size() const { return entries.size(); }

    std::vector<Entry> entries;

private:
    auto find(const std::string& key) const {
        auto it = entries.begin();
        while (it != entries.end() && it->key != key) ++it;
        return it;
    }
};

} // namespace displayobjects
