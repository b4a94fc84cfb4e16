/*
 * Adds the words with which a script sets starting equipment choices and level-up rewards. Both
 * functions turn text entries into reward objects and append them to lists in the shared level
 * progress, so repeated calls add up. The setup also binds some Game functions and two classes. It
 * should run after the function table is loaded, because it takes rand from the interpreter and
 * skips it when it is not there.
 */
#include "game/script/ScriptFunctions.h"

#include <span>
#include <utility>

#include "dyn/Class.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/script/RollmireScript.h"
#include "game/state/Game.h"
#include "game/state/RemixPublic.h"
#include "rmscript/Interp.h"
#include "game/data/Rules.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace {

using Reward = std::shared_ptr<elements::LevelUpReward>;

// "type:argument"; without a colon the whole entry is the type.
Reward reward(const std::string& entry, std::int32_t level, bool musttake) {
    // Only the first colon splits, so "a:b:c" has type "a" and argument "b:c".
    const auto colon = entry.find(':');
    if (colon == std::string::npos)
        return std::make_shared<elements::LevelUpReward>(entry, level, "", musttake);
    return std::make_shared<elements::LevelUpReward>(entry.substr(0, colon), level,
                                                     entry.substr(colon + 1), musttake);
}

bool blank(const std::string& text) { return lumenkit::S::trimspaces(text).empty(); }

dyn::Value gamefunction(const char* name) {
    return Game::reflection().getStatic(name, dyn::Access::Host);
}

} // namespace

void ScriptFunctions::init(elements::RollmireScript& script) {
    script.set("chooseinitialequipment",
               dyn::HostFunction::make("chooseinitialequipment", 1, [](auto a) {
                   chooseinitialequipment(a[0]);
                   return dyn::Value();
               }));
    // The lambda indexes its arguments up to the arity given here, so the number and the indexes
    // must change together.
    script.set("leveluprewards", dyn::HostFunction::make("leveluprewards", 4, [](auto a) {
                   leveluprewards(a[0], a[1], a[2], a[3]);
                   return dyn::Value();
               }));
    script.set("levelupselections",
               dyn::Value::array(elements::LevelProgress::state().levelupselections));
    for (const char* name : {"getcurrentfloor", "getenemylistindungeon", "getplayername"})
        script.set(name, gamefunction(name));
    // The same function the function table binds.
    if (script.interp && script.interp->hasVar("rand"))
        script.set("rand", script.interp->getVar("rand"));
    script.set("Rules", dyn::Value::ofClass(&Rules::reflection()));
    script.set("Remix", dyn::Value::ofClass(&RemixPublic::reflection()));
}

void ScriptFunctions::chooseinitialequipment(const dyn::Value& options) {
    // Anything but an array is ignored without an error.
    if (!options.isArray()) return;
    for (const dyn::Value& v : options.asArray()) {
        const std::string entry = dyn::Std::string(v);
        // Blank entries are skipped; the others become level 1 rewards that need not be taken.
        if (!blank(entry))
            elements::LevelProgress::state().initialchoices.push_back(reward(entry, 1, false));
    }
}

void ScriptFunctions::leveluprewards(const dyn::Value& level, const dyn::Value& musttake,
                                     const dyn::Value& options, const dyn::Value& count) {
    auto& rewards = elements::LevelProgress::state().leveluprewards;
    const std::int32_t lv = level.toInt();
    const std::string must = musttake.isNull() ? "" : dyn::Std::string(musttake);
    // Added before the options are looked at, so it is kept even when options is not an array, and
    // it does not count towards the limit below.
    if (!blank(must)) rewards.push_back(reward(must, lv, true));
    if (!options.isArray()) return;
    // Bound by reference, so the shuffle and resize act on the array inside options and not on a
    // local copy.
    dyn::Array& list = options.asArray();
    const std::int32_t n = count.isNull() ? 3 : count.toInt();
    // Five options with a count of 3 are shuffled and cut to three; three options keep their order
    // and are all used. A negative count acts as 0, and comparing in 64 bits keeps it from turning
    // into a huge unsigned number.
    if (static_cast<std::int64_t>(list.size()) > n) {
        lumenkit::Random::shuffle(list);
        list.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    }
    for (const dyn::Value& v : list) rewards.push_back(reward(dyn::Std::string(v), lv, false));
}
