/*
 * Plays a card's action script by picking out each piece of the form name(argument) and applying
 * it to one of the two fighters, in the order of the text. Amounts are worked out first, then
 * attacks pass through the shield before they reach the health. Text around the calls, such as
 * conditions, is not evaluated.
 */
#include "game/CardEffectStandin.h"

#include <cstdlib>
#include <regex>

#include "elements/Fighter.h"
#include "elements/StatusEffect.h"

namespace {

// "d", a number, or "d op n" with op one of + - * /.
int amount(const std::string& text, int power) {
    // A term that is neither "d" nor a number counts as 0, because atoi returns 0 for it.
    auto term = [power](const std::string& t) { return t == "d" ? power : std::atoi(t.c_str()); };
    static const std::regex binary(R"(^\s*(\w+)\s*([-+*/])\s*(\w+)\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, binary))
        return term(std::regex_replace(text, std::regex(R"(\s)"), ""));
    // With a power of 4, "d*2" gives 8 and "7/d" gives 1, as the division drops the remainder.
    const int a = term(m[1]), b = term(m[3]);
    switch (m[2].str()[0]) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    // A zero divisor yields 0 instead of an undefined integer division.
    default: return b == 0 ? 0 : a / b;
    }
}

// Shields take the blow first unless it pierces.
void attack(elements::Fighter& target, int damage, bool pierce) {
    if (damage <= 0) return;
    if (!pierce && target.hasstatus("shield")) {
        auto shield = target.getstatus("shield");
        // A shield of 3 against 5 damage absorbs 3 and is removed, and 2 go on to reducehp; a
        // shield of 5 against 3 keeps 2, and reducehp is called with 0.
        const int absorbed = std::min(shield->value, damage);
        shield->value -= absorbed;
        shield->set_displayvalue(shield->value);
        damage -= absorbed;
        if (shield->value <= 0) target.removestatus("shield");
    }
    target.reducehp(damage);
}

void inflict(elements::Fighter& f, const std::string& arg, int power) {
    const auto bar = arg.find_first_of("|,");
    const std::string type = arg.substr(0, bar);
    // "poison|2" adds 2 of "poison"; without a separator the amount is 1.
    f.addstatus(type, bar == std::string::npos ? 1 : amount(arg.substr(bar + 1), power));
}

} // namespace

void CardEffectStandin::run(const std::string& script, const dyn::InstancePtr& self,
                            const dyn::InstancePtr& target, int power) {
    auto me = std::dynamic_pointer_cast<elements::Fighter>(self);
    auto foe = std::dynamic_pointer_cast<elements::Fighter>(target);
    if (!me || !foe) return;
    // An argument ends at the first closing bracket, so brackets cannot be nested inside it.
    static const std::regex call(R"((\w+)\(([^)]*)\))");
    for (std::sregex_iterator it(script.begin(), script.end(), call), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const std::string arg = (*it)[2];
        if (name == "attack" || name == "pierceattack")
            attack(*foe, amount(arg, power), name == "pierceattack");
        else if (name == "attackself")
            attack(*me, amount(arg, power), false);
        else if (name == "drain") {
            attack(*foe, amount(arg, power), false);
            // The negated amount is the full one, whatever the foe's shield absorbed.
            me->reducehp(-amount(arg, power));
        } else if (name == "inflict")
            inflict(*foe, arg, power);
        else if (name == "inflictself")
            inflict(*me, arg, power);
    }
}
