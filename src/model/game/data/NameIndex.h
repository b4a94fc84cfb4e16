#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dyn/SharedList.h"
#include "game/data/Cells.h"

// The last template of each name (letters compared without case) in a list of templates,
// by a map made once per contents of the list: equipment is looked up by name for every
// card made, and the list is long. A template renamed in place is found by its new name
// once the list changes again; until then a hit whose name no longer matches rebuilds.
template <class T>
class NameIndex {
public:
    std::shared_ptr<T> last(const dyn::SharedList<std::shared_ptr<T>>& list,
                            std::string_view name) {
        if (list.contents() != contents_) rebuild(list);
        auto at = byname_.find(lower(name));
        if (at == byname_.end()) return nullptr;
        if (Cells::samelower(at->second->name, name)) return at->second;
        rebuild(list);
        at = byname_.find(lower(name));
        return at == byname_.end() ? nullptr : at->second;
    }

private:
    static std::string lower(std::string_view name) {
        std::string out(name);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    void rebuild(const dyn::SharedList<std::shared_ptr<T>>& list) {
        byname_.clear();
        for (const auto& t : list) byname_[lower(t->name)] = t;
        contents_ = list.contents();
    }

    std::uint64_t contents_ = 0;
    std::unordered_map<std::string, std::shared_ptr<T>> byname_;
};
