/*
 * Describes the card class to the dynamic layer, so that scripts can create cards, read and write
 * their fields and call their methods by name. The strings registered here are the names scripts
 * use, so changing one breaks its callers even when the C++ member stays the same. Most members
 * are bound directly, while slot kinds, enumerations and game variables pass through small
 * converters. Everything is registered once, on the first call to reflection, which then hands out
 * the same class description each time.
 */
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/templates/TemplateFields.h"

namespace elements {

// Passes the visitor the script runner and nothing else; a card without a runner yields no call,
// so the visitor isn't handed a wrapped null.
void Equipment::eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const {
    if (scriptrunner) visit(dyn::Value::instance(scriptrunner));
}

namespace {

using E = Equipment;
using B = dyn::ClassBuilder<E>;
using templates::TemplateFields;

// Builds a new list on each read. A script that changes the returned list does not change the
// card; it has to assign the list back to the field.
dyn::Value kinds(const std::vector<DiceSlotType>& list) {
    dyn::Array out;
    for (DiceSlotType k : list) out.push_back(DiceSlotTypes::toValue(k));
    return dyn::Value::array(std::move(out));
}

// Only a list is taken; its elements that are no slot kind are left out.
void setkinds(std::vector<DiceSlotType>& list, const dyn::Value& v) {
    // Anything but a list, null included, leaves the current slots untouched rather than emptying
    // them.
    if (!v.isArray()) return;
    // Assignment replaces the old slots. Because unknown elements are skipped, later ones move up:
    // a list of three with an unknown second element leaves two slots, and the third element lands
    // at index 1. The dice and position lists are not adjusted here.
    list.clear();
    for (const dyn::Value& e : v.asArray())
        if (auto k = DiceSlotTypes::fromValue(e)) list.push_back(*k);
}

// Binds a vector of slot kinds through the two converters above, since scripts see a list of
// values and not a C++ vector of enumerators. The member pointer is captured by value, so the
// stored functions stay valid after this call returns.
void slotfield(B& b, const char* name, std::vector<DiceSlotType> E::*m) {
    b.field(
        name, [m](E& e) { return kinds(e.*m); }, [m](E& e, dyn::Value v) { setkinds(e.*m, v); });
}

// An unset gamevar reads as an empty value and a set one without entries as an empty map, so
// scripts can tell the two apart.
dyn::Value vars(const E& e) {
    if (!e.gamevar) return {};
    // The map is a copy made for this read. Writing a key into it does not reach the card; that
    // takes setvar or assigning the whole field.
    auto map = std::make_shared<dyn::Dict>();
    for (const auto& [k, v] : *e.gamevar) map->set(k, dyn::Value(v));
    return dyn::Value::map(map);
}

// The counterpart of vars: assigning null or anything else that isn't a map unsets gamevar, so a
// value read from one card can be assigned to another with the same meaning.
void setvars(E& e, const dyn::Value& v) {
    if (!v.isDict()) {
        e.gamevar.reset();
        return;
    }
    // Starts from an empty map, so assignment replaces and does not merge: with a = 1 stored,
    // assigning a map that holds only b = 2 leaves just b.
    e.gamevar.emplace();
    // Values are stored as integers, so each entry is converted on the way in.
    for (const std::string& k : dyn::Reflect::fields(v))
        (*e.gamevar)[k] = dyn::Reflect::get(v, k).toInt();
}

// Registers the data members. Where a member needs a converter, the chain is broken off, because
// those helpers take the builder as an argument, and picked up again on the next line.
void fields(B& b) {
    b.field("backgroundcol", &E::backgroundcol)
        .field("bordercol", &E::bordercol)
        .field("foregroundcol", &E::foregroundcol)
        .field("highlightdicecol", &E::highlightdicecol)
        .field("highlighttextcol", &E::highlighttextcol)
        .field("currentheight", &E::currentheight)
        .field("name", &E::name)
        .field("displayname", &E::displayname)
        .field("rawname", &E::rawname)
        .field("namemodifier", &E::namemodifier);
    // Goes through ItemCategories, so that scripts deal with the category's dynamic form and not a
    // bare C++ enumerator.
    TemplateFields::enumeration<ItemCategories>(b, "category", &E::category);
    // These bind straight to the members, so a write changes that one value and runs no other
    // code. Setting size does not update width, height or slot positions the way resize(2) does,
    // and setting upgraded does not apply an upgrade.
    b.field("fulldescription", &E::fulldescription)
        .field("overwritefinalline", &E::overwritefinalline)
        .field("castdirection", &E::castdirection)
        .field("skillcard", &E::skillcard)
        .field("skillcard_special", &E::skillcard_special)
        .field("stolencard", &E::stolencard)
        .field("equippedby", &E::equippedby)
        .field("gadget", &E::gadget)
        .field("needstotal", &E::needstotal)
        .field("conditionalslots", &E::conditionalslots)
        .field("ready", &E::ready)
        .field("active", &E::active)
        .field("size", &E::size)
        .field("x", &E::x)
        .field("y", &E::y)
        .field("initialpos", &E::initialpos)
        .field("finalpos", &E::finalpos)
        .field("row", &E::row)
        .field("column", &E::column)
        .field("tx", &E::tx)
        .field("ty", &E::ty)
        .field("equipmentcol", &E::equipmentcol)
        .field("temporary_thisturnonly", &E::temporary_thisturnonly)
        .field("width", &E::width)
        .field("height", &E::height)
        .field("upgradetype", &E::upgradetype)
        .field("weakentype", &E::weakentype)
        .field("upgraded", &E::upgraded)
        .field("ignoredicevalue", &E::ignoredicevalue)
        .field("onceperbattle", &E::onceperbattle)
        .field("removefromthisbattle", &E::removefromthisbattle)
        .field("usedthisbattle", &E::usedthisbattle)
        .field("needsdoubles", &E::needsdoubles)
        .field("locked", &E::locked)
        .field("unlocked", &E::unlocked)
        .field("unlockflash", &E::unlockflash)
        .field("unlockedthisturn", &E::unlockedthisturn)
        .field("timesused", &E::timesused)
        .field("totalusesremaining", &E::totalusesremaining)
        .field("reuseable", &E::reuseable)
        .field("usesleft", &E::usesleft)
        .field("reuseableanimation", &E::reuseableanimation)
        .field("reuseableoriginalx", &E::reuseableoriginalx)
        .field("reuseableoriginaly", &E::reuseableoriginaly)
        .field("tempreuseableequipment", &E::tempreuseableequipment)
        .field("playinganimation", &E::playinganimation)
        .field("equipalpha", &E::equipalpha)
        .field("script", &E::script)
        .field("scriptbeforestartturn", &E::scriptbeforestartturn)
        .field("scriptonstartturn", &E::scriptonstartturn)
        .field("scriptendturn", &E::scriptendturn)
        .field("scriptbeforecombat", &E::scriptbeforecombat)
        .field("scriptaftercombat", &E::scriptaftercombat)
        .field("scriptonanyequipmentuse", &E::scriptonanyequipmentuse)
        .field("scriptbeforeexecute", &E::scriptbeforeexecute)
        .field("scriptonsnap", &E::scriptonsnap)
        .field("scriptiffury", &E::scriptiffury)
        .field("scriptrunner", &E::scriptrunner)
        .field("skills", &E::skills)
        .field("skillsavailable", &E::skillsavailable)
        .field("skills_temporarythisfight", &E::skills_temporarythisfight)
        .field("assigneddice", &E::assigneddice);
    slotfield(b, "slots", &E::slots);
    b.field("slotpositions", &E::slotpositions)
        .field("descriptiontextoffset", &E::descriptiontextoffset)
        .field("shakex", &E::shakex)
        .field("shakey", &E::shakey)
        .field("shocked_assigneddice", &E::shocked_assigneddice);
    // Kept apart from slots, with its own dice and position lists, so writing one leaves the other
    // alone.
    slotfield(b, "shocked_slots", &E::shocked_slots);
    b.field("shocked_slotpositions", &E::shocked_slotpositions)
        .field("shocked_textoffset", &E::shocked_textoffset);
    TemplateFields::enumeration<DiceSlotTypes>(b, "shockedtype", &E::shockedtype);
    // The properties maxslots, slotsfree and shockedslotsfree name their getters by string. Those
    // getters are registered in methods, and the names in both places have to match.
    b.field("shockedsetting", &E::shockedsetting)
        .field("shockedtext", &E::shockedtext)
        .field("shockedcol", &E::shockedcol)
        .field("shocked_showtitle", &E::shocked_showtitle)
        .field("shocked_remainingcountdown", &E::shocked_remainingcountdown)
        .field("shocked_countdown", &E::shocked_countdown)
        .field("unshockingtimer", &E::unshockingtimer)
        .field("slotshake", &E::slotshake)
        .field("flashtime", &E::flashtime)
        .field("weakened", &E::weakened)
        .field("originallyupgraded", &E::originallyupgraded)
        .field("charge", &E::charge)
        .field("aihints", &E::aihints)
        .field("priority", &E::priority)
        .field("sfxoverride", &E::sfxoverride)
        .field("playersound", &E::playersound)
        .field("enemysound", &E::enemysound)
        .field("animation", &E::animation)
        .field("onanimatecomplete", &E::onanimatecomplete)
        .field("onanimatecomplete_selectedslot", &E::onanimatecomplete_selectedslot)
        .field("onanimatecomplete_actor", &E::onanimatecomplete_actor)
        .field("onanimatecomplete_equipment", &E::onanimatecomplete_equipment)
        .field("cursedimage", &E::cursedimage)
        .field("useglitch", &E::useglitch)
        .field("blackedout", &E::blackedout)
        .field("immunetoerrors", &E::immunetoerrors)
        .field("showgold", &E::showgold)
        .field("appearsforparts", &E::appearsforparts)
        .field("preventdefault", &E::preventdefault)
        .field("maintainfury", &E::maintainfury)
        .field("alreadyfuryed", &E::alreadyfuryed)
        .field("availablethisturn", &E::availablethisturn)
        .field("availablenextturn", &E::availablenextturn)
        .field("equipmentpanel", &E::equipmentpanel)
        .field("rustcounter", &E::rustcounter)
        .field("damagethisturn", &E::damagethisturn)
        .field("damagethisscript", &E::damagethisscript)
        .field("allowupdatereuseabledescription", &E::allowupdatereuseabledescription)
        .field("remainingcountdown", &E::remainingcountdown)
        .field("countdown", &E::countdown)
        .field("reducecountdownby", &E::reducecountdownby)
        .field("reducecountdowndelay", &E::reducecountdowndelay)
        .field("maxcountdown", &E::maxcountdown)
        .field("showhealthbar", &E::showhealthbar)
        .property("maxslots", "get_maxslots")
        .field("monstercard", &E::monstercard)
        .field("healthbar", &E::healthbar)
        .field("gamevar", vars, setvars)
        .property("slotsfree", "get_slotsfree")
        .property("shockedslotsfree", "get_shockedslotsfree")
        .field("show", &E::show);
}

// Registers the callable methods. Each defaults call belongs to the method directly before it, so
// a new entry must not be put between the two. The lists are needed because C++ default arguments
// are not part of a member pointer and would be lost here.
void methods(B& b) {
    b.staticMethod("clampremainingcountdown", &E::clampremainingcountdown)
        .method("makeskillcard", &E::makeskillcard)
        .method("resetaftercombat", &E::resetaftercombat)
        .method("setmonstercard", &E::setmonstercard)
        .method("setvar", &E::setvar)
        .method("showassigneddice", &E::showassigneddice)
        .method("changecolour", &E::changecolour)
        .method("clearalternatelock", &E::clearalternatelock)
        .method("copy", &E::copy)
        .method("addslots",
                [](E& e, dyn::Value kind, std::int32_t amount) {
                    // The kind arrives as a dynamic value. If it doesn't convert to a slot kind
                    // the call does nothing, in line with how slot lists drop unknown elements.
                    if (auto k = DiceSlotTypes::fromValue(kind)) e.addslots(*k, amount);
                })
        .defaults({dyn::Value(), 1})
        .method("arrangeslots", &E::arrangeslots)
        .method("changeslots", &E::changeslots)
        .method("assigndice", &E::assigndice)
        .defaults({dyn::Value(), -1, 0})
        .method("assigndicetoshockedslot", &E::assigndicetoshockedslot)
        .defaults({dyn::Value(), -1, 0})
        // The older form, kept for scripts that still name it.
        .method("deleteme_oldassigndicetoshockedslot", &E::assigndicetoshockedslot)
        .defaults({dyn::Value(), -1, 0})
        .method("animate", &E::animate)
        .defaults({dyn::Value(), 0, true})
        .method("create", &E::create)
        .method("destroydice", &E::destroydice)
        .method("dispose", &E::dispose)
        .method("doequipmentaction", &E::doequipmentaction)
        .method("downgrade", &E::downgrade)
        .method("get_maxslots", &E::get_maxslots)
        .method("get_shockedslotsfree", &E::get_shockedslotsfree)
        .method("get_slotsfree", &E::get_slotsfree)
        .method("getnumassigneddice", &E::getnumassigneddice)
        .method("getnumassignedshockeddice", &E::getnumassignedshockeddice)
        .method("getpower", &E::getpower)
        .defaults({true})
        .method("getslots", &E::getslots)
        .method("getvar", &E::getvar)
        .method("hideassigneddice", &E::hideassigneddice)
        .method("initvariables", &E::initvariables)
        .method("playcharactervoice",
                [](E& e, dyn::InstancePtr fighter, dyn::Value) { e.playcharactervoice(fighter); })
        .method("positionshockslots", &E::positionshockslots)
        .defaults({true})
        .method("removedice", &E::removedice)
        .method("resetfornewturn", &E::resetfornewturn)
        .method("resetskillsfornewturn", &E::resetskillsfornewturn)
        .method("resetslots", &E::resetslots)
        .method("resetvar", &E::resetvar)
        .method("resize", &E::resize)
        .method("shakeslot", &E::shakeslot)
        .method("showrestriction", &E::showrestriction)
        .method("draw", &E::draw)
        .method("drawwithoutskills", &E::drawwithoutskills)
        .method("render", &E::render)
        .method("slotcheck", &E::slotcheck)
        .method("unweaken", &E::unweaken)
        .method("update", &E::update)
        .method("updatereuseabledescription", &E::updatereuseabledescription);
}

} // namespace

// Returns the one shared description of the class, building it on first use.
const dyn::Class& Equipment::reflection() {
    // A static local is initialised once, even if several threads arrive together. The lambda
    // spells out its reference return type; without it, the class description would be returned by
    // value as a copy.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        B b("elements.Equipment");
        // Lets scripts construct a card with up to three arguments: name, upgraded and weakened.
        // It uses make and not makeorreport, so an unknown name raises dyn::Error to the caller
        // instead of giving null.
        b.factory([](std::span<const dyn::Value> args) {
            // Pads short argument lists: an index past the end reads as an empty value, so a call
            // with only a name doesn't read beyond the span.
            auto at = [&](std::size_t i) { return i < args.size() ? args[i] : dyn::Value(); };
            return make(dyn::Convert<std::string>::from(at(0)), at(1).truth(), at(2).truth());
        });
        fields(b);
        methods(b);
        // Comes after both registration steps, because the properties added in fields refer to
        // getters that only methods adds.
        return b.build();
    }();
    return cls;
}

} // namespace elements
