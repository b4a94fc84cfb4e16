// "elements.Spellbook" by name: the slots' state and the operations on spells.
#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"

namespace elements {

const dyn::Class& Spellbook::reflection() {
    State& s = state();
    using FighterPtr = std::shared_ptr<Fighter>;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Spellbook>("elements.Spellbook")
            .staticField("spells", &s.spells)
            .staticField("spells_availablethisturn", &s.spells_availablethisturn)
            .staticField("spells_availablenextturn", &s.spells_availablenextturn)
            .staticField("equipmentslots", &s.equipmentslots)
            .staticField("upgradedslots", &s.upgradedslots)
            .staticField("precast", &s.precast)
            .staticField("showshadow", &s.showshadow)
            .staticField("xoffset", &s.xoffset)
            .staticField("summonedequipment", &s.summonedequipment)
            .staticField("lastrandomspell", &s.lastrandomspell)
            .staticMethod("reset", &reset)
            .staticMethod("learnspell", &learnspell)
            .staticMethod("createspell", &createspell)
            .staticMethod("matchingspell", &matchingspell)
            .staticMethod("spellat", &spellat)
            .staticMethod("adddice",
                          [](const std::shared_ptr<Dice>& die) { return die && adddice(*die); })
            .staticMethod("startturn", &startturn)
            .staticMethod("summon",
                          [](std::int32_t slot, const FighterPtr& actor, const CardPtr& card) {
                              if (actor) summon(slot, *actor, card);
                          })
            .staticMethod(
                "summon_create",
                [](std::int32_t slot, const FighterPtr& actor, const CardPtr& card, double delay) {
                    if (actor) summon_create(slot, *actor, card, delay);
                })
            .staticMethod("sorceresssummon", &sorceresssummon)
            .staticMethod("cleanupsorceress", &cleanupsorceress)
            .staticMethod("cleanup", &cleanup)
            .staticMethod("chooseslot",
                          [](std::int32_t slot, const FighterPtr& player) {
                              if (player) chooseslot(slot, *player);
                          })
            .staticMethod("hiddenslot", &hiddenslot)
            .staticMethod("getselectedslot", &getselectedslot)
            .build();
    return cls;
}

} // namespace elements
