#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace elements {

// The spellbook as scripts see it, bound as "Spellbook". Slots are 1 to 6; any other slot
// is a script error that names it.
class SpellbookPublic {
public:
    struct State {
        bool showspellbookinstructions = true;
        void reset() { *this = State(); }
    };
    static State& state();

    static bool isempty(std::int32_t slot);
    static std::string spellname(std::int32_t slot);
    static void changespell(std::int32_t slot, const std::string& name);
    static void changespellflash(std::int32_t slot, const std::string& name);
    static void erase(std::int32_t slot);
    static std::vector<std::string> getspelllist();
    static std::string getunexpectedspell();
    static const dyn::Class& reflection();
};

} // namespace elements
