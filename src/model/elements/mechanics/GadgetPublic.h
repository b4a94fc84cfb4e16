#pragma once

#include <memory>
#include <string>

namespace dyn {
class Class;
}

namespace elements {

class Fighter;

// The inventor's gadgets as scripts see them, bound as "Gadget": buttons on the inventor's
// skill card, given, swapped and recharged by name. Each acts on the player's inventor
// card only.
class GadgetPublic {
public:
    static void givegadget(const std::shared_ptr<Fighter>& fighter, const std::string& name,
                           bool temporary);
    static void changegadget(const std::shared_ptr<Fighter>& fighter, const std::string& oldname,
                             const std::string& newname);
    // "all" recharges every used gadget.
    static void reactivate(const std::shared_ptr<Fighter>& fighter, const std::string& name);
    // A gadget's button sits this far down its card.
    static std::int32_t ypos(std::size_t index) {
        return static_cast<std::int32_t>(22 + 40 * index);
    }
    // The card's height for that many gadgets.
    static std::int32_t height(std::size_t gadgets);
    // The player's inventor card takes the height of the gadgets it holds.
    static void fitcard();
    static const dyn::Class& reflection();
};

} // namespace elements
