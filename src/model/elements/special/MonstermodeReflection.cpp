/*
 * Publishes the party mode's state and functions to scripts under "elements.Monstermode". Fields
 * are bound to the shared State by address, so scripts and C++ work on the same values. Functions
 * that take a Fighter by reference go through small adapters, because a script holds a shared
 * pointer that may be null.
 */
#include "elements/special/Monstermode.h"

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"

namespace elements {

namespace {

using MM = Monstermode;
using FighterPtr = std::shared_ptr<Fighter>;

// By name a missing fighter is a script's mistake: it does nothing.
template <auto Op>
void onfighter(const FighterPtr& f) {
    // The null test covers the fighter alone; an error thrown by the wrapped function still
    // reaches the script.
    if (f) Op(*f);
}

template <auto Op>
void onfightername(const FighterPtr& f, const std::string& name) {
    // Used where the function also needs a member's name. An unknown name is not filtered here:
    // updatecardhp(), for one, throws on it.
    if (f) Op(*f, name);
}

} // namespace

// The script name is the C++ name turned into a string, so renaming a field in State also renames
// what scripts must write.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)

const dyn::Class& Monstermode::reflection() {
    // The lambda runs once, on the first call. Its return type is spelled out because a deduced
    // one would drop the reference and return a copy of the class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        // The roster holds Monstermodecard objects, so their class is set up before the field that
        // exposes them.
        Monstermodecard::reflection();
        dyn::ClassBuilder<Monstermode> b("elements.Monstermode");
        // Not all of State is listed: changesunderway and the two display objects of the switch
        // card are left out and stay on the C++ side.
        b ROLLMIRE_FIELD(cardlist) ROLLMIRE_FIELD(mode) ROLLMIRE_FIELD(currentmonster)
            ROLLMIRE_FIELD(previousmonster) ROLLMIRE_FIELD(selectedplayer)
                ROLLMIRE_FIELD(maxswitches) ROLLMIRE_FIELD(switchesthisturn)
                    ROLLMIRE_FIELD(dicesupressed) ROLLMIRE_FIELD(loadplayergraphicinsteadofmonster)
                        ROLLMIRE_FIELD(firstwordspokenlist) ROLLMIRE_FIELD(actualscrollposition)
                            ROLLMIRE_FIELD(targetscrollposition);
        // The hook adds its own entries to the same builder, so it has to be installed before the
        // first call; one set later is not seen.
        if (const auto& face = SpecialSceneryHooks::current().reflectswitchcardface) face(b);
        // The queries hasspoken, canswitch, partysize, selecting and changing are not registered.
        // activate and switchfighters are bound directly, since they take a shared pointer and
        // deal with null themselves.
        return b.staticMethod("newrun", &MM::newrun)
            .staticMethod("add", &MM::add)
            .staticMethod("removecard", &MM::removecard)
            .staticMethod("getmonstermodecard", &MM::getmonstermodecard)
            .staticMethod("changeinto", &onfightername<&MM::changeinto>)
            .staticMethod("activate", &MM::activate)
            .staticMethod("switchfighters", &MM::switchfighters)
            .staticMethod("prepareswitchfighterscard", &MM::prepareswitchfighterscard)
            .staticMethod("dealmonstercards", &onfighter<&MM::dealmonstercards>)
            .staticMethod("fetchmonstercards", &onfighter<&MM::fetchmonstercards>)
            .staticMethod("shufflecards", &MM::shufflecards)
            .staticMethod("sortcards", &MM::sortcards)
            .staticMethod("startcombat", &onfighter<&MM::startcombat>)
            .staticMethod("startturn", &onfighter<&MM::startturn>)
            .staticMethod("endturn", &onfighter<&MM::endturn>)
            .staticMethod("endcombat", &onfighter<&MM::endcombat>)
            .staticMethod("updatecardhp", &onfightername<&MM::updatecardhp>)
            .staticMethod("memorisecardcountdowns", &onfightername<&MM::memorisecardcountdowns>)
            .staticMethod("recallcardcountdowns", &onfightername<&MM::recallcardcountdowns>)
            .staticMethod("clearoldequipment", &onfighter<&MM::clearoldequipment>)
            .staticMethod("getplayerequiplist", &MM::getplayerequiplist)
            .staticMethod("createpreviewequipment", &MM::createpreviewequipment)
            .staticMethod("hasfirstwords", &MM::hasfirstwords)
            .staticMethod("haslastwords", &MM::haslastwords)
            .staticMethod("selectioncontrols", &onfighter<&MM::selectioncontrols>)
            .staticMethod("drawskillcard",
                          [](const std::shared_ptr<Equipment>& card, double x, double y) {
                              // A null card draws nothing.
                              if (card) MM::drawskillcard(*card, x, y);
                          })
            .staticMethod("createfightertemplate", &MM::createfightertemplate)
            .staticMethod("createmonstercard", &MM::createmonstercard)
            .build();
    }();
    return cls;
}

#undef ROLLMIRE_FIELD

} // namespace elements
