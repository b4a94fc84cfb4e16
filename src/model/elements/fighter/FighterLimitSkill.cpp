#include "dyn/Error.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"

namespace elements {

// Templates and mods name limit breaks freely; one without an item leaves the fighter
// without that skill instead of stopping the game.
std::shared_ptr<Skill> Fighter::makelimitskill(const std::string& skillname) const {
    if (skillname.empty()) return nullptr;
    try {
        return std::make_shared<Skill>(skillname, 0);
    } catch (const dyn::Error& e) {
        lumenkit::Debug::log("Error: Fighter \"" + name + "\" has the limit break \"" + skillname +
                             "\", which is no item; it has no such limit break. (" + e.what() +
                             ")");
        return nullptr;
    }
}

std::string Fighter::limitbreakname() const { return limitbreak ? limitbreak->name : ""; }

void Fighter::changelimitbreak(const std::string& skillname) {
    if (!limitbreak ||
        lumenkit::S::lowercase(limitbreak->name) == lumenkit::S::lowercase(skillname))
        return;
    // A name without an item keeps the limit break the fighter has.
    auto next = makelimitskill(skillname);
    if (!next) return;
    // Without a screen no tooltip was made; the gauge's next frame makes it.
    const auto& hooks = FighterHooks::current();
    const bool shown = FighterHooks::ask(hooks.hastooltip, false, LIMITTOOLTIP);
    FighterHooks::call(hooks.removetooltip, LIMITTOOLTIP);
    limitbreak->remove();
    limitbreak = std::move(next);
    if (shown) FighterHooks::call(hooks.addlimittooltip, *this);
}

} // namespace elements
