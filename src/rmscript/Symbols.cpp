#include "rmscript/Symbols.h"

#include <deque>
#include <unordered_map>

namespace rmscript {

namespace {
struct Table {
    std::deque<std::string> names; // stable addresses for the map's keys
    std::unordered_map<std::string_view, int> ids;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

int Symbols::intern(std::string_view name) {
    Table& t = table();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    t.names.emplace_back(name);
    int id = static_cast<int>(t.names.size()) - 1;
    t.ids.emplace(t.names.back(), id);
    return id;
}

const std::string& Symbols::name(int sym) { return table().names.at(sym); }

int Symbols::count() { return static_cast<int>(table().names.size()); }

void Symbols::reset() {
    Table& t = table();
    t.ids.clear();
    t.names.clear();
}

} // namespace rmscript
