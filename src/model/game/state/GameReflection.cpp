/*
 * Publishes Game to scripts as one reflected class, with state variables as static fields, methods
 * as static operations and three accessor pairs as properties. The fields are bound to the storage
 * of the run's and the UI's state, so scripts and C++ share the same variables. Operations are
 * registered by walking an ordered list of names and looking up a binder for each; where script
 * values do not fit a C++ signature, the binder adapts them. The class is built at the first
 * request and kept from then on.
 */
#include "game/state/Game.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "ai/AIDice.h"
#include "ai/AIDiceView.h"
#include "ai/AIEquipment.h"
#include "ai/AIEquipmentView.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "game/data/Safetychecks.h"
#include "game/state/ByName.h"
#include "game/state/GameDisplayHooks.h"

namespace {

using Builder = dyn::ClassBuilder<Game>;
using V = dyn::Value;
using S = std::string;

// Registers a variable by its address, with its C++ type deduced from the pointer. The class is
// kept for good, so the variable must stay at that address just as long.
template <class F>
void field(Builder& b, const char* name, F* variable) {
    b.staticField(name, variable);
}

// A reference to an object of one class; anything else is stored as none.
void object(Builder& b, const char* name, dyn::InstancePtr* variable, const char* classname) {
    // The getter reads the variable anew at each access, so a change made in C++ shows up at once.
    // The setter does not throw on an object of the wrong class: the old reference is lost and the
    // field becomes null. Both closures keep bare pointers, which is why the class name has to be
    // a string literal or something else that lasts.
    b.staticField(
        name, [variable] { return V::instance(*variable); },
        [variable, classname](const V& v) {
            *variable = ByName::isa(v, classname) ? v.instancePtr() : nullptr;
        });
}

// The same rule for arguments: whatever is not a fighter, null included, reaches the C++ method as
// a null fighter. Methods called through this helper must therefore cope with null.
dyn::InstancePtr fighter(const V& v) {
    return ByName::isa(v, "elements.Fighter") ? v.instancePtr() : nullptr;
}

// A script function as a call of no arguments; none stays none.
std::function<void()> callable(const dyn::FunctionPtr& f) {
    // An empty std::function comes back for a null script function, so callers can test it like
    // any other callback. Otherwise the closure holds its own copy of the function pointer, and
    // whatever the script returns is dropped.
    if (!f) return {};
    return [f] { f->call({}); };
}

// In the order scripts list them, the run's and the UI's fields interleaved.
void fields(Builder& b, Game::RunState& r, Game::UiState& u) {
    field(b, "has4kassets", &u.has4kassets);
    field(b, "cheatsactive", &u.cheatsactive);
    field(b, "flickactive", &u.flickactive);
    field(b, "flickertimer", &u.flickertimer);
    // References to objects go through the checked binding, so a script cannot leave an object of
    // another class where C++ code expects this one.
    object(b, "achievements", &r.achievements, "Achievements");
    field(b, "backgroundcol", &u.backgroundcol);
    field(b, "foregroundcol", &u.foregroundcol);
    field(b, "twoframeanimation", &u.twoframeanimation);
    field(b, "playerdirection", &u.playerdirection);
    // These two names reach the stored references directly. The properties "player" and "monster",
    // registered after the operations, go through get_player, set_player and their counterparts
    // instead.
    object(b, "_player", &r._player, "elements.Fighter");
    object(b, "_monster", &r._monster, "elements.Fighter");
    // The two clock readings are in milliseconds, while deltatime is in seconds: readings of 1000
    // and then 1016 give 0.016. The next updatetimer call overwrites anything a script writes
    // here.
    field(b, "now", &r.now);
    field(b, "lastframetime", &r.lastframetime);
    field(b, "deltatime", &r.deltatime);
    field(b, "id_dice", &u.id_dice);
    field(b, "hot_dice", &u.hot_dice);
    field(b, "active_dice", &u.active_dice);
    object(b, "active_diceobj", &u.active_diceobj, "elements.Dice");
    object(b, "selected_dice", &u.selected_dice, "elements.Dice");
    object(b, "id_collectible", &u.id_collectible, "elements.Collectible");
    object(b, "hot_collectible", &u.hot_collectible, "elements.Collectible");
    object(b, "active_collectible", &u.active_collectible, "elements.Collectible");
    field(b, "diceplaced", &r.diceplaced);
    field(b, "dicetoplace", &r.dicetoplace);
    field(b, "equipmentplaced", &r.equipmentplaced);
    field(b, "equipmenttoplace", &r.equipmenttoplace);
    field(b, "conditionalequipmentdicesum", &r.conditionalequipmentdicesum);
    field(b, "uselowfpsmode", &u.uselowfpsmode);
    field(b, "lastwordsenemies", &r.lastwordsenemies);
    // The raw index, which is -1 before the first floor. The operation getcurrentfloor gives this
    // value plus 2, so the two must not be mixed.
    field(b, "currentfloor", &r.currentfloor);
    object(b, "target", &u.target, "elements.DungeonBlock");
    object(b, "clickednode", &u.clickednode, "elements.GraphNode");
    object(b, "hovernode", &u.hovernode, "elements.GraphNode");
    // Read by removeandclearfog as the node to clear, and set to null by it afterwards.
    object(b, "activenode", &r.activenode, "elements.GraphNode");
    field(b, "playerstepqueue", &u.playerstepqueue);
    field(b, "playermoving", &u.playermoving);
    field(b, "playermovespeed", &u.playermovespeed);
    field(b, "playeroffset", &u.playeroffset);
    field(b, "playeranimationstate", &u.playeranimationstate);
    field(b, "comboreturnlist", &r.comboreturnlist);
    field(b, "combodicelist", &r.combodicelist);
    field(b, "showsoundevents", &u.showsoundevents);
    field(b, "playerdicexposition", &u.playerdicexposition);
    field(b, "playerdiceyposition", &u.playerdiceyposition);
    field(b, "dicexoffset", &u.dicexoffset);
    field(b, "diceyoffset", &u.diceyoffset);
    field(b, "_combatcamera", &u._combatcamera);
    field(b, "selectedlastwords", &r.selectedlastwords);
    field(b, "selectedlastwords_text", &r.selectedlastwords_text);
    field(b, "selectedfirstwords", &r.selectedfirstwords);
    field(b, "dicehistory", &r.dicehistory);
    field(b, "rules_stackplayerdice", &r.rules_stackplayerdice);
    field(b, "rules_stackplayerdice_index", &r.rules_stackplayerdice_index);
    field(b, "rules_stackplayerdice_resetsequence", &r.rules_stackplayerdice_resetsequence);
    field(b, "rules_stackplayerdice_loopsequence", &r.rules_stackplayerdice_loopsequence);
    field(b, "rules_stackenemydice", &r.rules_stackenemydice);
    field(b, "rules_stackenemydice_index", &r.rules_stackenemydice_index);
    field(b, "rules_stackenemydice_resetsequence", &r.rules_stackenemydice_resetsequence);
    field(b, "rules_stackenemydice_loopsequence", &r.rules_stackenemydice_loopsequence);
    object(b, "continuesave", &r.continuesave, "utils.ContinueSave");
    // The very list that delaycall fills and stopalltimers cancels from. An id removed here by a
    // script can no longer be cancelled by stopalltimers, and its call still fires.
    field(b, "runningtimers", &r.runningtimers);
    field(b, "hideskills", &u.hideskills);
}

// Turns the result into a dictionary for scripts, with the joined path under "path". The separate
// folder, file and extension are not passed on, only the whole path and the three flags.
V finalpath(const Game::FinalPath& p) {
    auto record = std::make_shared<dyn::Dict>();
    record->set("path", V(p.text()));
    record->set("found", V(p.found));
    record->set("withquality", V(p.withquality));
    record->set("withlocale", V(p.withlocale));
    return V::object(record);
}

// The form of getfinalpath that scripts call. It has the same name as Game's method but takes the
// extensions as a script value and returns a dictionary.
V getfinalpath(const S& path, const V& extensions, bool quality, bool language) {
    const auto list = dyn::Convert<std::vector<S>>::from(extensions);
    // Only a real array is passed on as a list of extensions; with null or any other value the
    // path keeps its own extension. An empty array has the same effect, because Game::getfinalpath
    // treats an empty list like none. The pointer refers to the local list, which lives until the
    // call is over.
    return finalpath(
        Game::getfinalpath(path, extensions.isArray() ? &list : nullptr, quality, language));
}

// The simulated dice and cards that the look-ahead hands scripts, as plain copies.
template <class View, class Item>
std::vector<Item> simulated(const V& list, Item& (View::*item)() const,
                            std::vector<const Item*>* origins = nullptr) {
    // The caller names the view's accessor through a member pointer, so one function serves both
    // dice and cards. The simulated object behind each view is copied into the result. If origins
    // is given, it receives the address of each original at the same index, which lets a caller
    // match a script's object to its copy.
    std::vector<Item> out;
    // Anything but an array counts as an empty list.
    if (!list.isArray()) return out;
    for (const V& v : list.asArray()) {
        const auto view = std::dynamic_pointer_cast<View>(v.instancePtr());
        // A wrong element stops the whole call and is not skipped. Skipping would shift the later
        // items, and a position in the result would no longer match the position in the script's
        // array.
        if (!view) throw dyn::Error("Not a simulated " + S(View::reflection().name()));
        out.push_back(((*view).*item)());
        // The address is that of the object behind the view, not of the copy just added, whose
        // place may move as the vector grows.
        if (origins) origins->push_back(&((*view).*item)());
    }
    return out;
}

// The scoring takes a list and a pointer to one card within it, but the list made here consists of
// copies. So the wanted card is looked up by address among the originals, and the copy at the same
// index is passed: if it is the third original, the offset is 2 and the pointer is to list[2].
std::int32_t priorityscore(const V& cards, const V& card) {
    std::vector<const ai::AIEquipment*> origins;
    const auto list = simulated(cards, &ai::AIEquipmentView::card, &origins);
    const auto view = std::dynamic_pointer_cast<ai::AIEquipmentView>(card.instancePtr());
    // A value that is not a card view gives null. The origins are addresses of real cards, so null
    // matches none of them.
    const ai::AIEquipment* wanted = view ? &view->card() : nullptr;
    const auto at = std::find(origins.begin(), origins.end(), wanted);
    // A card that is not in the list, compared by identity and not by content, is passed as null.
    // The pointer stays valid because the list is not changed after it was filled.
    return Game::getaiequipmentpriorityscore(
        list,
        at == origins.end() ? nullptr : &list[static_cast<std::size_t>(at - origins.begin())]);
}

using Binder = void (*)(Builder&);

// An operation taking or giving display objects, whose classes only the view knows.
void viewoperation(Builder& b, const char* name) {
    // Without the hook the name is left unregistered and no error is raised. As the class is built
    // only once, the screens have to install the hook before the first call of reflection();
    // installed later, it has no effect on these operations.
    if (const auto& reflect = GameDisplayHooks::current().reflectoperation) reflect(b, name);
}

// The operations built so far, by name; every other name of the list below is pending.
const std::map<S, Binder>& built() {
    // Maps each script name to a function that registers it. The binders are plain function
    // pointers, so their lambdas cannot capture anything. The key finds the binder, but the name
    // given to staticMethod is the one registered, so both spellings must agree. The order of
    // entries here has no influence on what scripts see, since OPERATIONS decides that.
    static const std::map<S, Binder> ops{
        {"cheatsenabled",
         [](Builder& b) { b.staticMethod("cheatsenabled", &Game::cheatsenabled); }},
        // Both change build switches: the host's only.
        {"init", [](Builder& b) { b.staticMethod("init", &Game::init).hidden(); }},
        {"loadmodsettings",
         [](Builder& b) { b.staticMethod("loadmodsettings", &Game::loadmodsettings).hidden(); }},
        {"initsteam", [](Builder& b) { b.staticMethod("initsteam", &Game::initsteam); }},
        {"resetplayerdiceposition",
         [](Builder& b) {
             b.staticMethod("resetplayerdiceposition", &Game::resetplayerdiceposition);
         }},
        {"updatesteam",
         [](Builder& b) {
             b.staticMethod("updatesteam", [](const V& e) { Game::updatesteam(e); });
         }},
        {"slotcheckvalue",
         [](Builder& b) {
             // Slot kinds arrive as script values and are converted with DiceSlotTypes::fromValue
             // before the C++ method sees them. The three other operations that take a slot kind
             // do the same.
             b.staticMethod("slotcheckvalue", [](std::int32_t v, const V& kind) {
                 return Game::slotcheckvalue(v, elements::DiceSlotTypes::fromValue(kind));
             });
         }},
        {"findcombos", [](Builder& b) { b.staticMethod("findcombos", &Game::findcombos); }},
        {"findcombinationsfromAIdicelist",
         [](Builder& b) {
             // The method works on copies of the simulated dice, so the script's own views are
             // left as they were. An element that is not a simulated die throws before the search
             // begins.
             b.staticMethod("findcombinationsfromAIdicelist", [](const V& dice, std::int32_t n) {
                 return Game::findcombinationsfromAIdicelist(simulated(dice, &ai::AIDiceView::die),
                                                             n);
             });
         }},
        {"getaiequipmentpriorityscore",
         [](Builder& b) { b.staticMethod("getaiequipmentpriorityscore", &priorityscore); }},
        {"safetychecks", [](Builder& b) { b.staticMethod("safetychecks", &Safetychecks::run); }},
        {"createbackingpanel", [](Builder& b) { viewoperation(b, "createbackingpanel"); }},
        {"findcombinationsfromAIdiceindexlist",
         [](Builder& b) {
             b.staticMethod("findcombinationsfromAIdiceindexlist",
                            &Game::findcombinationsfromAIdiceindexlist);
         }},
        {"findoptimaldicevalueforequipment",
         [](Builder& b) {
             // Only the kind is converted here; the card is handed on as the script value it is.
             b.staticMethod("findoptimaldicevalueforequipment", [](const V& card, const V& kind) {
                 return Game::findoptimaldicevalueforequipment(
                     card, elements::DiceSlotTypes::fromValue(kind));
             });
         }},
        {"diceslotissparedice",
         [](Builder& b) {
             b.staticMethod("diceslotissparedice", [](const V& kind) {
                 return Game::diceslotissparedice(elements::DiceSlotTypes::fromValue(kind));
             });
         }},
        {"diceslotissparedice_getnum",
         [](Builder& b) {
             b.staticMethod("diceslotissparedice_getnum", [](const V& kind) {
                 return Game::diceslotissparedice_getnum(elements::DiceSlotTypes::fromValue(kind));
             });
         }},
        {"gethighestunfrozendice",
         [](Builder& b) {
             b.staticMethod("gethighestunfrozendice", &Game::gethighestunfrozendice);
         }},
        {"updatedicehistory",
         [](Builder& b) { b.staticMethod("updatedicehistory", &Game::updatedicehistory); }},
        {"picknum", [](Builder& b) { b.staticMethod("picknum", &Game::picknum); }},
        {"throwdice", [](Builder& b) { b.staticMethod("throwdice", &Game::throwdice); }},
        {"loserandomdice",
         [](Builder& b) { b.staticMethod("loserandomdice", &Game::loserandomdice); }},
        {"equipmentstring",
         [](Builder& b) { b.staticMethod("equipmentstring", &Game::equipmentstring); }},
        {"statusstring", [](Builder& b) { b.staticMethod("statusstring", &Game::statusstring); }},
        {"initcrashdumper",
         [](Builder& b) { b.staticMethod("initcrashdumper", &Game::initcrashdumper); }},
        {"loadgamedata", [](Builder& b) { b.staticMethod("loadgamedata", &Game::loadgamedata); }},
        {"getstringsfromscript",
         [](Builder& b) { b.staticMethod("getstringsfromscript", &Game::getstringsfromscript); }},
        {"updatetimer", [](Builder& b) { b.staticMethod("updatetimer", &Game::updatetimer); }},
        {"sfx",
         [](Builder& b) {
             // The wrapper fixes the signature to exactly three arguments and drops any result.
             b.staticMethod("sfx", [](const S& e, const S& w, double d) { Game::sfx(e, w, d); });
         }},
        {"sfxdamage",
         [](Builder& b) {
             // Defaults are listed by position, one for each parameter, and null marks those
             // without a useful value. With only a fighter given, the amount is 6.
             b.staticMethod("sfxdamage", [](const V& f, double n) {
                  Game::sfxdamage(fighter(f), n);
              }).defaults({V(), V(6)});
         }},
        {"gettag", [](Builder& b) { b.staticMethod("gettag", &Game::gettag); }},
        {"giveequipment",
         [](Builder& b) {
             // The third argument is 1 and the fourth true when left out; the other places hold
             // null.
             b.staticMethod("giveequipment", &Game::giveequipment)
                 .defaults({V(), V(), V(1), V(true), V()});
         }},
        {"animateequipmentintoplace",
         [](Builder& b) {
             b.staticMethod("animateequipmentintoplace", &Game::animateequipmentintoplace);
         }},
        {"actualbeartransform",
         [](Builder& b) { b.staticMethod("actualbeartransform", &Game::actualbeartransform); }},
        {"checkfinalboss",
         [](Builder& b) { b.staticMethod("checkfinalboss", &Game::checkfinalboss); }},
        {"createdungeon",
         [](Builder& b) { b.staticMethod("createdungeon", &Game::createdungeon); }},
        {"genericdungeonfinalising",
         [](Builder& b) {
             b.staticMethod("genericdungeonfinalising", &Game::genericdungeonfinalising);
         }},
        {"getcurrentfloor",
         [](Builder& b) { b.staticMethod("getcurrentfloor", &Game::getcurrentfloor); }},
        {"getenemylistindungeon",
         [](Builder& b) { b.staticMethod("getenemylistindungeon", &Game::getenemylistindungeon); }},
        {"removeandclearfog",
         [](Builder& b) {
             // Called without data, this clears the active node and leaves its record alone, as
             // null fails the cast in removeandclearfog.
             b.staticMethod("removeandclearfog", &Game::removeandclearfog).defaults({V()});
         }},
        {"checkcollidable",
         [](Builder& b) {
             b.staticMethod("checkcollidable", [](const V& kind) {
                 // Block kinds may come as enum values or as plain integers, and the enum reading
                 // is tried first.
                 auto k = elements::DungeonBlockTypes::fromValue(kind);
                 // The number is cast without a range check. That does no harm here, because
                 // checkcollidable only compares it with two kinds and any other number gives
                 // false.
                 if (!k && kind.isInt()) k = static_cast<elements::DungeonBlockType>(kind.toInt());
                 // A value that is neither form leaves k empty, and the answer is false instead of
                 // an error.
                 return k && Game::checkcollidable(*k);
             });
         }},
        {"monsterisboss",
         [](Builder& b) { b.staticMethod("monsterisboss", &Game::monsterisboss); }},
        {"changetodungeon",
         [](Builder& b) { b.staticMethod("changetodungeon", &Game::changetodungeon); }},
        {"smartremoveequipment",
         [](Builder& b) {
             // The last argument counts as false when it is left out.
             b.staticMethod("smartremoveequipment", &Game::smartremoveequipment)
                 .defaults({V(), V(), V(false)});
         }},
        {"upgrade", [](Builder& b) { b.staticMethod("upgrade", &Game::upgrade); }},
        {"hassuper", [](Builder& b) { b.staticMethod("hassuper", &Game::hassuper); }},
        {"updategadget", [](Builder& b) { b.staticMethod("updategadget", &Game::updategadget); }},
        {"inventorskillcard",
         [](Builder& b) { b.staticMethod("inventorskillcard", &Game::inventorskillcard); }},
        {"witchskillcard",
         [](Builder& b) { b.staticMethod("witchskillcard", &Game::witchskillcard); }},
        {"inventorywitchskillcard",
         [](Builder& b) {
             b.staticMethod("inventorywitchskillcard", &Game::inventorywitchskillcard);
         }},
        {"drawwitchpickup", [](Builder& b) { viewoperation(b, "drawwitchpickup"); }},
        {"removetemporarygadgets",
         [](Builder& b) {
             b.staticMethod("removetemporarygadgets", &Game::removetemporarygadgets);
         }},
        {"choosefirstwords",
         [](Builder& b) { b.staticMethod("choosefirstwords", &Game::choosefirstwords); }},
        {"chooselastwords",
         [](Builder& b) { b.staticMethod("chooselastwords", &Game::chooselastwords); }},
        {"getfinalewords",
         [](Builder& b) {
             // Left out, the second argument is -1.
             b.staticMethod("getfinalewords", &Game::getfinalewords).defaults({V(), V(-1)});
         }},
        {"haslastwords", [](Builder& b) { b.staticMethod("haslastwords", &Game::haslastwords); }},
        {"hasendlastwords",
         [](Builder& b) { b.staticMethod("hasendlastwords", &Game::hasendlastwords); }},
        {"getequipmentlist",
         [](Builder& b) {
             // The default is an empty array and not null, so the method gets a list even when a
             // script passes nothing.
             b.staticMethod("getequipmentlist", &Game::getequipmentlist)
                 .defaults({V(dyn::Value::array())});
         }},
        {"adddiagnostic",
         [](Builder& b) { b.staticMethod("adddiagnostic", &Game::adddiagnostic); }},
        {"tracediagnostics",
         [](Builder& b) { b.staticMethod("tracediagnostics", &Game::tracediagnostics); }},
        // fighters' cards, words and forms
        {"traceunusedequipment",
         [](Builder& b) { b.staticMethod("traceunusedequipment", &Game::traceunusedequipment); }},
        {"getlastwordsenemies",
         [](Builder& b) { b.staticMethod("getlastwordsenemies", &Game::getlastwordsenemies); }},
        {"smartgiveequipmenttoplayer",
         [](Builder& b) {
             // Left out, the second argument is false, whereas changeplayertobear defaults its
             // second argument to true.
             b.staticMethod("smartgiveequipmenttoplayer", &Game::smartgiveequipmenttoplayer)
                 .defaults({V(), V(false)});
         }},
        {"setleveluprewards",
         [](Builder& b) { b.staticMethod("setleveluprewards", &Game::setleveluprewards); }},
        {"changeplayertobear",
         [](Builder& b) {
             b.staticMethod("changeplayertobear", &Game::changeplayertobear)
                 .defaults({V(), V(true)});
         }},
        {"changezizarava",
         [](Builder& b) { b.staticMethod("changezizarava", &Game::changezizarava); }},
        {"robotroll",
         [](Builder& b) {
             b.staticMethod("robotroll", [](const Game::FighterPtr& f, const V& x, const V& y,
                                            std::int32_t value) {
                  // The position counts only as a pair. If either coordinate is null both are
                  // dropped, so a call with a fighter and x alone rolls without a position, and
                  // with the default value of -1.
                  if (x.isNull() || y.isNull()) return Game::robotroll(f, {}, {}, value);
                  return Game::robotroll(f, x.toFloat(), y.toFloat(), value);
              }).defaults({V(), V(), V(), V(-1)});
         }},
        {"robotcheckresult",
         [](Builder& b) {
             b.staticMethod("robotcheckresult", &Game::robotcheckresult).defaults({V(), V(0)});
         }},
        {"robotjackpot", [](Builder& b) { b.staticMethod("robotjackpot", &Game::robotjackpot); }},
        {"resetjackpot", [](Builder& b) { b.staticMethod("resetjackpot", &Game::resetjackpot); }},
        {"robotactivateequipment",
         [](Builder& b) {
             b.staticMethod("robotactivateequipment", &Game::robotactivateequipment);
         }},
        {"robotrelockequipment",
         [](Builder& b) { b.staticMethod("robotrelockequipment", &Game::robotrelockequipment); }},
        {"adjustrobotcounter",
         [](Builder& b) { b.staticMethod("adjustrobotcounter", &Game::adjustrobotcounter); }},
        {"changecolours",
         [](Builder& b) { b.staticMethod("changecolours", &Game::changecolours); }},
        {"get_player", [](Builder& b) { b.staticMethod("get_player", &Game::get_player); }},
        {"set_player",
         [](Builder& b) {
             // Anything but a fighter is passed as null. The lambda returns what Game::set_player
             // returns, and the "player" property names this operation as its setter, so an
             // assignment from a script takes the same path.
             b.staticMethod("set_player", [](const V& f) { return Game::set_player(fighter(f)); });
         }},
        {"get_monster", [](Builder& b) { b.staticMethod("get_monster", &Game::get_monster); }},
        {"set_monster",
         [](Builder& b) {
             // The counterpart for the other fighter, with the same check, used by the "monster"
             // property.
             b.staticMethod("set_monster",
                            [](const V& f) { return Game::set_monster(fighter(f)); });
         }},
        {"startcombatmusic",
         [](Builder& b) {
             // The fighter is checked here too, so a wrong object reaches the music as null.
             b.staticMethod("startcombatmusic",
                            [](const V& f) { Game::startcombatmusic(fighter(f)); });
         }},
        {"endcombatmusic",
         [](Builder& b) { b.staticMethod("endcombatmusic", &Game::endcombatmusic); }},
        {"playvictorymusic",
         [](Builder& b) { b.staticMethod("playvictorymusic", &Game::playvictorymusic); }},
        {"alphabeticalsort",
         [](Builder& b) { b.staticMethod("alphabeticalsort", &Game::alphabeticalsort); }},
        {"changestylenow",
         [](Builder& b) {
             // Here the first argument goes through as a raw script value; no check turns a
             // non-fighter into null as in the music and setter operations.
             b.staticMethod("changestylenow",
                            [](const V& f, std::int32_t s) { Game::changestylenow(f, s); });
         }},
        {"getsonglist", [](Builder& b) { b.staticMethod("getsonglist", &Game::getsonglist); }},
        {"getstylelist", [](Builder& b) { b.staticMethod("getstylelist", &Game::getstylelist); }},
        {"split",
         [](Builder& b) {
             // With one argument, split(7) means split(7, 2, true).
             b.staticMethod("split", [](std::int32_t v, double p, bool f) {
                  return Game::split(v, p, f);
              }).defaults({V(), V(2), V(true)});
         }},
        {"splittrimandtranslate",
         [](Builder& b) {
             // The separator is "|" unless the script names another, and splitandtrim has the same
             // default. Changing only one would make the two cut the same text differently.
             b.staticMethod("splittrimandtranslate", [](const S& t, const S& s) {
                  return Game::splittrimandtranslate(t, s);
              }).defaults({V(), V("|")});
         }},
        {"splitandtrim",
         [](Builder& b) {
             b.staticMethod("splitandtrim", [](const S& t, const S& s) {
                  return Game::splitandtrim(t, s);
              }).defaults({V(), V("|")});
         }},
        {"clonetextarray",
         [](Builder& b) { b.staticMethod("clonetextarray", &Game::clonetextarray); }},
        {"getactivefighter",
         [](Builder& b) { b.staticMethod("getactivefighter", &Game::getactivefighter); }},
        {"getfinalpath",
         [](Builder& b) {
             // Within this namespace the name means the wrapper defined above, not Game's method,
             // so scripts receive the dictionary. Quality and language variants are searched only
             // on request, since both flags default to false.
             b.staticMethod("getfinalpath", &getfinalpath).defaults({V(), V(), V(false), V(false)});
         }},
        {"foldercontents",
         [](Builder& b) { b.staticMethod("foldercontents", &Game::foldercontents); }},
        {"fetchcontinuesave",
         [](Builder& b) { b.staticMethod("fetchcontinuesave", &Game::fetchcontinuesave); }},
        {"get_combatcamera",
         [](Builder& b) { b.staticMethod("get_combatcamera", &Game::get_combatcamera); }},
        {"set_combatcamera",
         [](Builder& b) { b.staticMethod("set_combatcamera", &Game::set_combatcamera); }},
        {"getplayername",
         [](Builder& b) { b.staticMethod("getplayername", &Game::getplayername); }},
        {"getanimationelementposition",
         [](Builder& b) { viewoperation(b, "getanimationelementposition"); }},
        {"cleardicehistory",
         [](Builder& b) { b.staticMethod("cleardicehistory", &Game::cleardicehistory); }},
        {"delaycall",
         [](Builder& b) {
             b.staticMethod("delaycall", [](dyn::FunctionPtr f, double d) {
                 // A null function schedules nothing. With a delay of zero or less the function
                 // runs before delaycall returns, so a script cannot count on it running later.
                 if (f) Game::delaycall(callable(f), d);
             });
         }},
        {"stopalltimers",
         [](Builder& b) { b.staticMethod("stopalltimers", &Game::stopalltimers); }},
        {"intween", [](Builder& b) { b.staticMethod("intween", &Game::intween); }},
        {"flicker",
         [](Builder& b) {
             // Either function may be null, and its steps then show nothing. By default the effect
             // lasts 1 second, divided by the game's speed, with steps of 0.15: at a timer of 0.4
             // the steps at 0, 0.15 and 0.3 have passed, an odd count, so the first function is
             // called.
             b.staticMethod("flicker", [](dyn::FunctionPtr a, dyn::FunctionPtr c, double length,
                                          double step) {
                  Game::flicker(callable(a), callable(c), length, step);
              }).defaults({V(), V(), V(1.0), V(0.15)});
         }},
        {"showcustomenemystats",
         [](Builder& b) {
             // Its arguments are plain values, so it is always registered, unlike the operations
             // that go through viewoperation. If no view has installed the drawing hook, the call
             // does nothing.
             b.staticMethod("showcustomenemystats", [](double corner, const S& name,
                                                       std::int32_t health, std::int32_t dice) {
                 Game::showcustomenemystats(corner, name, health, dice);
             });
         }},
    };
    return ops;
}

// Every operation of Game, in declaration order.
constexpr const char* OPERATIONS[] = {"cheatsenabled",
                                      "init",
                                      "loadmodsettings",
                                      "initsteam",
                                      "resetplayerdiceposition",
                                      "updatesteam",
                                      "initcrashdumper",
                                      "loadgamedata",
                                      "safetychecks",
                                      "traceunusedequipment",
                                      "getstringsfromscript",
                                      "updatetimer",
                                      "loserandomdice",
                                      "throwdice",
                                      "sfx",
                                      "sfxdamage",
                                      "gettag",
                                      "upgrade",
                                      "picknum",
                                      "changecolours",
                                      "gethighestunfrozendice",
                                      "showcustomenemystats",
                                      "robotactivateequipment",
                                      "diceslotissparedice",
                                      "diceslotissparedice_getnum",
                                      "robotrelockequipment",
                                      "resetjackpot",
                                      "robotjackpot",
                                      "robotcheckresult",
                                      "updategadget",
                                      "robotroll",
                                      "adjustrobotcounter",
                                      "witchskillcard",
                                      "inventorywitchskillcard",
                                      "flicker",
                                      "createbackingpanel",
                                      "drawwitchpickup",
                                      "inventorskillcard",
                                      "removetemporarygadgets",
                                      "get_player",
                                      "set_player",
                                      "get_monster",
                                      "set_monster",
                                      "startcombatmusic",
                                      "endcombatmusic",
                                      "playvictorymusic",
                                      "changezizarava",
                                      "createdungeon",
                                      "setleveluprewards",
                                      "removeandclearfog",
                                      "alphabeticalsort",
                                      "changetodungeon",
                                      "changestylenow",
                                      "getlastwordsenemies",
                                      "getcurrentfloor",
                                      "genericdungeonfinalising",
                                      "checkcollidable",
                                      "adddiagnostic",
                                      "tracediagnostics",
                                      "getsonglist",
                                      "getstylelist",
                                      "split",
                                      "giveequipment",
                                      "animateequipmentintoplace",
                                      "slotcheckvalue",
                                      "findcombinationsfromAIdicelist",
                                      "findcombinationsfromAIdiceindexlist",
                                      "findcombos",
                                      "smartgiveequipmenttoplayer",
                                      "smartremoveequipment",
                                      "findoptimaldicevalueforequipment",
                                      "getaiequipmentpriorityscore",
                                      "statusstring",
                                      "equipmentstring",
                                      "checkfinalboss",
                                      "hassuper",
                                      "splittrimandtranslate",
                                      "splitandtrim",
                                      "clonetextarray",
                                      "getactivefighter",
                                      "monsterisboss",
                                      "getfinalpath",
                                      "foldercontents",
                                      "actualbeartransform",
                                      "changeplayertobear",
                                      "fetchcontinuesave",
                                      "getanimationelementposition",
                                      "get_combatcamera",
                                      "set_combatcamera",
                                      "getplayername",
                                      "getenemylistindungeon",
                                      "getequipmentlist",
                                      "updatedicehistory",
                                      "cleardicehistory",
                                      "hasendlastwords",
                                      "haslastwords",
                                      "chooselastwords",
                                      "choosefirstwords",
                                      "delaycall",
                                      "stopalltimers",
                                      "intween",
                                      "getfinalewords"};

// Registers the operations and then the properties. A new operation needs an entry in both tables:
// a name in OPERATIONS without a binder throws, while a binder whose name is not in OPERATIONS is
// never reached and stays unknown to scripts, without any error.
void operations(Builder& b) {
    const auto& ops = built();
    // Walking the list and not the map keeps the declaration order; the map would give the names
    // alphabetically.
    for (const char* name : OPERATIONS) {
        auto it = ops.find(name);
        // Every operation is built; a name listed without its builder is a slip here.
        if (it == ops.end())
            throw std::logic_error(std::string("Game.") + name + " has no builder");
        // For the operations tied to the view this may register nothing, depending on the hook.
        it->second(b);
    }
    // Properties refer to their accessors by name, and the loop above has registered all six by
    // now. Renaming an accessor means changing it here as well as in the two tables.
    b.staticProperty("player", "get_player", "set_player");
    b.staticProperty("monster", "get_monster", "set_monster");
    b.staticProperty("combatcamera", "get_combatcamera", "set_combatcamera");
}

} // namespace

// Returns the one class description of Game. The first call builds it and later calls return the
// same reference, so changes to the binders' inputs, such as a hook installed afterwards, are not
// picked up.
const dyn::Class& Game::reflection() {
    // Initialising a local static is thread-safe and happens once. If a missing binder throws, the
    // static stays uninitialised and the next call tries to build the class again.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        Builder b("Game");
        // The addresses of the state's members are taken here and kept. A reset must therefore
        // assign new values within the same state objects; replacing the objects would leave the
        // fields pointing at the old ones.
        fields(b, state(), ui());
        operations(b);
        return b.build();
    }();
    return cls;
}
