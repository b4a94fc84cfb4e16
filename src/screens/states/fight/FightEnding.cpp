/*
 * Decides where a won fight leads when it is a dungeon's last or belongs to the party mode.
 * episodeending and partywin each return false without touching anything when the win is not
 * theirs, so a caller can try them and go on to the ordinary route. Both clear the beaten
 * fighter's cards and the fight's script state, and hand over through LevelUpScreen's shared
 * state.
 */
#include "states/fight/FightEnding.h"

#include <array>
#include <functional>

#include "dyn/Class.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/fight/LevelUpScreen.h"
#include "states/viewers/ViewCutscene.h"

namespace states {

namespace {

// The beaten fighter's cards go with it: nothing of them reaches the next screen.
void clearcards(elements::Fighter& m) {
    for (const auto& c : m.equipment) c->dispose();
    m.equipment.clear();
}

void onfade(std::function<void()> then) {
    FadeControl::fadeout(FadeControl::completion(std::move(then)));
}

// A fight fought away from any dungeon, the test fight's, has no last floor.
bool lastfloor() {
    // The count is made signed before 1 is subtracted. With 6 floors, floor 5 is the last; with
    // none, the first test stops floor 0 from passing as last against -1.
    const auto floors = static_cast<std::int32_t>(Dungeon::state().floor.size());
    return floors > 0 && Game::state().currentfloor >= floors - 1;
}

} // namespace

// Matches the whole name exactly: "Witch" becomes "The Witch", and a name outside the list comes
// back unchanged.
std::string FightEnding::partyname(const std::string& name) {
    static const std::array<const char*, 6> characters = {"Inventor", "Jester",  "Robot",
                                                          "Thief",    "Warrior", "Witch"};
    for (const char* c : characters)
        if (name == c) return "The " + name;
    return name;
}

// The scene changes first, so the cutscene starts on the screen that plays it.
void FightEnding::playending(const std::string& cutscene) {
    if (Game::state().continuesave) Savedata::deletesave("continuesave");
    Combat::changescene(ViewCutscene::reflection().name());
    ViewCutscene::playepisodeending(cutscene);
}

// True comes back at once, while the fade is still to come: it starts after 0.4 seconds divided by
// the game speed, and the cutscene follows half a second after it completes. The chosen cutscene
// waits in LevelUpScreen's state meanwhile.
bool FightEnding::episodeending(elements::Fighter& monster) {
    if (Rules::state().monstermode || !lastfloor()) return false;
    clearcards(monster);
    Combat::state().scriptstate.clear();
    Game::delaycall(
        [] {
            onfade([] {
                auto& s = LevelUpScreen::state();
                s.levelupcutscene = ProgressTracking::selectepisodecompletecutscene();
                Game::sfx("stopallmusic");
                Game::delaycall([] { playending(LevelUpScreen::state().levelupcutscene); }, 0.5);
            });
        },
        0.4 / BuildConfig::state().speed);
    return true;
}

bool FightEnding::partywin(elements::Fighter& player, elements::Fighter& monster) {
    if (!Rules::state().monstermode) return false;
    elements::Monstermode::updatecardhp(player, elements::Monstermode::state().currentmonster);
    clearcards(monster);
    if (monster.name == "Ziza Rava") {
        Combat::state().scriptstate.clear();
        LevelUpScreen::state().levelupcutscene = "ending";
        Game::sfx("stopallmusic");
        onfade([] { playending("ending"); });
        return true;
    }
    elements::Monstermode::add(partyname(monster.name), false);
    // The preview goes in after clearcards, which would otherwise dispose it with the rest; it
    // becomes the beaten fighter's only card.
    if (const auto preview = elements::Monstermode::createpreviewequipment(monster.name))
        monster.equipment.push_back(preview);
    elements::Monstermode::endcombat(player);
    Combat::changescene("levelup", "levelup");
    LevelUpScreen::init();
    auto& s = LevelUpScreen::state();
    s.showfinderskeepers = true;
    // With level-up rewards the win animation comes first; without them the card choice opens
    // directly and so has to be initialised here.
    if (Rules::state().levelup_giveleveluprewards) {
        s.state = "youwinanimation";
        s.statedelay = 0;
    } else {
        FindersKeepers::init();
        s.state = "finderskeepers";
    }
    Combat::state().scriptstate.clear();
    return true;
}

} // namespace states
