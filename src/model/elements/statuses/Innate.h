#pragma once

#include <memory>
#include <string>

namespace dyn {
class Class;
}

namespace elements {

class Fighter;

// A fighter's fixed traits, named in its innate list: whether it has one, the traits that
// act at the start and end of fights and turns, and the one-line description shown in
// combat. Most traits are only asked for by the rules they change.
class Innate {
public:
    // Trait names compare exactly; a missing fighter has none.
    static bool has(const Fighter* fighter, const std::string& trait);
    // Fires the traits for "startcombat", "startturn", "endturn" or "endcombat"; true only
    // when a goesfirst trait fired.
    static bool check(const std::shared_ptr<Fighter>& fighter, const std::string& event);
    // The English description of one trait.
    static std::string description(const std::string& trait);
    // "INNATE: NAME description, and description." in the current language.
    static std::string innatetext(const Fighter& fighter);

    static const dyn::Class& reflection();
};

} // namespace elements
