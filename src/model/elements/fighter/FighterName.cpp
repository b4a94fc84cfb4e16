/*
 * Turns a fighter into display text: the name is translated first, and for a super fighter that
 * translated name then fills the translated "Super {enemyname}" template.
 */
#include "elements/fighter/FighterName.h"

#include "dyn/Dict.h"
#include "elements/fighter/Fighter.h"
#include "game/locale/MyLocale.h"

namespace elements {

std::string FighterName::shown(const Fighter& fighter) {
    if (!fighter.hassuper) return MyLocale::translate(fighter.name);
    dyn::Value names = dyn::Value::object();
    names.asDict().set("enemyname", dyn::Value(MyLocale::translate(fighter.name)));
    return MyLocale::variabletranslate("Super {enemyname}", names);
}

} // namespace elements
