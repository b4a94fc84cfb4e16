/*
 * Routes general fight and map code to the Jester and Ziza Rava. init() registers the reflected
 * classes before either enemy's own init() runs, templatefor() turns a name into a template, and
 * startcombat() picks the enemy's behaviour from its innates.
 */
#include "elements/special/SpecialEnemies.h"

#include "elements/fighter/Fighter.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/Monstermode.h"
#include "elements/special/MonstermodePublic.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/statuses/Innate.h"
#include "elements/templates/FighterTemplate.h"

namespace elements {

void SpecialEnemies::init() {
    JesterEnemy::reflection();
    Monstermode::reflection();
    MonstermodePublic::reflection();
    ZizaRavaEnemy::reflection();
    JesterEnemy::init();
    ZizaRavaEnemy::init();
}

void SpecialEnemies::startcombat(Fighter& enemy) {
    // shared_from_this() needs the enemy to be owned by a shared_ptr already; it throws for a
    // Fighter that is not.
    const auto self = std::static_pointer_cast<Fighter>(enemy.shared_from_this());
    if (Innate::has(&enemy, "randomequipment")) JesterEnemy::startturn(self);
    // The innate alone is not enough: the active flag, which templatefor() sets, must be on as
    // well.
    if (Innate::has(&enemy, "randomequipmentzizarava") && ZizaRavaEnemy::state().active)
        ZizaRavaEnemy::startcombat(self);
}

std::shared_ptr<templates::FighterTemplate> SpecialEnemies::templatefor(const std::string& name) {
    if (JesterEnemy::isjestername(name))
        return JesterEnemy::gettemplate(JesterEnemy::levelof(name));
    // Her encounter is set up with her template, as her map node does.
    if (name == "Ziza Rava") {
        auto t = ZizaRavaEnemy::gettemplate();
        ZizaRavaEnemy::state().active = true;
        return t;
    }
    return nullptr;
}

} // namespace elements
