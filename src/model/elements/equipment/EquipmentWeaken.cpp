/*
 * Weakens equipment cards and restores them. downgrade either rebuilds the card from another
 * template or changes it in place through applyweakenkind, and unweaken builds it again from its
 * raw name. Rebuilding replaces the card's fields, so each path first takes a copy and then calls
 * restorefrom to bring back position, use counts and countdown. sizerule comes after that, because
 * a rebuilt card may have a size its layout does not allow.
 */
#include <algorithm>
#include <map>

#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "kit/sys/StringFalsePositive.h"

namespace elements {

namespace {

using K = DiceSlotType;

// Slot rewrites of the weaken kinds; kinds not listed stay. The bool marks the card as
// having conditional slots.
const std::map<K, std::pair<K, bool>> decreaserange{
    {K::MAX2, {K::REQUIRE1, true}}, {K::MAX3, {K::MAX2, false}},    {K::MAX4, {K::MAX3, false}},
    {K::MAX5, {K::MAX4, false}},    {K::MIN5, {K::REQUIRE6, true}}, {K::MIN4, {K::MIN5, false}},
    {K::MIN3, {K::MIN4, false}},    {K::MIN2, {K::MIN3, false}},    {K::NORMAL, {K::MAX5, false}},
};
const std::map<K, std::pair<K, bool>> complicate{
    {K::NORMAL, {K::MAX3, false}},      {K::EVEN, {K::REQUIRE6, true}},
    {K::ODD, {K::REQUIRE5, true}},      {K::MIN4, {K::REQUIRE6, true}},
    {K::MIN5, {K::REQUIRE6, true}},     {K::MAX5, {K::MAX3, false}},
    {K::MAX4, {K::MAX2, false}},        {K::MAX3, {K::MAX2, false}},
    {K::MAX2, {K::MAX1, false}},        {K::MIN2, {K::MIN4, false}},
    {K::RANGE23, {K::REQUIRE2, false}}, {K::RANGE24, {K::REQUIRE3, false}},
    {K::RANGE25, {K::RANGE34, false}},  {K::RANGE34, {K::REQUIRE3, false}},
    {K::RANGE35, {K::REQUIRE4, false}}, {K::RANGE45, {K::REQUIRE4, false}},
};

// True when any slot was rewritten into one that marks the card.
bool remap(std::vector<K>& slots, const std::map<K, std::pair<K, bool>>& table) {
    // Each slot is looked up once, so a rewritten slot is not rewritten again. With decreaserange,
    // MAX2 and NORMAL become REQUIRE1 and MAX5, and the result is true because of the first.
    bool marked = false;
    for (K& s : slots) {
        auto to = table.find(s);
        if (to == table.end()) continue;
        s = to->second.first;
        marked = marked || to->second.second;
    }
    return marked;
}

bool haslisted(const std::string& name) {
    const auto& all = Gamedata::state().completeequipmentlist;
    return std::find(all.begin(), all.end(), name) != all.end();
}

} // namespace

// Meant for a card that was just rebuilt. Without countdowns, the new template's countdown and
// reductions stay and only the remaining count is carried over.
void Equipment::restorefrom(const Equipment& snapshot, bool countdowns) {
    x = snapshot.x;
    y = snapshot.y;
    timesused = snapshot.timesused;
    totalusesremaining = snapshot.totalusesremaining;
    if (countdowns) {
        countdown = snapshot.countdown;
        reducecountdownby = snapshot.reducecountdownby;
        reducecountdowndelay = snapshot.reducecountdowndelay;
    }
    // Both maxima are passed because the rebuilt card may have a different one from the snapshot.
    remainingcountdown =
        clampremainingcountdown(snapshot.remainingcountdown, snapshot.maxcountdown, maxcountdown);
}

void Equipment::sizerule() {
    // A card nobody holds keeps its size; for others, a deck layout or the big equipment mode
    // forces size 2.
    if (equippedby.expired()) return;
    const auto fighter = equippedfighter();
    const bool deck = fighter && fighter->layout == EquipmentLayout::DECK;
    if ((deck || Rules::state().bigequipmentmode) && size != 2) resize(2);
}

// Returns true when the card was rebuilt under a weakened or downgraded name, and false when it
// was changed in place or had no weaken kind to apply.
bool Equipment::downgrade() {
    equipmentpanel.reset();
    const bool variant = upgraded && haslisted(rawname + "_weakened");
    // An upgraded card without a kind of its own borrows the one of its plain template.
    if (weakentype.empty() && upgraded)
        if (auto plain = Gamedata::getequipmenttemplate(rawname)) weakentype = plain->weakentype;
    if (variant) {
        const auto snapshot = copy();
        rebuildfrom(rawname + "_weakened", "-");
        originallyupgraded = true;
        restorefrom(*snapshot, true);
        sizerule();
        return true;
    }
    if (!weakentype.empty()) {
        const auto snapshot = copy();
        if (upgraded) {
            // create loads the plain card anew, so the kind is saved first and put back;
            // originallyupgraded records what unweaken has to return to.
            const std::string kind = weakentype;
            create(rawname, false, false);
            weakentype = kind;
            originallyupgraded = true;
            restorefrom(*snapshot, false);
        }
        sizerule();
        weakened = true;
        name = rawname;
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        namemodifier = "-";
        KIT_STRING_FALSE_POSITIVE_END
        if (weakentype == "change_function" || weakentype == "change_power") {
            // The second rebuild would lose the upgrade mark set above, so it is carried across
            // along with the counts.
            const bool was = originallyupgraded;
            const auto before = copy();
            overwritefinalline.clear();
            rebuildfrom(rawname + "_downgraded", "-");
            originallyupgraded = was;
            restorefrom(*before, true);
            sizerule();
            return true;
        }
        applyweakenkind();
        // With the kind cleared, another downgrade of this plain card finds nothing to apply.
        weakentype.clear();
    }
    sizerule();
    return false;
}

void Equipment::applyweakenkind() {
    // A reference to the member, so weakentype must stay unchanged until the comparisons are done;
    // downgrade clears it afterwards.
    const std::string& kind = weakentype;
    if (kind == "burnsparedice") {
        for (std::size_t i = 0; i < slots.size() && i < assigneddice.size(); ++i)
            if (Game::diceslotissparedice(slots[i]) && assigneddice[i] && !assigneddice[i]->burn)
                assigneddice[i]->burnnow();
    } else if (kind == "changetotal9" || kind == "changetotal10" || kind == "changetotal11" ||
               kind == "changetotal12") {
        // The prefix is 11 characters long, so changetotal12 leaves 12 as the new total.
        needstotal = std::stoi(kind.substr(11));
    } else if (kind == "complicate") {
        if (remap(slots, complicate)) {
            conditionalslots = true;
            arrangeslots();
        }
    } else if (kind == "decreaserange") {
        conditionalslots = remap(slots, decreaserange);
    } else if (kind == "doublerequirements") {
        if (!slots.empty()) addslots(slots.front());
        // Kept as long as slots, since other code walks both by the same index.
        assigneddice.assign(slots.size(), nullptr);
        arrangeslots();
    } else if (kind == "noeffect") {
        script.clear();
        scriptrunner.reset();
        overwritefinalline.clear();
        fulldescription = "No effect";
    } else if (kind == "removereusable") {
        reuseable = usesleft = 0;
        reuseableanimation = 0;
        tempreuseableequipment.clear();
        overwritefinalline.clear();
        // Cuts the last 18 characters; a text of 18 or fewer becomes empty, which also keeps the
        // subtraction from wrapping around.
        fulldescription.resize(fulldescription.size() > 18 ? fulldescription.size() - 18 : 0);
    } else {
        throw dyn::Error("Error: Downgrade type is \"" + kind +
                         "\", but I don't know what to do with that");
    }
}

void Equipment::unweaken(bool deckupgrade) {
    if (!weakened) return;
    equipmentpanel.reset();
    // Taken before create, which replaces the very fields read from it below.
    const auto snapshot = copy();
    create(rawname, snapshot->originallyupgraded, false, deckupgrade);
    if (!snapshot->originallyupgraded) namemodifier.clear();
    restorefrom(*snapshot, true);
    sizerule();
}

} // namespace elements
