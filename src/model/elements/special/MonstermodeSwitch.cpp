/*
 * Carries the player through a change of party member. switchfighters() saves the current member's
 * health and countdowns, and a moment later the row is replaced by party cards in mode
 * "selection"; activate() takes the picked card, and a moment later that member's own cards are
 * dealt in mode "monster". Both delayed halves go through later(), which counts them in the shared
 * State. changeinto() makes the change at once, for the start and end of a fight. Health lives on
 * the roster cards between turns in play, so it must be saved before another member's is loaded.
 */
#include "elements/special/Monstermode.h"

#include <algorithm>
#include <functional>

#include "audio/AudioControl.h"
#include "dyn/Error.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using MM = Monstermode;

// The trailing space is part of the prefix, so a name that merely begins with "The" is left alone.
// Its length is the 4 used in withoutprefix().
constexpr const char* kPrefix = "The ";

bool hasprefix(const std::string& name) { return name.rfind(kPrefix, 0) == 0; }

std::string withoutprefix(const std::string& name) {
    return hasprefix(name) ? name.substr(4) : name;
}

// Party tweens follow the animation speed too; the members' own steps only the build's.
double scaled(double seconds) {
    // At animation speed 2 and build speed 1.5, 0.3 seconds become 0.3 / 3 = 0.1.
    return seconds / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
}

double speedscaled(double seconds) { return seconds / BuildConfig::state().speed; }

// A null card means no member was found; player tells a playable character from a won monster.
struct Hit {
    Monstermodecard::Ptr card;
    bool player = false;
};

// "The Witch" matches only a card of exactly that name. "Witch" matches a card called "Witch" as a
// monster or one called "The Witch" as a character, whichever comes first in the roster.
Hit findmember(const std::string& newname) {
    for (const auto& c : MM::state().cardlist) {
        if (hasprefix(newname)) {
            if (c->name == newname) return {c, true};
        } else if (c->name == newname) {
            return {c, false};
        } else if (c->name == kPrefix + newname) {
            return {c, true};
        }
    }
    return {};
}

// An empty result means the member has no fixed list and uses its template's equipment.
std::vector<std::string> specialmonsterlist(const std::string& name) {
    if (name == "Loud Bird") return {"Flight", "Echo Blast"};
    if (name == "Buster") return {"Fire Breath", "Fire Breath", "Fire Breath"};
    if (name == "Banshee") return {"Lament", "Lament", "Shriek"};
    if (name == "Warlock") return {"Shooting Star", "Dark Shadow@versuszizarava"};
    return {};
}

std::vector<std::string> enemylist(const std::string& name) {
    // The template is required even for a member with a fixed list; without one the roster is
    // logged and the change fails.
    const auto t = Gamedata::getfightertemplate(name);
    if (!t) {
        for (const auto& c : MM::state().cardlist) lumenkit::Debug::log(c->name);
        throw dyn::Error(
            "Error: In finale mode, can't find a template entry for new party member, \"" + name +
            "\"");
    }
    const auto fixed = specialmonsterlist(name);
    return fixed.empty() ? t->equipment : fixed;
}

// The cards other than the one used drop off the bottom of the screen.
void dropothers(Fighter& fighter, const std::string& kept, double heightshare) {
    for (const auto& q : fighter.equipment) {
        // Compares names, not pointers, so copies of the used card stay as well. An empty name
        // keeps no named card.
        if (q->name == kept) continue;
        q->initialpos = utils::Point::make(q->x, q->y);
        // The card's own height is added so that it clears the edge: at height 200 and a share of
        // 0.5 it stops 100 below the bottom of the stage.
        FieldSlide::to(*q, "y", &Equipment::y,
                       StageSize::current().height + q->height * heightshare, scaled(0.25),
                       &lumenkitaddons::Easing::backIn);
    }
}

// A change lands a moment after its press; until then the end of the turn waits, or its
// tidy-up would slide cards the change then frees.
void later(std::function<void()> change) {
    ++MM::state().changesunderway;
    Game::delaycall(
        [change = std::move(change)] {
            auto& underway = MM::state().changesunderway;
            // Lowered before the change runs. The floor of 0 matters because startcombat() zeroes
            // the counter and a call from before that may still arrive.
            underway = std::max(underway - 1, 0);
            change();
        },
        scaled(0.3));
}

// Reads currentmonster, so callers set that first. The fighter takes the name without "The ".
void becomecurrent(Fighter& fighter) {
    const std::string& name = MM::state().currentmonster;
    if (const auto& show = SpecialSceneryHooks::current().showpartymember) show(fighter, name);
    fighter.name = name;
}

void markused(const std::string& name) {
    // Ignores case and marks every unused card of that name.
    for (const auto& c : MM::state().cardlist)
        if (!c->used && lumenkit::S::lowercase(c->name) == lumenkit::S::lowercase(name))
            c->used = true;
}

// A playable member brings back its own cards; a won monster those of its template.
std::vector<std::string> memberequipment(const std::string& name) {
    // An empty list of its own sends the lookup on to the monster template. specialmonsterlist()
    // is not consulted here, so those fixed cards come only from the list the caller passes.
    if (auto own = MM::getplayerequiplist(name); !own.empty()) return own;
    if (const auto t = Gamedata::getfightertemplate(name)) return t->equipment;
    return {};
}

// The second half of activate(). The old row is disposed of first, then the new cards go in, and
// only then can countdowns be recalled, since the recall works on the cards the fighter now holds.
void finishactivate(const Monstermode::FighterPtr& player, const std::vector<std::string>& list) {
    MM::State& s = MM::state();
    MM::clearoldequipment(*player);
    const std::vector<std::string> names = list.empty() ? memberequipment(s.currentmonster) : list;
    for (const std::string& n : names)
        if (auto card = Equipment::makeorreport(n)) player->equipment.push_back(card);
    player->equipment.push_back(MM::prepareswitchfighterscard());
    MM::recallcardcountdowns(*player, s.currentmonster);
    player->fetchequipment("bottom", 0);
    s.mode = "monster";
    becomecurrent(*player);
    // The x position is set at once and only y slides, so the member rises straight up from where
    // finishswitch() left it below the stage.
    player->x = -70;
    FieldSlide::to(*player, "y", &Fighter::y, StageSize::current().height - 649, speedscaled(0.6));
}

void rollmadeup(const Monstermode::FighterPtr& player) {
    // Reserved dice are taken off the total: 3 dice, 1 extra and 2 reserved roll 2. The clamp
    // below covers more reserved than owned.
    const auto count = player->dice + player->extradice + player->bonusdice -
                       static_cast<std::int32_t>(player->reserveddice.size());
    player->rolldice(std::max(count, 0), lumenkit::AlignNames::BOTTOM, 0, 0, "diceroll");
}

// The second half of switchfighters(). Sorting comes before dealing because the party cards are
// laid out in roster order, and fetching comes last because it needs the positions that dealing
// sets.
void finishswitch(const Monstermode::FighterPtr& player) {
    MM::State& s = MM::state();
    MM::clearoldequipment(*player);
    MM::sortcards();
    MM::dealmonstercards(*player);
    MM::fetchmonstercards(*player);
    s.currentmonster.clear();
    s.mode = "selection";
    FieldSlide::to(*player, "y", &Fighter::y, StageSize::current().height + 20, speedscaled(0.3));
}

} // namespace

// Appends to the row and leaves the cards already there in place.
void Monstermode::giveequipment(Fighter& fighter, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (auto card = Equipment::makeorreport(n)) fighter.equipment.push_back(card);
}

void Monstermode::changeinto(Fighter& fighter, const std::string& newname) {
    // Looked up before anything is altered, so an unknown name throws with the fighter and State
    // unchanged.
    const Hit hit = findmember(newname);
    if (!hit.card)
        throw dyn::Error(
            "Finale mode Error: Can't match the current party member with a party member card");
    giveequipment(fighter, hit.player ? getplayerequiplist(newname) : enemylist(newname));
    State& s = state();
    // The switch card shows the member it belongs to, so the member is set first.
    s.currentmonster = withoutprefix(newname);
    fighter.equipment.push_back(prepareswitchfighterscard());
    s.mode = "monster";
    becomecurrent(fighter);
    // Health comes from the member's own card, so damage stays with the member who took it.
    fighter.hp = hit.card->hp;
    fighter.maxhp = hit.card->maxhp;
}

void Monstermode::activate(const std::vector<std::string>& list, const CardPtr& e) {
    const FighterPtr p = player();
    if (!p || !e) return;
    State& s = state();
    // Throws for a card outside the party before any state changes. The reference stays valid
    // while the roster holds the card.
    const Monstermodecard& card = cardfor(e->name);
    bool marked = false;
    // currentmonster moves only if the row really holds a card of this name; marked keeps the
    // roster from being marked again for each copy.
    for (const auto& q : p->equipment) {
        if (q->name != e->name) continue;
        s.currentmonster = e->name;
        if (!marked) markused(e->name);
        marked = true;
    }
    dropothers(*p, e->name, 0.5);
    if (lumenkit::S::lowercase(s.currentmonster).rfind("the ", 0) == 0)
        s.currentmonster = s.currentmonster.substr(4);
    p->hp = card.hp;
    p->maxhp = card.maxhp;
    // Both captures are copies: the shared pointer keeps the fighter alive and the list outlasts
    // the caller's until the delay is over.
    later([p, list] { finishactivate(p, list); });
    if (!s.dicesupressed) return;
    // Cleared at the press so that the held-back roll is made up once. The roll is a second
    // delayed change, so changesunderway stands two higher until they land.
    s.dicesupressed = false;
    later([p] { rollmadeup(p); });
}

void Monstermode::switchfighters(const CardPtr& e) {
    if (ZizaRavaCommands::state().active) ZizaRavaCommands::check("switchfighters");
    State& s = state();
    // Counted before the player is looked up, so the switch is spent even if there is no player.
    s.switchesthisturn += 1;
    const FighterPtr p = player();
    if (!p) return;
    // Kept for dealmonstercards(), which blocks this member's party card; finishswitch() empties
    // currentmonster afterwards.
    s.previousmonster = s.currentmonster;
    updatecardhp(*p, s.currentmonster);
    // Has to happen now, while the member's cards are still in the row; finishswitch() disposes of
    // them.
    memorisecardcountdowns(*p, s.currentmonster);
    dropothers(*p, e ? e->name : std::string(), 0.25);
    later([p] { finishswitch(p); });
}

Monstermode::CardPtr Monstermode::prepareswitchfighterscard() {
    // The face is made anew for each switch card, before the card itself. Without a hook the card
    // is still returned.
    if (const auto& make = SpecialSceneryHooks::current().makeswitchcardface) make();
    auto card = Equipment::make("Switch Fighter");
    card->skillcard = "switchfighter";
    card->skillcard_special = true;
    return card;
}

// Expects an emptied row: positions come from each card's index in the whole row, so leftovers
// would shift the party cards and be moved themselves.
void Monstermode::dealmonstercards(Fighter& fighter) {
    const State& s = state();
    for (const auto& c : s.cardlist) {
        auto q = createpreviewequipment(c->name);
        fighter.equipment.push_back(q);
        if (!c->matches(s.previousmonster)) continue;
        // Slot 0 must exist before it can be switched off, and a new card may have none. This
        // marks the member just switched out as unavailable.
        if (q->skillsavailable.empty()) q->skillsavailable.resize(1);
        q->skillsavailable[0] = false;
    }
    for (std::size_t i = 0; i < fighter.equipment.size(); ++i) {
        Equipment& q = *fighter.equipment[i];
        // Cards stand 960 apart, centred on the scroll position. With index 2, scroll 1, a stage
        // middle of 960 and width 300, x is 960 + 960 - 150 = 1770.
        const double x = (static_cast<double>(i) - s.actualscrollposition) * 960 +
                         StageSize::current().widthmid - static_cast<int>(q.width * 0.5);
        const double y = StageSize::current().heightmid - static_cast<int>(q.height * 0.5);
        q.initialpos = utils::Point::make(x, StageSize::current().height + 20);
        q.finalpos = utils::Point::make(x, y);
        q.x = x;
        // Starts one stage height below its final place, from where fetchmonstercards() slides it
        // up.
        q.y = y + StageSize::current().height;
    }
}

void Monstermode::fetchmonstercards(Fighter& fighter) {
    State& s = state();
    s.actualscrollposition = s.targetscrollposition = 0;
    audio::AudioControl::play("cardappear");
    for (const auto& q : fighter.equipment) {
        // Only cards that were given a final position move, which dealmonstercards() does for the
        // whole row.
        if (!q->finalpos) continue;
        FieldSlide::to(*q, "x", &Equipment::x, q->finalpos->x, scaled(0.5));
        FieldSlide::to(*q, "y", &Equipment::y, q->finalpos->y, scaled(0.5));
    }
}

void Monstermode::startcombat(Fighter& fighter) {
    for (const auto& c : state().cardlist) c->reset();
    shufflecards();
    state().dicesupressed = false;
    state().changesunderway = 0;
    // currentmonster must name a roster card by now, or changeinto() throws.
    changeinto(fighter, state().currentmonster);
}

void Monstermode::startturn(Fighter& fighter) {
    State& s = state();
    // A turn that opens on the selection gets a fresh set of party cards. They are dealt but not
    // slid in here.
    if (s.mode == "selection") {
        clearoldequipment(fighter);
        dealmonstercards(fighter);
    }
    s.switchesthisturn = 0;
    s.dicesupressed = false;
}

void Monstermode::endturn(Fighter&) {}

void Monstermode::endcombat(Fighter& fighter) {
    State& s = state();
    for (const auto& c : s.cardlist) c->reset();
    shufflecards();
    // The health is written back before changeinto() below, which loads it from the roster card;
    // the other way round the result of the fight would be lost for the same member.
    updatecardhp(fighter, s.currentmonster);
    const FighterPtr p = player();
    if (!p) return;
    // With no character selected, the one whose name the player bears now is kept from here on.
    if (s.selectedplayer.empty()) s.selectedplayer = p->name;
    changeinto(*p, s.selectedplayer);
}

void Monstermode::clearoldequipment(Fighter& fighter) {
    // Each card is disposed of before the row lets go of it, so anyone still holding a pointer has
    // a disposed card.
    for (const auto& q : fighter.equipment) q->dispose();
    fighter.equipment = {};
}

// A bare character name gets its prefix, "Witch" becoming "The Witch"; other names are used as
// given. The member must be in the party, and its roster card is attached to the new card.
Monstermode::CardPtr Monstermode::createpreviewequipment(const std::string& asked) {
    static const std::vector<std::string> characters = {"Inventor", "Jester",  "Robot",
                                                        "Thief",    "Warrior", "Witch"};
    const bool character =
        std::find(characters.begin(), characters.end(), asked) != characters.end();
    const std::string name = character ? kPrefix + asked : asked;
    const auto member = getmonstermodecard(name);
    if (!member)
        throw dyn::Error("error: Tried to created a preview monstermode card for \"" + name +
                         "\", but that card is not in our party.");
    auto card = Equipment::make(name);
    card->setmonstercard(member);
    return card;
}

} // namespace elements
