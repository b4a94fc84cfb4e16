/*
 * Turns the trait names in a fighter's innate list into effects and into text. For an event,
 * check() walks the list and gives each name to fire(), which acts on the few traits tied to that
 * event and forwards the equipment-changing ones to the jester or Ziza Rava code; other names fall
 * through without effect. For display, innatetext() looks up each trait in a fixed English table,
 * translates it and joins the pieces into one sentence.
 */
#include "elements/statuses/Innate.h"

#include <algorithm>
#include <map>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// The English texts double as the keys that innatetext() passes to translate(), so rewording one
// here also changes the key its translations are looked up by.
const std::map<std::string, std::string>& descriptions() {
    static const std::map<std::string, std::string> table = {
        {"copyequipment", "copies your equipment"},
        {"randomequipment", "changes equipment every turn"},
        {"randomequipmentzizarava", "changes equipment every turn"},
        {"gaindice", "gets an extra [dice] dice every turn"},
        {"goesfirst", "goes first"},
        {"immuneshock", "is immune to shock"},
        {"immunefire", "is immune to fire"},
        {"immunefreeze", "is immune to freeze"},
        {"immunepoison", "is immune to poison"},
        {"strongpoison", "is strong against poison"},
        {"strongshock", "is strong against shock"},
        {"strongfire", "is strong against fire"},
        {"absorbshock", "absorbs shock"},
        {"absorbfire", "absorbs fire"},
        {"absorbpoison", "absorbs poison"},
        {"weakpoison", "is weak to poison"},
        {"weakshock", "is weak to shock"},
        {"weakfire", "is weak to fire"},
        {"weakice", "is weak to ice"},
        {"vampire", "can only be killed with a wooden stake"},
        {"shockcurse", "is shocked every turn"},
        {"burncurse", "is burnt every turn"},
        {"immunestatus", "is immune to lock and freeze"},
        {"iszizarava", "is very upset with you all"},
    };
    return table;
}

// Her turns follow her script while her encounter is on; her fixed dice and commands end
// with her fight, won or fled.
void zizarava(Fighter& f, const std::string& event) {
    // This gate covers the end of combat as well: once the encounter is inactive, neither
    // endcombat() nor disable() is called from here.
    if (!ZizaRavaEnemy::state().active) return;
    // The fighter must already be owned by a shared_ptr, since shared_from_this() throws
    // otherwise.
    const auto self = std::static_pointer_cast<Fighter>(f.shared_from_this());
    if (event == "startturn") ZizaRavaEnemy::startturn(self);
    if (event == "endturn") ZizaRavaEnemy::endturn(self);
    if (event != "endcombat") return;
    ZizaRavaEnemy::endcombat();
    ZizaRavaCommands::disable();
}

// One trait at one event; true when the event's handling stops here.
bool fire(Fighter& f, const std::string& trait, const std::string& event) {
    // This branch takes the whole startcombat event, so the randomequipmentzizarava case further
    // down sees the other events but not this one.
    if (event == "startcombat") {
        // Returning true ends the walk in check(), so list order matters: with vampire before
        // goesfirst both take effect, while with goesfirst first the vampire entry is not reached.
        if (trait == "goesfirst") {
            f.innatetriggered = 1.0;
            return true;
        }
        if (trait == "vampire") f.addstatus("vampire", 1);
    } else if (event == "startturn" && trait == "gaindice") {
        f.innatetriggered = 1.0;
        f.dice += 1;
    } else if (event == "endturn" && trait == "randomequipment") {
        // The jester's turn set-up runs at the end of a turn, and it works on Game::monster()
        // whichever fighter carries the trait.
        JesterEnemy::startturn(Game::monster());
    } else if (event == "endcombat" && trait == "randomequipment") {
        JesterEnemy::endcombat();
    } else if (trait == "randomequipmentzizarava") {
        zizarava(f, event);
    }
    return false;
}

} // namespace

bool Innate::has(const Fighter* fighter, const std::string& trait) {
    if (!fighter) return false;
    const auto& list = fighter->innate;
    return std::find(list.begin(), list.end(), trait) != list.end();
}

bool Innate::check(const std::shared_ptr<Fighter>& fighter, const std::string& event) {
    if (!fighter || fighter->innate.empty()) return false;
    // A trait may change the list (the jester's turn set-up); the length is taken once.
    const std::size_t count = fighter->innate.size();
    // Both bounds are needed. If a list of two grows to three, the new third trait does not fire
    // during this event; if a list of three shrinks to one, the second test stops the loop before
    // it reads past the end.
    for (std::size_t i = 0; i < count && i < fighter->innate.size(); ++i) {
        // Copied, not referenced, because firing a trait may rewrite the list and leave a
        // reference dangling.
        const std::string trait = fighter->innate[i];
        if (fire(*fighter, trait, event)) return true;
    }
    return false;
}

std::string Innate::description(const std::string& trait) {
    const auto& table = descriptions();
    const auto at = table.find(trait);
    // An unknown trait gives a visible placeholder instead of failing, and innatetext() shows it
    // in the sentence like any other description.
    return at == table.end() ? "ERROR: INNATE TEXT NOT DEFINED" : at->second;
}

std::string Innate::innatetext(const Fighter& fighter) {
    std::string fightername = MyLocale::translate(fighter.name);
    // The extra space for Korean is part of the value put in place of {fighter}, so it is there
    // wherever the translated sentence places the name.
    if (MyLocale::state().currentlanguage == "ko") fightername += " ";
    std::string traits;
    const auto& list = fighter.innate;
    // The joiner follows every trait but the last. If translate() leaves the text as it is,
    // weakfire and weakice give "is weak to fire[;] and is weak to ice".
    for (std::size_t i = 0; i < list.size(); ++i) {
        traits += MyLocale::translate(description(list[i]));
        // The comma is the text markup's, so the joining words stay one table row.
        if (i + 1 < list.size()) traits += MyLocale::translate("[;] and") + " ";
    }
    // One text with places for the name and the traits, so a language may order them.
    dyn::Value vars = dyn::Value::object();
    vars.asDict().set("fighter", dyn::Value(fightername));
    vars.asDict().set("traits", dyn::Value(traits));
    return MyLocale::variabletranslate("[yellow]INNATE:[] {fighter} {traits}.", vars);
}

const dyn::Class& Innate::reflection() {
    using F = std::shared_ptr<Fighter>;
    using T = std::string;
    // innatetext takes a reference, so its wrapper answers a null fighter with an empty string;
    // has and check test for null themselves.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Innate>("elements.Innate")
            .staticMethod("has", [](const F& f, const T& trait) { return has(f.get(), trait); })
            .staticMethod("check", [](const F& f, const T& event) { return check(f, event); })
            .staticMethod("description", [](const T& trait) { return description(trait); })
            .staticMethod("innatetext",
                          [](const F& f) { return f ? innatetext(*f) : std::string(); })
            .build();
    return cls;
}

} // namespace elements
