/*
 * Builds an equipment card from its name: a template fills the fields, an upgrade or weakening may
 * then change them, and the dice list, size and slot positions are worked out last from the
 * result. Both make and makeorreport lead to create, which runs initvariables, applytemplate and
 * applyupgrade in that order, because each step overwrites fields the one before it set. Upgrades
 * that swap the whole card go through rebuildfrom, which calls create again on the same object
 * under a variant name. Copying also starts from create and then carries over running values such
 * as position and countdown.
 */
#include <cmath>

#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/CardViewHooks.h"
#include "elements/equipment/Equipment.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"

namespace elements {

using lumenkit::S;

namespace {

using K = DiceSlotType;

// Relies on REQUIRE1 to REQUIRE6 standing next to each other in DiceSlotType, so a kind inserted
// between them would count as a requirement too.
bool isrequire(K k) { return k >= K::REQUIRE1 && k <= K::REQUIRE6; }

// Slot rewrites of the upgrade kinds; kinds not listed stay.
const std::map<K, K> increaserange{
    {K::MAX1, K::MAX2},      {K::REQUIRE1, K::MAX2},   {K::MAX2, K::MAX3},    {K::MAX3, K::MAX4},
    {K::MAX4, K::MAX5},      {K::MAX5, K::NORMAL},     {K::MIN5, K::MIN4},    {K::MIN4, K::MIN3},
    {K::MIN3, K::MIN2},      {K::MIN2, K::NORMAL},     {K::RANGE23, K::MAX4}, {K::RANGE24, K::MAX5},
    {K::RANGE25, K::NORMAL}, {K::RANGE34, K::RANGE25}, {K::RANGE35, K::MIN2}, {K::RANGE45, K::MIN3},
};
// Each slot is looked up once, so a result that is itself a key is not followed further: RANGE23
// becomes MAX4 and stops there, although MAX4 alone would become NORMAL.
const std::map<K, K> simplify{
    {K::EVEN, K::NORMAL},   {K::ODD, K::NORMAL},    {K::MAX1, K::MAX2},
    {K::REQUIRE1, K::ODD},  {K::REQUIRE3, K::ODD},  {K::REQUIRE5, K::ODD},
    {K::REQUIRE2, K::EVEN}, {K::REQUIRE4, K::EVEN}, {K::REQUIRE6, K::EVEN},
    {K::MIN2, K::NORMAL},   {K::MIN4, K::NORMAL},   {K::MAX3, K::NORMAL},
    {K::MAX4, K::NORMAL},   {K::MAX5, K::NORMAL},   {K::RANGE25, K::NORMAL},
    {K::RANGE23, K::MAX4},  {K::RANGE24, K::MAX5},  {K::RANGE34, K::RANGE25},
    {K::RANGE35, K::MIN2},  {K::RANGE45, K::MIN3},
};
// The five range rewrites of simplify that mark the card as conditional.
bool simplifymarks(K from) { return from >= K::RANGE23 && from != K::RANGE25; }

// The product with the countdown is cut down to a whole number in applyupgrade, so a countdown of
// 5 gives 2 for half and 3 for three quarters.
const std::map<std::string, double> countdownfactors{
    {"halfcountdown", 0.5},         {"quartercountdown", 0.25},      {"thirdcountdown", 1.0 / 3},
    {"twothirdcountdown", 2.0 / 3}, {"threequartercountdown", 0.75},
};

// Searching backwards from position 0 can only match at the very start, which makes this a prefix
// test.
bool isrebuildupgrade(const std::string& kind) { return kind.rfind("change_", 0) == 0; }

// Rewrites the slots in place and works out the conditional flag afresh. The flag ends up true if
// marks accepts a rewritten slot's old kind, or if a requirement is still present afterwards. With
// simplify, a lone REQUIRE4 turns into EVEN and leaves the flag false, while RANGE23 turns into
// MAX4 and sets it.
void remap(std::vector<K>& slots, const std::map<K, K>& table, bool& conditional,
           bool (*marks)(K)) {
    conditional = false;
    for (K& s : slots) {
        auto to = table.find(s);
        if (to == table.end()) continue;
        // Has to look at the old kind, so it runs before the slot is overwritten. It is reached
        // only for kinds found in the table, and marks may be null.
        if (marks && marks(s)) conditional = true;
        s = to->second;
    }
    // A second pass over the new kinds, because requirements the table doesn't list stay as they
    // are: increaserange rewrites REQUIRE1 but leaves REQUIRE2, which then sets the flag.
    for (K s : slots)
        if (isrequire(s)) conditional = true;
}

} // namespace

// The card is owned by a shared_ptr before create runs, so self() already works for whatever
// create calls. A name without a template makes this throw dyn::Error.
std::shared_ptr<Equipment> Equipment::make(const std::string& name, bool upgraded, bool weakened) {
    auto card = std::make_shared<Equipment>();
    card->create(name, upgraded, weakened);
    return card;
}

// Same as make, but a dyn::Error is logged and turned into a null result, which the caller has to
// check. Other exception types still pass through.
std::shared_ptr<Equipment> Equipment::makeorreport(const std::string& name, bool upgraded,
                                                   bool weakened) {
    try {
        return make(name, upgraded, weakened);
    } catch (const dyn::Error& e) {
        lumenkit::Debug::log(e.what());
        return nullptr;
    }
}

std::string Equipment::missingtemplate(const std::string& name, const std::string& given) {
    return "Error: Trying to create equipment \"" + name + "\" (" + given +
           ") from template, but cannot find a matching template in equipment.csv.";
}

// Works only while a shared_ptr owns the card; on one that is not shared, shared_from_this throws
// std::bad_weak_ptr.
std::shared_ptr<Equipment> Equipment::self() {
    return std::static_pointer_cast<Equipment>(shared_from_this());
}

// Can run again on a card that already exists, as rebuildfrom does, so it resets the fields before
// filling them. A marker in the name can switch up or weak on but not off, and "+" is tested
// first, so a name holding both signs is handled as an upgrade marker.
void Equipment::create(const std::string& given, bool up, bool weak, bool deckupgrade) {
    std::string n = given;
    if (S::isinstring(given, "+")) {
        n = S::trimspaces(S::getroot(given, "+"));
        up = true;
    } else if (S::isinstring(given, "-")) {
        n = S::trimspaces(S::getroot(given, "-"));
        weak = true;
    }
    name = n;
    // An underscore marks a variant template name. The full name is kept for the template lookup,
    // while rawname drops the suffix; any suffix other than the two tested here shows as "-".
    if (S::isinstring(n, "_")) {
        rawname = S::trimspaces(S::getroot(n, "_"));
        const bool plus = S::isinstring(n, "_upgraded") || S::isinstring(n, "_deckupgrade");
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        namemodifier = plus ? "+" : "-";
        KIT_STRING_FALSE_POSITIVE_END
    } else {
        rawname = n;
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        namemodifier = upgraded ? "+" : (weakened ? "-" : "");
        KIT_STRING_FALSE_POSITIVE_END
    }
    displayname = S::getroot(rawname, "@");
    category = ItemCategory::WEAPON;
    // Set ahead of initvariables, which leaves upgraded, the name fields and category alone but
    // clears weakened.
    upgraded = up;
    initvariables();
    resetvar();
    applytemplate(given);
    if (reuseable >= 1) updatereuseabledescription();
    if (!upgradetype.empty() && upgraded) {
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        namemodifier = "+";
        KIT_STRING_FALSE_POSITIVE_END
        const bool rebuilds =
            isrebuildupgrade(upgradetype) || (upgradetype == "reducesize" && deckupgrade);
        // Whether this rebuilds had to be decided beforehand, because rebuildfrom clears
        // upgradetype.
        applyupgrade(deckupgrade);
        // The nested create has already set up the dice list, size, positions and panel for the
        // variant.
        if (rebuilds) return;
        upgradetype.clear();
    }
    // The weaken marker and flag weaken the new card (the reset above cleared the mark).
    if (weak && downgrade()) return;
    // Sized only now, since an "add" upgrade or a weakening can change the slots; each slot gets
    // one null entry, meaning no die.
    assigneddice.assign(slots.size(), nullptr);
    if (!slots.empty()) {
        needsdoubles = slots.front() == K::DOUBLES;
        // Only the first slot decides the lock. The LOCKED kinds run in order from 2, so LOCKED5
        // gives 2 + 3 = 5.
        if (slots.front() >= K::LOCKED2 && slots.front() <= K::LOCKED7)
            locked = 2 + static_cast<std::int32_t>(slots.front()) -
                     static_cast<std::int32_t>(K::LOCKED2);
    }
    unlocked = 0;
    unlockedthisturn = false;
    unlockflash = 0;
    setsize(size);
    // Must precede the special case below, which overwrites the first position: with a width of
    // 792 its x becomes 402.
    arrangeslots();
    if (name == "Witch Skillcard" && !slotpositions.empty())
        slotpositions.front() = utils::Point::make(width - 390, 240);
    // Backup and party cards carry their one skill from the start.
    if (category == ItemCategory::BACKUP || category == ItemCategory::MONSTERCARD) {
        // Drops any panel from an earlier create; without a hook the card simply has none.
        equipmentpanel.reset();
        if (const auto& hook = CardViewHooks::current().makepanel) hook(*this);
    }
}

void Equipment::applytemplate(const std::string& given) {
    auto t = Gamedata::getequipmenttemplate(name);
    // In the finale a party member's name makes that member's card.
    if (!t && Rules::state().monstermode) t = Monstermode::createmonstercard(name);
    // An empty name is allowed and leaves a blank card with the defaults, while any other unknown
    // name throws.
    if (!t) {
        if (!name.empty()) throw dyn::Error(missingtemplate(name, given));
        return;
    }
    name = t->name;
    if (S::isinstring(t->name, "?") && !S::isinstring(displayname, "?")) displayname = t->name;
    size = Rules::state().bigequipmentmode ? 2 : t->size;
    fulldescription = t->fulldescription;
    overwritefinalline.clear();
    for (K s : t->slots) addslots(s);
    gadget = t->gadget.empty() ? "Broken Gadget" : t->gadget;
    needstotal = t->needstotal;
    // On a countdown card the template's total is the countdown itself, so it moves into the three
    // countdown fields: a total of 8 gives 8 in each and leaves needstotal at 0.
    if (!t->slots.empty() && t->slots.front() == K::COUNTDOWN) {
        countdown = remainingcountdown = maxcountdown = needstotal;
        needstotal = 0;
    }
    allowupdatereuseabledescription = !t->hidereuseable;
    script = t->script;
    scriptbeforeexecute = t->scriptbeforeexecute;
    scriptbeforestartturn = t->scriptbeforestartturn;
    scriptonstartturn = t->scriptonstartturn;
    scriptendturn = t->scriptendturn;
    scriptbeforecombat = t->scriptbeforecombat;
    scriptaftercombat = t->scriptaftercombat;
    scriptonanyequipmentuse = t->scriptonanyequipmentuse;
    scriptonsnap = t->scriptonsnap;
    scriptiffury = t->scriptiffury;
    scriptrunner.reset();
    category = t->category;
    castdirection = t->castdirection;
    upgradetype = t->upgradetype;
    weakentype = t->weakentype;
    equipmentcol = t->equipmentcol;
    reuseable = usesleft = t->reuseable;
    updatereuseabledescription();
    tempreuseableequipment.clear();
    reuseableanimation = 0;
    onceperbattle = t->onceperbattle;
    immunetoerrors = t->immunetoerrors;
    showgold = t->showgold;
    appearsforparts = t->appearsforparts;
    sfxoverride = t->sfxoverride;
    playersound = t->playersound;
    enemysound = t->enemysound;
    removefromthisbattle = false;
}

void Equipment::applyupgrade(bool deckupgrade) {
    // A copy, because rebuildfrom resets upgradetype while this method is still running.
    const std::string kind = upgradetype;
    // Accepts exactly "add1" to "add6"; "add3" adds the kind two places after FREE1.
    if (kind.size() == 4 && kind.rfind("add", 0) == 0 && kind[3] >= '1' && kind[3] <= '6') {
        addslots(static_cast<K>(static_cast<int>(K::FREE1) + (kind[3] - '1')));
    } else if (isrebuildupgrade(kind)) {
        rebuildfrom(rawname + "_upgraded", "+");
    } else if (kind == "everyturn") {
        onceperbattle = false;
        overwritefinalline.clear();
    } else if (auto f = countdownfactors.find(kind); f != countdownfactors.end()) {
        countdown = remainingcountdown = maxcountdown =
            static_cast<std::int32_t>(std::trunc(countdown * f->second));
    } else if (kind == "increaserange") {
        remap(slots, increaserange, conditionalslots, nullptr);
    } else if (kind == "simplify") {
        remap(slots, simplify, conditionalslots, &simplifymarks);
    } else if (kind == "reducesize") {
        if (deckupgrade) {
            rebuildfrom(rawname + "_deckupgrade", "+");
        } else if (--size < 0) {
            // Thrown only when the size falls below 0, so a card of size 1 may still go to 0.
            throw dyn::Error("Cannot reduce size of " + name + " any further.");
        }
    } else if (kind == "reuseable") {
        reuseable = usesleft = -1;
        reuseableanimation = 0;
        tempreuseableequipment.clear();
        updatereuseabledescription();
    }
}

// Builds this card again in place from a variant template, keeping the plain name.
void Equipment::rebuildfrom(const std::string& variant, const std::string& modifier) {
    const std::string plain = rawname;
    // Both flags are false and the variant name carries no marker of its own, so the nested create
    // skips the upgrade step and the recursion ends after one level.
    create(variant, false, false);
    // The nested create left the variant's name, such as one ending in "_upgraded", in this field.
    name = plain;
    namemodifier = modifier;
    if (modifier == "+") {
        // The variant's template may bring its own upgradetype; clearing it keeps the card from
        // being upgraded a second time, and the flag is restored because create set it to false.
        upgradetype.clear();
        upgraded = true;
    } else {
        weakentype.clear();
        weakened = true;
    }
}

// Gives running state its defaults before a template is applied. Slots must be emptied here,
// because applytemplate adds the template's slots one by one.
void Equipment::initvariables() {
    size = Rules::state().bigequipmentmode ? 2 : 1;
    ready = active = show = availablethisturn = availablenextturn = true;
    shocked_showtitle = allowupdatereuseabledescription = true;
    x = y = shakex = shakey = reuseableanimation = unlockflash = cursedimage = 0;
    unshockingtimer = shocked_textoffset = reducecountdowndelay = 0;
    equipalpha = 1;
    castdirection = 1;
    equipmentcol = -1;
    priority = 2;
    shockedtype = K::NORMAL;
    shockedcol = 10;
    totalusesremaining = Rules::state().inventor_equipmentrust;
    skillcard = script = upgradetype = aihints = shockedtext = overwritefinalline = "";
    scriptrunner.reset();
    onanimatecomplete = dyn::Value();
    onanimatecomplete_actor.reset();
    onanimatecomplete_equipment.reset();
    needstotal = shockedsetting = locked = unlocked = timesused = charge = 0;
    descriptiontextoffset = reuseable = reuseableoriginalx = reuseableoriginaly = 0;
    countdown = remainingcountdown = reducecountdownby = maxcountdown = 0;
    onanimatecomplete_selectedslot = 0;
    skillcard_special = conditionalslots = ignoredicevalue = needsdoubles = false;
    unlockedthisturn = useglitch = blackedout = immunetoerrors = showgold = false;
    preventdefault = maintainfury = alreadyfuryed = weakened = originallyupgraded = false;
    playinganimation = onceperbattle = removefromthisbattle = usedthisbattle = false;
    temporary_thisturnonly = showhealthbar = false;
    monstercard.reset();
    slots.clear();
    skillsavailable.clear();
    skills_temporarythisfight.clear();
    slotshake.clear();
    tempreuseableequipment.clear();
    animation.clear();
    // A new array rather than a cleared one, so anything still holding the former counter keeps
    // its contents.
    rustcounter = std::make_shared<dyn::Array>();
    removeskills();
    skills = std::make_shared<dyn::Array>();
}

// Slots and scripts come from the template again, and dice placed on this card are not carried
// over.
std::shared_ptr<Equipment> Equipment::copy() const {
    auto c = std::make_shared<Equipment>();
    c->create(name, upgraded, false);
    c->x = x;
    c->y = y;
    c->timesused = timesused;
    c->totalusesremaining = totalusesremaining;
    c->fulldescription = fulldescription;
    c->overwritefinalline = overwritefinalline;
    c->namemodifier = namemodifier;
    c->originallyupgraded = originallyupgraded;
    c->countdown = countdown;
    c->reducecountdownby = reducecountdownby;
    c->remainingcountdown = remainingcountdown;
    c->reducecountdowndelay = reducecountdowndelay;
    c->equippedby = equippedby;
    // Points are cloned so that moving one card does not move the other; a missing point falls
    // back to the current x and y.
    c->initialpos = initialpos ? initialpos->clone() : utils::Point::make(x, y);
    c->finalpos = finalpos ? finalpos->clone() : utils::Point::make(x, y);
    if (size != c->size) c->resize(size);
    return c;
}

void Equipment::setsize(std::int32_t s) {
    static constexpr std::int32_t widths[] = {792, 792, 1584, 1584};
    static constexpr std::int32_t heights[] = {612, 900, 612, 900};
    // Any other size leaves width and height as they were, and the check also keeps the table
    // index in range.
    if (s < 1 || s > 4) return;
    width = widths[s - 1];
    height = heights[s - 1];
}

void Equipment::resize(std::int32_t newsize) {
    if (size == newsize) return;
    size = newsize;
    if (newsize != 2) {
        lumenkit::Debug::log("Warning: Cannot resize to sizes other than 2 right now.");
        return;
    }
    setsize(2);
    arrangeslots();
}

// Scales the remaining count to a new countdown, rounding halves up: 3 left of 6 with a new
// countdown of 5 gives 2.5, so 3.
std::int32_t Equipment::clampremainingcountdown(std::int32_t remaining, std::int32_t oldcountdown,
                                                std::int32_t newcountdown) {
    // Avoids dividing by zero below.
    if (oldcountdown == 0) return std::min(1, newcountdown);
    const double q = static_cast<double>(remaining) * newcountdown / oldcountdown;
    auto r = static_cast<std::int32_t>(std::floor(q + 0.5));
    if (r <= 1) r = 1;
    // Runs after the lower limit, so it wins when the two conflict: a new countdown of 0 gives 0,
    // not 1.
    if (r > newcountdown) r = newcountdown;
    return r;
}

} // namespace elements
