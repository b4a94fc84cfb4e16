/*
 * Connects the special enemies to the rest of the game: init registers their classes and loads
 * their data, templatefor recognises Jester names, and startcombat starts the Jester's script.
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

// An enemy without the innate is left alone. The enemy must already be owned by a shared_ptr, or
// shared_from_this throws.
void SpecialEnemies::startcombat(Fighter& enemy) {
    if (Innate::has(&enemy, "randomequipment"))
        JesterEnemy::startturn(std::static_pointer_cast<Fighter>(enemy.shared_from_this()));
}

// Null means that the name is not a Jester's.
std::shared_ptr<templates::FighterTemplate> SpecialEnemies::templatefor(const std::string& name) {
    if (JesterEnemy::isjestername(name))
        return JesterEnemy::gettemplate(JesterEnemy::levelof(name));
    return nullptr;
}

} // namespace elements
