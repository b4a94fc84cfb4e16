/*
 * Keeps the fighter's list of statuses: looking them up, adding to them, spending them and
 * removing them, with their tooltips kept in step. Types are compared in lowercase, and a status
 * whose alternate rule is on is stored with the prefix "alternate_". An entry can stay in the list
 * with a value of 0, so being listed and being active are different things. Removal by name ends
 * in dropstatus, which clears the tooltip and undoes side effects before the entry goes.
 */
#include <algorithm>
#include <cstdlib>

#include "dyn/Convert.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

bool innatehas(const std::vector<std::string>& innate, const char* trait) {
    return std::find(innate.begin(), innate.end(), trait) != innate.end();
}

// Both the plain and the alternate names are tested, so the check works before addstatus adds the
// prefix. With "immunefreeze" alone, ice is refused but lock still gets through; "immunestatus"
// refuses both.
bool blocked(const std::vector<std::string>& innate, const std::string& type) {
    const bool freeze = type == "ice" || type == "alternate_ice";
    const bool lock = type == "lock" || type == "alternate_lock";
    return (innatehas(innate, "immunestatus") && (freeze || lock)) ||
           (innatehas(innate, "immunefreeze") && freeze);
}

// Names the statuses that alternate_reduce does not eat into, in plain and alternate form.
bool reducible(const std::string& type) {
    static const char* never[] = {"alternate_reduce",  "reduce", "alternate_fury",   "fury",
                                  "alternate_shield",  "shield", "alternate_thorns", "thorns",
                                  "alternate_survive", "survive"};
    return std::none_of(std::begin(never), std::end(never),
                        [&](const char* n) { return type == n; });
}

// A status's hover tooltip is named by the fighter's side and the status type.
std::string tooltipid(bool isplayer, const StatusEffect& s) {
    return (isplayer ? "player_" : "enemy_") + s.type;
}

void addtooltip(bool isplayer, const StatusEffect& s) {
    if (s.invisible) return;
    FighterHooks::call(FighterHooks::current().addstatustooltip, tooltipid(isplayer, s),
                       s.tooltiplines());
}

// The description is refreshed even for an invisible status; only the tooltip is skipped.
void updatetooltip(bool isplayer, StatusEffect& s) {
    s.updatedescription();
    if (s.invisible) return;
    FighterHooks::call(FighterHooks::current().updatestatustooltip, tooltipid(isplayer, s),
                       s.tooltiplines());
}

} // namespace

// Applies the alternate rule to the name: "Ice" becomes "ice", then "alternate_ice" if that rule
// is on. The value is not checked, so a status spent down to 0 is still found.
Fighter::StatusPtr Fighter::getstatus(const std::string& statustype) const {
    std::string want = lumenkit::S::lowercase(statustype);
    if (Rules::hasalternate(want)) want = "alternate_" + want;
    for (const StatusPtr& s : status)
        if (s->type == want) return s;
    return nullptr;
}

bool Fighter::healthhidden() const {
    return hasstatus("alternate_blind") || hasstatus("cannotseeenemyhealth");
}

// Compares the name as given, without the alternate rule, and needs a value above 0.
bool Fighter::hasstatus(const std::string& statustype) const {
    const std::string want = lumenkit::S::lowercase(statustype);
    return std::any_of(status.begin(), status.end(),
                       [&](const StatusPtr& s) { return s->type == want && s->value > 0; });
}

// Looks at the display value instead of the value, so it can still be true after a roll has spent
// the status; rolldice relies on this for alternate_lock.
bool Fighter::hadstatus(const std::string& statustype) const {
    const std::string want = lumenkit::S::lowercase(statustype);
    return std::any_of(status.begin(), status.end(), [&](const StatusPtr& s) {
        return s->type == want && s->get_displayvalue() > 0;
    });
}

std::int32_t Fighter::statusvalue(const std::string& statustype) const {
    StatusPtr s = hasstatus(statustype) ? getstatus(statustype) : nullptr;
    return s ? s->value : 0;
}

bool Fighter::isjinxed() const {
    return std::any_of(status.begin(), status.end(), [](const StatusPtr& s) { return s->jinx; });
}

void Fighter::addstatus(const std::string& statustype, std::int32_t value) {
    std::string kind = lumenkit::S::lowercase(statustype);
    if (blocked(innate, kind)) return;
    if (Rules::hasalternate(kind)) kind = "alternate_" + kind;
    // Tops the status up to 3 whatever amount was passed: with 2 held, 1 is added; with 3 held,
    // nothing is.
    if (kind == "alternate_survive") value = 3 - (hasstatus(kind) ? getstatus(kind)->value : 0);
    if (hasstatus("alternate_reduce") && reducible(kind)) {
        // The reduction absorbs the new status point for point. With a reduction of 5, adding 3
        // leaves 2 and adds nothing; with a reduction of 2, adding 5 removes the reduction and
        // adds 3.
        StatusPtr r = getstatus("alternate_reduce");
        if (value < r->value) {
            r->value -= value;
            r->set_displayvalue(r->get_displayvalue() - value);
            value = 0;
        } else {
            value -= r->value;
            removestatus("alternate_reduce");
        }
    }
    if (value <= 0) return;
    bool matched = false;
    for (const StatusPtr& s : status)
        if (s->type == kind) {
            s->add(value);
            matched = true;
        }
    if (matched) {
        for (const StatusPtr& s : status)
            if (s->type == kind) updatetooltip(isplayer, *s);
    } else {
        status.push_back(StatusEffect::make(kind, value, self()));
        addtooltip(isplayer, *status.back());
    }
    // Silence swaps in the template's alternate limit break, and onstatusremove swaps the normal
    // one back. Without a template the name is empty, and changelimitbreak then keeps the current
    // one.
    if (kind == "alternate_silence" && name != "Bear" && limitbreak)
        changelimitbreak(fightertemplate ? fightertemplate->alternatelimit : "");
}

void Fighter::addjinx(const std::string& jinxname, const std::string& tooltip,
                      const std::string& carddescription, const std::string& script,
                      const dyn::Value& caster, std::int32_t value) {
    std::int32_t n = 1;
    for (const StatusPtr& s : status) {
        if (!s->jinx) continue;
        // Jinxes are numbered so that their types stay distinct: the new number is one above the
        // highest in the list, so jinx_1 and jinx_3 are followed by jinx_4.
        const std::string after = s->type.substr(s->type.find('_') + 1);
        n = std::max(n, std::atoi(after.c_str()) + 1);
    }
    auto j = StatusEffect::make("jinx_" + std::to_string(n) + "|" + jinxname + "|" + tooltip, value,
                                self());
    j->jinxscript = script;
    j->jinxcarddescription = carddescription;
    j->jinxcastby = dyn::Convert<std::weak_ptr<Fighter>>::from(caster);
    status.push_back(j);
    addtooltip(isplayer, *j);
}

void Fighter::removestatus(const std::string& statustype) {
    const std::string want = lumenkit::S::lowercase(statustype);
    auto at = std::find_if(status.begin(), status.end(),
                           [&](const StatusPtr& s) { return s->type == want; });
    if (at != status.end()) dropstatus(*at);
}

void Fighter::dropstatus(const StatusPtr& gone) {
    const StatusPtr kept = gone; // the reference may be to the list's own element
    if (!kept->invisible)
        FighterHooks::call(FighterHooks::current().removetooltip, tooltipid(isplayer, *kept));
    // Runs while the status is still in the list; the entry is erased only afterwards.
    onstatusremove(kept->type);
    std::erase(status, kept);
}

// Without removewhenzero the entry stays listed at 0, where hasstatus no longer sees it but
// getstatus does.
void Fighter::decrementstatus(const std::string& statustype, bool removewhenzero) {
    if (!hasstatus(statustype)) return;
    StatusPtr s = getstatus(statustype);
    if (!s || s->value < 1) return;
    --s->value;
    if (removewhenzero && s->value <= 0) removestatus(statustype);
}

void Fighter::onstatusremove(const std::string& statustype) {
    if (statustype == "alternate_silence" && name != "Bear" && limitbreak)
        changelimitbreak(fightertemplate ? fightertemplate->limit : "");
}

} // namespace elements
