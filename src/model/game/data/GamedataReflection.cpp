// "Gamedata" by name and the classes it registers, kept apart from the lists and lookups:
// the registered classes read those lists.
#include "game/data/Gamedata.h"

#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/equipment/Cost.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "elements/motion/Animation.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusApply.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/unlocks/Locked.h"
#include "game/data/CharacterFact.h"
#include "game/data/ClassRegistrationHooks.h"
#include "game/data/JsonHelp.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "game/data/Status.h"
#include "game/state/RemixPublic.h"
#include "modkit/Modkit.h"
#include "utils/Point.h"

namespace {

// The classes the tables fill and the vocabularies scripts reach, registered by name.
void registerdataclasses() {
    using namespace elements::templates;
    // The class each call returns is dropped: these calls are made for the registration they
    // cause. In the bodies shown here, Mods and JsonHelp among them, reflection() builds its class
    // in a function-local static, so a class that something else asked for earlier is not built a
    // second time.
    utils::Point::reflection();
    // The condition both fetches the hook and tests it. With no hook set the step is skipped and
    // registration goes on with CharacterFact, so a program that needs no animation classes can
    // leave it empty.
    if (const auto& animation = ClassRegistrationHooks::current().registerAnimationClasses)
        animation();
    CharacterFact::reflection();
    // These vocabularies are registered through type() instead of reflection(), but the call
    // serves the same end and its result is dropped too.
    elements::DiceSlotTypes::type();
    elements::ItemCategories::type();
    elements::EquipmentLayouts::type();
    // Scripts name the node kinds before any floor is made.
    elements::DungeonBlockTypes::type();
    // ItemTemplate and RemixTemplate are found through the using-directive for elements::templates
    // at the top of the function. Names from elements itself, such as elements::Card further down,
    // still need their qualifier.
    StatusTemplate::reflection();
    ShopkeeperTemplate::reflection();
    CreditTemplate::reflection();
    ChallengeTemplate::reflection();
    EquipmentTemplate::reflection();
    SpellTemplate::reflection();
    ItemTemplate::reflection();
    RemixTemplate::reflection();
    FighterTemplate::reflection();
    EpisodeTemplate::reflection();
    CharacterTemplate::reflection();
    Status::reflection();
    Rules::reflection();
    JsonHelp::reflection();
    Mods::reflection();
    modkit::Modkit::registerclasses();
    elements::Locked::reflection();
    elements::Animation::reflection();
    elements::Cost::reflection();
    elements::Dice::reflection();
    elements::Equipment::reflection();
    // The deck's piles hold cards: read by name before any script has run, they need it too.
    elements::Card::reflection();
    elements::Skill::reflection();
    elements::Spell::reflection();
    elements::StatusEffect::reflection();
    elements::StatusApply::reflection();
    elements::JinxApply::reflection();
    elements::Jinx::reflection();
    RemixPublic::reflection();
}

} // namespace

// Lets start-up code ask for the registration without handling a dyn::Class. Calling it again is
// harmless, because reflection() does its work only on the first call.
void Gamedata::registerclasses() { reflection(); }

// Script name and member name come from one word: ROLLMIRE_LIST(itemlist) becomes
// .staticField("itemlist", &s.itemlist). Renaming a member of State therefore also renames what
// scripts must write. The macro needs a local called s in scope, which is why it is undefined
// again right after the function.
#define ROLLMIRE_LIST(n) .staticField(#n, &s.n)

// Returns the class object for Gamedata. The first call registers the other data classes and then
// builds this one; later calls only hand back the stored reference.
const dyn::Class& Gamedata::reflection() {
    // The language runs this initializer once, even with several threads calling. Nothing called
    // from it may ask for Gamedata::reflection() again, since entering a static's initializer
    // recursively is undefined behaviour. If it throws, the next call starts it over.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Placed inside the initializer so that the other classes are registered along with
        // Gamedata, once, and before its own builder starts.
        registerdataclasses();
        // The fields below are given as addresses inside this object, so State has to stay where
        // it is. Loaders may clear and refill a list, as ItemLoader does, because the vector
        // itself does not move.
        State& s = state();
        using S = std::string;
        // A list in State can be reached by name only if it has an entry in this chain, and a
        // function only if it has a staticMethod line.
        return dyn::ClassBuilder<Gamedata>("Gamedata") ROLLMIRE_LIST(
                   equipmenttemplates) ROLLMIRE_LIST(equipmentlist)
            ROLLMIRE_LIST(completeequipmentlist) ROLLMIRE_LIST(spelltemplates) ROLLMIRE_LIST(
                   spelltemplates_vanilla) ROLLMIRE_LIST(spelltemplates_paralleluniverse)
                ROLLMIRE_LIST(spelllist) ROLLMIRE_LIST(fightertemplates) ROLLMIRE_LIST(
                    fighterlist) ROLLMIRE_LIST(fighterlist_enemies) ROLLMIRE_LIST(itemtemplates)
                    ROLLMIRE_LIST(itemlist) ROLLMIRE_LIST(charactertemplates) ROLLMIRE_LIST(
                        characterlist) ROLLMIRE_LIST(remixtemplates) ROLLMIRE_LIST(statustemplates)
                        ROLLMIRE_LIST(shopkeepertemplates) ROLLMIRE_LIST(
                            challengetemplates) ROLLMIRE_LIST(credits) ROLLMIRE_LIST(finaleparty)
                            .staticMethod("loadequipmentdata", &Gamedata::loadequipmentdata)
                            .staticMethod("loadfighterdata", &Gamedata::loadfighterdata)
                            .staticMethod("loaditemdata", &Gamedata::loaditemdata)
                            .staticMethod("loadcharacterandepisodedata",
                                          &Gamedata::loadcharacterandepisodedata)
                            .staticMethod("loadremixdata", &Gamedata::loadremixdata)
                            .staticMethod("loadstatusdata", &Gamedata::loadstatusdata)
                            .staticMethod("loadshopkeepertext", &Gamedata::loadshopkeepertext)
                            .staticMethod("loadchallengedata", &Gamedata::loadchallengedata)
                            .staticMethod("loadcredits", &Gamedata::loadcredits)
                            .staticMethod("loadfinalepartydata", &Gamedata::loadfinalepartydata)
                            .staticMethod("loadjesterdata", &Gamedata::loadjesterdata)
                            .staticMethod("upgradeeffect", &Gamedata::upgradeeffect)
                            .staticMethod("getequipmenttemplate", &Gamedata::getequipmenttemplate)
                            .staticMethod("getfightertemplate", &Gamedata::getfightertemplate)
                            .staticMethod("getitemtemplate", &Gamedata::getitemtemplate)
                            .staticMethod("getremixtemplate", &Gamedata::getremixtemplate)
                            .staticMethod("getstatustemplate", &Gamedata::getstatustemplate)
                            .staticMethod("getchallengetemplate", &Gamedata::getchallengetemplate)
                            .staticMethod("getchar", &Gamedata::getchar)
                            .staticMethod("getspelltemplate", &Gamedata::getspelltemplate)
                            .staticMethod("getcredit", &Gamedata::getcredit)
                            .staticMethod("getfinalemember", &Gamedata::getfinalemember)
                            .staticMethod("getshopkeeperlines", &Gamedata::getshopkeeperlines)
                            .staticMethod("completeenemylist", &Gamedata::completeenemylist)
                            .rawStaticMethod(
                                "randomenemylist", 2,
                                [](std::span<const dyn::Value> a) {
                                    // The raw form receives the script values unconverted, so the
                                    // lambda converts both arguments and the result itself. A null
                                    // second argument becomes -1: (3, null) calls
                                    // randomenemylist(3, -1), while (3, 2) passes both numbers
                                    // through.
                                    return dyn::Convert<Names>::to(randomenemylist(
                                        a[0].toInt(), a[1].isNull() ? -1 : a[1].toInt()));
                                })
                            .staticMethod("sanitisescript",
                                          [](const S& cell) { return sanitisescript(cell); })
                            .build();
    }();
    return cls;
}

#undef ROLLMIRE_LIST
