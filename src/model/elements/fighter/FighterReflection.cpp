/*
 * Exposes Fighter to the dyn class system as "elements.Fighter", so that script values can read
 * and write its fields, call its methods and construct one. One builder collects everything: the
 * field table, the method table, the factory, and whatever the hooks in FighterHooks add to it.
 * The work happens once, on the first call of Fighter::reflection, and later calls return the same
 * class. The quoted names are what scripts use, so a C++ member can be renamed freely as long as
 * its string stays the same.
 */
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "elements/equipment/Skill.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/TurnHistory.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/TemplateFields.h"

namespace elements {

namespace {

using F = Fighter;
using B = dyn::ClassBuilder<F>;

// The fighter's own map: a script's write of a key is the fighter's. A new map written
// whole replaces it; anything else empties it.
void setvars(F& f, const dyn::Value& v) {
    // This setter never leaves gamevar without a map: a number, a string or null written by a
    // script becomes a fresh empty one, so the getter has a map to wrap.
    f.gamevar = v.isDict() ? v.dictPtr() : std::make_shared<dyn::Dict>();
}

// A graphic by name: the sprite itself when it answers by name, else null.
dyn::Value spritevalue(const std::shared_ptr<displayobjects::ISprite>& sprite) {
    // The default dyn::Value passed in the middle is the fallback answer; it is what makes the
    // result null when the hook has nothing to give.
    return FighterHooks::ask(FighterHooks::current().spritevalue, dyn::Value(), sprite);
}

// Most entries bind a member pointer and so reach the field directly. The exceptions need care:
// gamevar goes through setvars, and graphic and shadow are given a getter alone, because they are
// shown as whatever spritevalue answers and not as the stored pointer. The entry "template" maps
// to fightertemplate, since template is a reserved word in C++ and cannot name a member.
void fields(B& b) {
    b.field("equipmentslotsleft", &F::equipmentslotsleft)
        .field("lastwordstate", &F::lastwordstate)
        .field("firstwordstate", &F::firstwordstate)
        .field("innatetriggered", &F::innatetriggered)
        .field("doendturnnow", &F::doendturnnow)
        .field(
            "gamevar", [](F& f) { return dyn::Value::map(f.gamevar); },
            [](F& f, dyn::Value v) { setvars(f, v); })
        .field("showhploss", &F::showhploss)
        .field("name", &F::name)
        .field("type", &F::type)
        .field("description", &F::description)
        .field("x", &F::x)
        .field("y", &F::y)
        .field("particlex", &F::particlex)
        .field("particley", &F::particley)
        .field("particledir", &F::particledir)
        .field("ai", &F::ai)
        .field("voice", &F::voice)
        .field("chatvoice", &F::chatvoice)
        .field("hassuper", &F::hassuper)
        .field("dice", &F::dice)
        .field("bonusdice", &F::bonusdice)
        .field("extradice", &F::extradice)
        .field("dicepool", &F::dicepool)
        .field("reserveddice", &F::reserveddice)
        .field("hp", &F::hp)
        .field("maxhp", &F::maxhp)
        .field("mana", &F::mana)
        .field("maxmana", &F::maxmana)
        .field("level", &F::level)
        .field("fightswon", &F::fightswon)
        .field("fightsfled", &F::fightsfled)
        .field("gold", &F::gold)
        .field("usedupgrade", &F::usedupgrade)
        .field("hasstolencard", &F::hasstolencard)
        .field("stolencard", &F::stolencard)
        .field("equipmentused", &F::equipmentused);
    // The layout is an enum, so it is registered through a helper that takes the builder as an
    // argument. That interrupts the call chain, which starts again from the builder below.
    templates::TemplateFields::enumeration<EquipmentLayouts>(b, "layout", &F::layout);
    b.field("limitbreak", &F::limitbreak)
        .field("alternatelimitbreak", &F::alternatelimitbreak)
        .field("limitvalue", &F::limitvalue)
        .field("limitmax", &F::limitmax)
        .field("roll_total", &F::roll_total)
        .field("roll_range", &F::roll_range)
        .field("roll_totaldice", &F::roll_totaldice)
        .field("roll_realtotal", &F::roll_realtotal)
        .field("roll_target", &F::roll_target)
        .field("roll_barposition", &F::roll_barposition)
        .field("roll_jackpot", &F::roll_jackpot)
        .field("roll_offset", &F::roll_offset)
        .field("roll_error", &F::roll_error)
        .field("roll_jackpotbonus", &F::roll_jackpotbonus)
        .field("equipment", &F::equipment)
        .field("lastequipmentused", &F::lastequipmentused)
        .field("equipmenthistory", &F::equipmenthistory)
        .field("status", &F::status)
        .field("innate", &F::innate)
        .field("innateypos", &F::innateypos)
        .field("graphic", [](F& f) { return spritevalue(f.graphic); })
        .field("graphicanimated", &F::graphicanimated)
        .field("graphicxoff", &F::graphicxoff)
        .field("graphicyoff", &F::graphicyoff)
        .field("sprite", &F::sprite)
        .field("shadow", [](F& f) { return spritevalue(f.shadow); })
        .field("shadowxoff", &F::shadowxoff)
        .field("shadowyoff", &F::shadowyoff)
        .field("charactertemplate", &F::charactertemplate)
        .field("scriptbeforecombat", &F::scriptbeforecombat)
        .field("scriptaftercombat", &F::scriptaftercombat)
        .field("scriptbeforestartturn", &F::scriptbeforestartturn)
        .field("scriptonstartturn", &F::scriptonstartturn)
        .field("scriptendturn", &F::scriptendturn)
        .field("lastwords1", &F::lastwords1)
        .field("lastwords2", &F::lastwords2)
        .field("lastwords3", &F::lastwords3)
        .field("lastwords_iftheywin", &F::lastwords_iftheywin)
        .field("lastwords_endgame", &F::lastwords_endgame)
        .field("alwaysspeaklastwords", &F::alwaysspeaklastwords)
        .field("canspeaklastwords", &F::canspeaklastwords)
        .field("lastwords_selected", &F::lastwords_selected)
        .field("firstwords", &F::firstwords)
        .field("alwaysspeakfirstwords", &F::alwaysspeakfirstwords)
        .field("canspeakfirstwords", &F::canspeakfirstwords)
        .field("firstwords_selected", &F::firstwords_selected)
        .field("finderskeepers", &F::finderskeepers)
        .field("template", &F::fightertemplate)
        .field("isplayer", &F::isplayer)
        .field("turnhistory", &F::turnhistory);
    // The hook gets the same builder as the entries above, so fields it adds become part of this
    // class and not of a separate one.
    FighterHooks::call(FighterHooks::current().reflecthud, b);
}

// A defaults call belongs to the method registered just before it, so the two must move together.
// Its list lines up with the parameters from the first one on, with an empty dyn::Value holding
// the place of a parameter that has no useful default. Default arguments in a C++ declaration are
// not part of a member pointer's type, so they have to be given again here. For example, a script
// calling rolldice with only a count and a position gets startx 0, starty 0, the sound "diceroll"
// and turnroll false, and therefore no stacked dice.
void methods(B& b) {
    b.method("addjinx", &F::addjinx)
        .method("addstatus", &F::addstatus)
        .method("allocatereserveddice", &F::allocatereserveddice)
        .method("applyequipmentcurses", &F::applyequipmentcurses)
        .method("changelimitbreak", &F::changelimitbreak)
        .method("cleanup", &F::cleanup)
        .method("createplayer", &F::createplayer)
        .method("createskillcard", &F::createskillcard)
        .method("decrementstatus", &F::decrementstatus)
        .defaults({dyn::Value(), dyn::Value(false)})
        .method("destroyallequipment", &F::destroyallequipment)
        .method("dispose", &F::dispose)
        .method("endturn", &F::endturn)
        .method("endturnnow", &F::endturnnow)
        .method("createsparedice", &F::createsparedice)
        .method("fetchequipment", &F::fetchequipment)
        .defaults({dyn::Value(), dyn::Value(0.25)})
        .method("getequipmentposition", &F::getequipmentposition)
        .defaults({dyn::Value(false)})
        .method("fixskillcard", &F::fixskillcard)
        .method("getcountdownequipment", &F::getcountdownequipment)
        .method("getcurrentequipment", &F::getcurrentequipment)
        .method("getskillcard", &F::getskillcard)
        .method("getstatus", &F::getstatus)
        .method("getvar", &F::getvar)
        .method("hadstatus", &F::hadstatus)
        .method("hasequipment", &F::hasequipment)
        .method("hasstatus", &F::hasstatus)
        .method("initvariables", &F::initvariables)
        .method("isjinxed", &F::isjinxed)
        .method("limitready", &F::limitready)
        .method("onstatusremove", &F::onstatusremove)
        .method("prepequipment", &F::prepequipment)
        .method("reducehp", &F::reducehp)
        .method("remainingdice", &F::remainingdice)
        .method("removeequipment", &F::removeequipment)
        .method("removestatus", &F::removestatus)
        .method("replaceskillcard", &F::replaceskillcard)
        .method("reset_readynextturn", &F::reset_readynextturn)
        .method("rolldice", &F::rolldice)
        .defaults({dyn::Value(), dyn::Value(), dyn::Value(0), dyn::Value(0), dyn::Value("diceroll"),
                   dyn::Value(false)})
        .method("resetturnhistory", &F::resetturnhistory)
        .method("resetvar", &F::resetvar)
        .defaults({dyn::Value("")})
        .method("runbeforestartturnscripts", &F::runbeforestartturnscripts)
        .method("runonstartturnscripts", &F::runonstartturnscripts)
        .method("saveturnhistory", &F::saveturnhistory)
        .method("scraptemporaryequipment", &F::scraptemporaryequipment)
        .method("set_hassuper", &F::set_hassuper)
        .method("setvar", &F::setvar)
        .method("spaceleft", &F::spaceleft)
        .method("startturn", &F::startturn);
}

} // namespace

// Returns the one class object for Fighter, building it when first asked. The static local
// guarantees a single build even if several callers arrive at once.
const dyn::Class& Fighter::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // These registrations run before Fighter's own builder exists. Nothing called from inside
        // this initialiser may call Fighter::reflection() again, because re-entering the
        // initialisation of a static local is undefined behaviour.
        StatusEffect::reflection();
        TurnHistory::reflection();
        FighterHooks::call(FighterHooks::current().registerdisplay);
        B b("elements.Fighter");
        // Script arguments are taken by position and leniently. A missing or non-string name
        // becomes "", a missing second argument counts as false, and the third is used only if it
        // is a FighterTemplate. A call with just a name therefore makes a fighter with false and a
        // null template.
        b.factory([](std::span<const dyn::Value> a) {
            const std::string name = !a.empty() && a[0].isString() ? a[0].asString() : "";
            // The dynamic cast gives null for an instance of any other class, so a wrong object is
            // treated like no template at all.
            auto t = a.size() > 2 && a[2].isInstance()
                         ? std::dynamic_pointer_cast<templates::FighterTemplate>(a[2].instancePtr())
                         : nullptr;
            return Fighter::make(name, a.size() > 1 && a[1].truth(), t);
        });
        // Fields, methods and the display hook's additions must all reach the builder before build
        // is called, since build yields the finished class that is kept from then on.
        fields(b);
        methods(b);
        FighterHooks::call(FighterHooks::current().reflectdisplay, b);
        return b.build();
    }();
    return cls;
}

} // namespace elements
