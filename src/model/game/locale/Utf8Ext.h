#pragma once

#include <unordered_map>

namespace dyn {
class Class;
}

// The fillers of the case maps ("_Locale.Utf8Ext" by name), from the generated tables.
class Utf8Ext {
public:
    using Map = std::unordered_map<char32_t, char32_t>;
    static void fillLowerToUpperMap(Map& map);
    static void fillUpperToLowerMap(Map& map);
    static const dyn::Class& reflection();
};
