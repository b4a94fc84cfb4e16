/*
 * Applies the rewards a player picks on the level-up screen, choosing by reward type and by the
 * player's equipment layout: cards for a deck, spells or a pick-up screen for a spellbook, items
 * otherwise. Required rewards go through takerequired, which flags them one by one until
 * requiredalltaken moves the screen on to the optional offers or the dungeon. Offers go through
 * takeoffered, which logs the choice and then dispatches on its type. Work done behind a fade-out
 * ends by fading the picture back in.
 */
#include "states/fight/LevelUpScreen.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Scene.h"
#include "states/runsetup/Episodestate.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/runsetup/Remixstate.h"
#include "states/frontend/SceneSwitch.h"

namespace states {

namespace {

using elements::EquipmentLayout;
using Reward = LevelUpScreen::Reward;

constexpr const char* HARD = "hardmode_";

EquipmentLayout rewardlayout() {
    const auto p = Game::player();
    return p ? p->layout : EquipmentLayout::EQUIPMENT;
}
bool deckplayer() { return rewardlayout() == EquipmentLayout::DECK; }

// The callback runs when the fade-out completes, possibly long after the caller has returned, so
// callers capture rewards and names by value.
void fadethen(std::function<void()> f) { FadeControl::fadeout(FadeControl::completion(f)); }

void todungeon() {
    LevelUpScreen::leave();
    FadeControl::fadein();
}

// Each name is trimmed because takeboosterpack splits on bare commas: "a, b" arrives as "a" and "
// b".
void deckcards(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        elements::Deck::addtodiscard(elements::Deck::createcard(lumenkit::S::trimspaces(n)));
    elements::Deck::discardallcards();
}

void giveitem(const std::string& name) {
    if (auto e = elements::Equipment::makeorreport(name)) Game::smartgiveequipmenttoplayer(e);
}

// The reward's card: a deck's card, else equipment into the slots or the backpack.
void giveequipment(const std::string& name) {
    if (deckplayer())
        deckcards({name});
    else
        giveitem(name);
}

// Rewards compare as shared pointers, so this drops that very object and leaves another reward
// with the same name in the list.
void forget(const Reward& r) { std::erase(elements::LevelProgress::state().leveluprewards, r); }

void openpickup(void (*entry)(const std::string&), const std::string& name) {
    entry(name);
    LevelUpScreen::changescene(PickupEquipment::reflection());
}

// A screen another part of the game provides, by name: its open call, then the scene.
void openscreen(const std::string& screen, const std::vector<dyn::Value>& args) {
    if (SceneSwitch::call(screen, "open", args))
        LevelUpScreen::changescene(*SceneSwitch::find(screen));
}

// "copy", "upgrade" and "delete": the deck viewer for a deck, the anvil or copy shop else.
void openservice(const std::string& type) {
    // With a deck, "copy" is renamed "copyshop" while "upgrade" and "delete" pass unchanged.
    // Without one, "delete" never gets here, since takedelete stops it, so the last line just has
    // to tell upgrade from copy.
    if (deckplayer())
        return openscreen("states.ViewDeck",
                          {dyn::Value(type == "copy" ? "copyshop" : type), dyn::Value("shop")});
    openscreen(type == "upgrade" ? "states.Blacksmith" : "states.Copyshop",
               {dyn::Value("levelup")});
}

bool startingtype(const std::string& type) {
    return type == "doubleequipment" || type == "initialequipment";
}

// Slots count from 1 and an "empty" entry still uses up its number: a pack of A, empty, B puts A
// in 1 and B in 3.
void learnstarting(const Reward& r) {
    elements::Spellbook::reset();
    for (std::size_t i = 0; i < r->boosterpack.size(); ++i)
        if (r->boosterpack[i]->name != "empty")
            elements::Spellbook::learnspell(r->boosterpack[i]->name,
                                            static_cast<std::int32_t>(i + 1));
    auto& book = elements::Spellbook::state();
    if (book.precast.empty()) book.precast.resize(1);
    book.precast[0] = 0;
    const auto& last = book.spells.back();
    if (last && last->name.empty())
        elements::SpellbookPublic::state().showspellbookinstructions = true;
}

void givestarting(const Reward& r, bool hard) {
    if (deckplayer()) {
        std::vector<std::string> names;
        for (const auto& e : r->boosterpack) names.push_back(e->name);
        deckcards(names);
    } else if (rewardlayout() == EquipmentLayout::SPELLBOOK) {
        learnstarting(r);
    } else {
        for (const auto& e : r->boosterpack) giveitem(e->name + e->namemodifier);
    }
    // The normal path leaves the screen through todungeon. Hard mode skips that, so after ending
    // the combat music and calling giveremix it must do its own fade-in.
    if (!hard) return todungeon();
    Game::endcombatmusic();
    Remixstate::giveremix("Ziza Rava");
    FadeControl::fadein();
}

// The pack's entries are logged at once, before the fade, on top of the originalname that record
// has already logged: a pack of two adds three selections in total.
void takestarting(const Reward& r, bool hard) {
    for (const auto& e : r->boosterpack)
        elements::LevelProgress::state().levelupselections->push_back(
            dyn::Value("Equipment:" + e->name));
    fadethen([r, hard] { givestarting(r, hard); });
}

void takeboosterpack(const Reward& r) {
    fadethen([r] {
        if (deckplayer())
            deckcards(lumenkit::S::split(r->rewardname, ","));
        else
            giveitem(r->rewardname);
        todungeon();
    });
}

void takeequipment(const Reward& r) {
    if (rewardlayout() == EquipmentLayout::SPELLBOOK)
        return openpickup(&PickupEquipment::open, r->rewardname);
    fadethen([r] {
        giveequipment(r->rewardname);
        todungeon();
    });
}

// Fallback for types takeoffer doesn't name: the reward applies itself through give, then is
// disposed and dropped from the pending list before the return to the dungeon.
void takeother(const Reward& r) {
    fadethen([r] {
        r->give();
        r->dispose();
        forget(r);
        todungeon();
    });
}

// Taking a "delete" without a deck changes nothing; alone on offer it lets the player go.
void takedelete() {
    if (deckplayer()) return openservice("delete");
    if (LevelUpScreen::state().eligiblerewards.size() == 1) fadethen(todungeon);
}

// The hard prefix is stripped just for the starting types: "hardmode_doubleequipment" is tested as
// "doubleequipment" with hard true. The later comparisons use the full type.
void takeoffer(const Reward& r) {
    const std::string& type = r->type;
    const bool hard = type.starts_with(HARD);
    const std::string base = hard ? type.substr(std::char_traits<char>::length(HARD)) : type;
    if (startingtype(base)) return takestarting(r, hard);
    if (type == "boosterpack") return takeboosterpack(r);
    if (type == "equipment") return takeequipment(r);
    if (type == "lockedequipment") return openpickup(&PickupEquipment::open, r->rewardname);
    if (type == "copy" || type == "upgrade") return openservice(type);
    if (type == "delete") return takedelete();
    if (type == "spell")
        return fadethen([name = r->rewardname] {
            openpickup(&PickupEquipment::open, name);
            FadeControl::fadein();
        });
    takeother(r);
}

void record(const Reward& r) {
    elements::LevelProgress::state().levelupselections->push_back(dyn::Value(r->originalname));
    LevelUpScreen::runafterlevelupscript();
}

// The flag is set but the reward stays in requiredrewards, so an index held by a pending fade
// still matches both lists.
void marktaken(std::size_t i) {
    LevelUpScreen::State& s = LevelUpScreen::state();
    forget(s.requiredrewards[i]);
    s.requiredrewardstaken[i] = true;
}

// Found on the pick-up screen, which comes back here once it is taken or left.
void pickupfromlevelup(std::size_t i, const std::string& name) {
    // Marked before the pick-up opens, so leaving the item there counts as taken too.
    marktaken(i);
    openpickup(&PickupEquipment::openfromlevelup, name);
}

} // namespace

void LevelUpScreen::showinitialoptions() {
    State& s = state();
    if (elements::LevelProgress::state().initialchoices.empty()) return;
    s.startingequipmentchoosen = false;
    s.state = "choosestartingequipment";
    s.statedelay = 0;
    for (const Reward& r : s.eligiblerewards) r->dispose();
    s.eligiblerewards.clear();
    lumenkit::Random::shuffle(elements::LevelProgress::state().initialchoices);
    const auto& episode = RunEpisode::state().activeepisode;
    // Hard mode opens by character: its last episode won.
    const bool hard = episode && ProgressTracking::isunlocked(HARD + episode->character);
    // With five choices, two are offered normally and three in hard mode; with a single choice, n
    // is 1 either way.
    const std::size_t n =
        std::min<std::size_t>(elements::LevelProgress::state().initialchoices.size(), hard ? 3 : 2);
    s.eligiblerewards.assign(elements::LevelProgress::state().initialchoices.begin(),
                             elements::LevelProgress::state().initialchoices.begin() +
                                 static_cast<std::ptrdiff_t>(n));
    // The extra entry can't be taken: takeoffered returns at once for its type.
    if (!hard) {
        s.eligiblerewards.push_back(
            std::make_shared<elements::LevelUpReward>("initialchoicechallenge", 1, ""));
    } else if (n >= 2) {
        // Puts the prefix on the second offer; takeoffer later strips it to learn that this pick
        // starts hard mode.
        s.eligiblerewards[1]->type = HARD + s.eligiblerewards[1]->type;
    }
}

void LevelUpScreen::takerequired(std::size_t i) {
    State& s = state();
    if (i >= s.requiredrewards.size() || s.requiredrewardstaken[i]) return;
    const Reward r = s.requiredrewards[i];
    record(r);
    const std::string& type = r->type;
    const bool item = type == "equipment" || type == "lockedequipment";
    // Tested first so that locked equipment, too, becomes a card for a deck instead of opening the
    // pick-up screen.
    if (item && deckplayer()) {
        deckcards({r->rewardname});
        marktaken(i);
    } else if (type == "lockedequipment" ||
               (item && rewardlayout() == EquipmentLayout::SPELLBOOK)) {
        fadethen([i, name = r->rewardname] {
            pickupfromlevelup(i, name);
            FadeControl::fadein();
        });
    } else if (type == "equipment") {
        giveitem(r->rewardname);
        marktaken(i);
    } else if (type == "upgrade") {
        // Marked first because openservice may decompose this screen and switch scene.
        marktaken(i);
        openservice(type);
    } else if (type == "spell") {
        fadethen([i, r] {
            r->dispose();
            pickupfromlevelup(i, r->rewardname);
            FadeControl::fadein();
        });
    } else {
        r->give();
        r->dispose();
        marktaken(i);
    }
}

// More than a query: once every flag is set it also advances the screen, to the optional offers if
// there are any, otherwise by fading to the dungeon. An empty flag list counts as complete.
bool LevelUpScreen::requiredalltaken() {
    State& s = state();
    if (!std::ranges::all_of(s.requiredrewardstaken, [](bool t) { return t; })) return false;
    if (!s.eligiblerewards.empty()) {
        s.state = "chooseoptionalrewards";
        return true;
    }
    s.state = "finished";
    fadethen(todungeon);
    return true;
}

void LevelUpScreen::takeoffered(std::size_t i) {
    State& s = state();
    if (i >= s.eligiblerewards.size()) return;
    const Reward r = s.eligiblerewards[i];
    if (r->type == "initialchoicechallenge") return;
    if (s.state == "choosestartingequipment") s.startingequipmentchoosen = true;
    record(r);
    takeoffer(r);
}

// The taken flags aren't touched here; pickupfromlevelup set the one for this item before leaving.
void LevelUpScreen::resumefrompickup() {
    lumenkit::Scene::change(reflection());
    State& s = state();
    s.leveledup = true;
    s.state = "chooserequiredrewards";
}

// Decomposes this screen and records the target's name in the state before the switch itself.
void LevelUpScreen::changescene(const dyn::Class& next) {
    State& s = state();
    decompose();
    s.scene = next.name();
    s.forcescenechange = true;
    SceneSwitch::to(next);
}

} // namespace states
