/*
 * Implements skills: filling them from an item template or from given texts, testing whether they
 * can be used, and running them. passrequirement only answers and leaves its explanation in
 * reason; execute does not call it, so a caller has to ask first. Widget work goes through the
 * hooks in SkillViewHooks, and reflection makes the class available to scripts.
 */
#include "elements/equipment/Skill.h"

#include <algorithm>
#include <cctype>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/SkillViewHooks.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/ItemTemplate.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// Reads the field by name through reflection. A null instance or a field that is no array gives an
// empty list, so callers can loop without checking.
std::vector<dyn::Value> list(const dyn::InstancePtr& f, const char* field) {
    if (!f) return {};
    dyn::Value v = dyn::Reflect::get(dyn::Value::instance(f), field, dyn::Access::Host);
    return v.isArray() ? v.asArray() : std::vector<dyn::Value>();
}

// A number of the user, 0 when it is no fighter.
std::int32_t ofuser(const dyn::InstancePtr& user, std::int32_t Fighter::*field) {
    const auto f = Fighter::of(user);
    return f ? (*f).*field : 0;
}

} // namespace

// An empty name gives a blank skill that create can fill later; an unknown one throws. The lookup
// uses lower case with a capital first letter, so FIREBALL has type fireball and is searched as
// Fireball, after which the template's own spelling replaces the name.
Skill::Skill(const std::string& asked, std::int32_t y) : ypos(y) {
    if (const auto& make = SkillViewHooks::current().makewidgets) make(*this);
    type = lumenkit::S::lowercase(asked);
    name = type;
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (type.empty()) return;
    auto t = Gamedata::getitemtemplate(name);
    if (!t)
        throw dyn::Error("Error: We tried to create a skill named \"" + name +
                         "\", but this isn't defined anywhere.");
    name = t->name;
    description = previousdescription = t->description;
    script = t->script;
    playersound = t->playersound;
    enemysound = t->enemysound;
    // Only the first requirement and the first value are used; with either list empty the cost is
    // 0.
    requirement = t->requirements.empty() ? "" : t->requirements.front();
    requirementcost =
        t->requirements.empty() || t->requirementvalue.empty() ? 0 : t->requirementvalue.front();
}

// The first line becomes the description and the second the extra line; further lines are ignored.
// Without lines the description is null, not an empty text. Type and cost keep their earlier
// values.
void Skill::create(const std::string& n, const std::vector<std::string>& lines,
                   const std::string& s, const std::string& player, const std::string& enemy) {
    name = n;
    description = lines.empty() ? std::nullopt : std::optional(lines.front());
    extraline = lines.size() >= 2 ? lines[1] : "";
    previousdescription = description;
    script = s;
    playersound = player;
    enemysound = enemy;
    requirement = n == "Switch Fighter" ? "monstermodeonceperturn" : "";
    requirementcost = 0;
}

// Returns false so that a check can store its message and refuse in one statement. A check that
// passes leaves an older reason in place.
bool Skill::fail(const std::string& why) {
    reason = why;
    return false;
}

bool Skill::roomtosteal(const dyn::InstancePtr& user, const dyn::InstancePtr& target) {
    const std::int32_t room = ofuser(user, &Fighter::equipmentslotsleft);
    if (room < 1) return fail("you don't have any room for more equipment");
    // Starts above any real card size, so a target without equipment is refused as well. With room
    // 1, cards of sizes 2 and 3 are refused, while sizes 1 and 3 pass because one card fits.
    std::int32_t smallest = 1000000;
    for (const dyn::Value& v : list(target, "equipment"))
        if (auto card = dyn::Convert<std::shared_ptr<Equipment>>::from(v))
            smallest = std::min(smallest, card->size);
    return room < smallest ? fail("you don't have enough room to steal enemy equipment") : true;
}

bool Skill::passrequirement(const dyn::InstancePtr& user, const dyn::InstancePtr& target) {
    // Without both fighters nothing is tested and the skill counts as usable.
    if (!user || !target) return true;
    // The health cost is tested ahead of the requirement, so it also applies to skills that have
    // none.
    if (cost && cost->type == "health" && ofuser(user, &Fighter::hp) <= cost->amount)
        return fail("you need at least " + std::to_string(cost->amount) + " health");
    const std::string r = requirement.value_or("");
    if (r.empty()) return true;
    if (r == "spacetosteal") return roomtosteal(user, target);
    if (r == "usedequipment") {
        const dyn::Value last =
            dyn::Reflect::get(dyn::Value::instance(user), "lastequipmentused", dyn::Access::Host);
        return last.isNull() ? fail("you need to use some equipment first") : true;
    }
    if (r == "monstermodeonceperturn")
        return Monstermode::canswitch() ? true : fail("you can only switch once per turn");
    if (r == "dice") {
        // Looks at the player's dice whoever the user is. A die counts only if it is on no card,
        // not consumed, not moving and not locked.
        for (const dyn::Value& v : list(Game::get_player(), "dicepool")) {
            auto d = dyn::Convert<std::shared_ptr<Dice>>::from(v);
            if (d && d->assigned.expired() && !d->consumed && !d->inlerp && !d->locked) return true;
        }
        return fail("you need at least 1 available dice");
    }
    // A requirement not handled above refuses the skill without setting a reason.
    return false;
}

void Skill::execute(const dyn::InstancePtr& user, const dyn::InstancePtr& target) {
    // A skill without a script runs an empty one, with power 0.
    Script::actionexecute(script.value_or(""), user, target, 0);
    if (playersound && !playersound->empty()) Game::sfx(*playersound);
    // The health cost is paid last, after the skill's own script, and is itself run as a script:
    // an amount of 3 becomes pierceattackself(3); on the user.
    if (cost && cost->type == "health")
        Script::actionexecute("pierceattackself(" + std::to_string(cost->amount) + ");", user,
                              target, 0);
}

bool Skill::inbox(double px, double py, const std::shared_ptr<Equipment>& card) const {
    const auto& hook = SkillViewHooks::current().inbox;
    // False without a card or without an installed hook.
    return card && hook && hook(*this, px, py, *card);
}

void Skill::remove() {
    if (const auto& hook = SkillViewHooks::current().removewidgets) hook(*this);
}

const dyn::Class& Skill::reflection() {
    // Built on the first call and kept for the rest of the run, so the widget hook has to be
    // installed before then for its fields to be included.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using S = Skill;
        dyn::ClassBuilder<S> b("elements.Skill");
        b.constructor<std::string, std::int32_t>();
        if (const auto& widgets = SkillViewHooks::current().reflectwidgets) widgets(b);
        // These strings are the names scripts use, so renaming a C++ member must leave them alone.
        b.field("name", &S::name)
            .field("type", &S::type)
            .field("rechargeeveryround", &S::rechargeeveryround)
            .field("description", &S::description)
            .field("extraline", &S::extraline)
            .field("previousdescription", &S::previousdescription)
            .field("script", &S::script)
            .field("cost", &S::cost)
            .field("reason", &S::reason)
            .field("ypos", &S::ypos)
            .field("requirement", &S::requirement)
            .field("requirementcost", &S::requirementcost)
            .field("playersound", &S::playersound)
            .field("enemysound", &S::enemysound)
            .field("alreadytranslated", &S::alreadytranslated)
            .method("create", &S::create)
            .method("passrequirement", &S::passrequirement)
            .method("execute", &S::execute)
            .method("inbox", &S::inbox)
            .method("display",
                    [](S& s, std::shared_ptr<Equipment> card, std::int32_t i, bool clickable,
                       bool silenced, std::int32_t colour) {
                        return s.display(card, i, clickable, silenced, colour);
                    })
            // Defaults go by position: only the colour has one.
            .defaults({{}, {}, {}, {}, -1})
            .method("display_onequipment",
                    [](S& s, std::shared_ptr<Equipment> card, std::int32_t i, bool clickable,
                       bool reportonly, bool silenced, std::int32_t colour) {
                        return s.display_onequipment(card, i, clickable, reportonly, silenced,
                                                     colour);
                    })
            .defaults({{}, {}, {}, {}, {}, -1})
            .method("remove", &S::remove);
        return b.build();
    }();
    return cls;
}

} // namespace elements
