// Descending from floor to floor: the checks of the generator's floors, the rule-change
// offer, the boss title card and each floor's start.
#include "audio/AudioControl.h"
#include "displayobjects/sprites/OverworldGrid.h"
#include "dyn/Error.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RemixPublic.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/GameComplete.h"
#include "states/runsetup/Remixstate.h"
#include "states/frontend/SceneSwitch.h"
#include "game/saves/ContinueSave.h"
#include "game/state/StageSize.h"
#include "elements/display/MapPictures.h"

namespace states {

namespace {

using Style = elements::FloorStyle;

// The generator's floors, checked before the index moves on.
void checkfloors(const std::vector<Dungeon::FloorPtr>& floors, std::int32_t current) {
    const std::string start = "Error: This level generator has not created ";
    if (floors.empty()) throw dyn::Error(start + "any floors. (floor.length == 0)");
    // current is still the index of the floor being left, as descend checks before moving it on.
    if (static_cast<std::int32_t>(floors.size()) < current)
        throw dyn::Error(start + "enough floors. (floor.length(" + std::to_string(floors.size()) +
                         ") < currentfloor(" + std::to_string(current) + "))");
    std::string empty;
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (!floors[i]) {
            // Null floors are gathered before throwing, so one message names them together: floors
            // 1 and 3 missing give "[1,3]".
            if (!empty.empty()) empty += ',';
            empty += std::to_string(i);
        }
    if (!empty.empty())
        throw dyn::Error("Error: This level generator created null floors [" + empty + "].");
}

enum class Last { ORDINARY, BOSS, FINALE };

// A floor without a style counts as EMPTY, so there is always a number to look the atmosphere up
// with.
std::int32_t styleof(const elements::Floor& f) {
    return f.style ? static_cast<std::int32_t>(*f.style) : static_cast<std::int32_t>(Style::EMPTY);
}

// The last floor in the boss style holds its boss on the first enemy node; without one it
// is played as an ordinary floor rather than a title card of nobody.
Last lastkind(const elements::Floor& f, std::int32_t index, std::size_t floors) {
    // With five floors, index 4 alone gets past this test; a boss or finale style on an earlier
    // floor has no special effect.
    if (static_cast<std::size_t>(index) + 1 != floors) return Last::ORDINARY;
    if (f.style == Style::FINALE) return Last::FINALE;
    if (f.style != Style::BOSS) return Last::ORDINARY;
    if (Dungeon::bosstemplate()) return Last::BOSS;
    kit::log::Log::warning("The boss floor holds no enemy: it starts as an ordinary floor");
    return Last::ORDINARY;
}

// A run being continued gets no offer, nor does the first floor (index 0), nor a run whose
// rule-change slots are full.
bool offersrulechange(std::int32_t index) {
    return !Dungeon::state().descendingfromcontinue && Rules::state().remix && index >= 1 &&
           RunRemixes::getfirstemptyslot() != -1;
}

// The first floor starts its music; later ones only when the style changes, unless the
// rule-change screen asked to keep the running atmosphere.
bool restartsmusic() {
    const auto& floors = Dungeon::state().floor;
    const std::int32_t i = Game::state().currentfloor;
    // A null previous floor counts as no change of style, so the music is left alone.
    bool restart = i == 0 || (i > 0 && floors[static_cast<std::size_t>(i - 1)] &&
                              floors[static_cast<std::size_t>(i - 1)]->style !=
                                  floors[static_cast<std::size_t>(i)]->style);
    // The request holds for one floor: reading it clears it, so calling this function twice would
    // give different answers.
    if (Dungeon::state().dontrestartmusic) {
        kit::log::Log::trace("don't restart the dungeon atmosphere");
        Dungeon::state().dontrestartmusic = false;
        restart = false;
    }
    return restart;
}

// A floor starts once its atmosphere and theme are loaded, with the inventory rebuilt.
void onceloaded(std::function<void(const elements::Floor&, const std::string&)> start) {
    // The shared pointer is captured below, which keeps the floor alive until the sounds are
    // ready, even if the run's floor list changes meanwhile.
    const Dungeon::FloorPtr floor = Dungeon::currentfloor();
    if (!floor) return;
    const std::string atmosphere = Dungeon::getatmosphereeventname(styleof(*floor));
    audio::AudioControl::prepareforevent({atmosphere, floor->theme});
    audio::AudioControl::oneventsready([floor, atmosphere, start = std::move(start)] {
        // The inventory is rebuilt before start runs, so the start code already finds the new one.
        Inventory::reset();
        start(*floor, atmosphere);
    });
}

// Her fight's stage is loaded on the way down, before the floor starts.
void startfloorof(Last last) {
    if (last == Last::FINALE) elements::ZizaRavaEnemy::preloadassets();
    Dungeon::startfloor(last == Last::BOSS);
}

} // namespace

// Looks at the first enemy node of the last floor and stops there, even if that node's template is
// null; lastkind then treats the floor as having no boss.
Dungeon::TemplatePtr Dungeon::bosstemplate() {
    const auto& floors = state().floor;
    if (floors.empty() || !floors.back()) return nullptr;
    for (const NodePtr& n : floors.back()->nodes)
        if (n && n->type == elements::DungeonBlockType::ENEMY) return n->enemytemplate;
    return nullptr;
}

// Works in a strict order: the old floor is taken down while currentfloor still points at it, then
// the index moves, then the screen is built for the new floor. The start may be put off to the
// rule-change screen, which resumes through continueafterremix.
void Dungeon::descend(bool start, std::optional<std::int32_t> seed) {
    // A given seed is set before the record reads it back, so the save holds the seed this descent
    // really uses.
    if (seed) lumenkit::Random::set_seed(*seed);
    if (const auto record = runsave())
        record->descendseed = lumenkit::Random::get_seed().value_or(0);
    State& s = state();
    auto& grid = elements::MapPictures::current().overworldgrid;
    if (grid) grid->dispose();
    // screeninit generates a map picture only when there is none; without this reset the old
    // floor's map would stay.
    grid.reset();
    decompose();
    std::int32_t& index = Game::state().currentfloor;
    const auto& episode = RunEpisode::state().activeepisode;
    // The index is -1 before the first floor, so the script runs only when a floor is actually
    // being left.
    if (episode && index > -1) Script::rungamescript(episode->scriptafterfloor, "changefloor");
    // Throws before the index changes. Past this point no entry of the floor list is null, which
    // the dereferences below depend on.
    checkfloors(s.floor, index);
    ++index;
    if (index >= static_cast<std::int32_t>(s.floor.size())) {
        // Leaving the last of five floors raises the index to 5; it is set back to 4 so that
        // currentfloor still names a real floor.
        index = static_cast<std::int32_t>(s.floor.size()) - 1;
        FadeControl::fadein();
        GameComplete::oldopengamecomplete();
        changescene(GameComplete::reflection());
        return;
    }
    const FloorPtr& floor = s.floor[static_cast<std::size_t>(index)];
    const Last last = lastkind(*floor, index, s.floor.size());
    screeninit();
    // Set after screeninit and before the start, because the circle fade opens on this node.
    s.playerposition = floor->playerstartposition;
    Game::changecolours(floor->bgcolor, floor->uicolor);
    if (offersrulechange(index)) {
        Remixstate::offerremixes(RemixPublic::getoffer(index + 1));
        Remixstate::run();
        // Returns without starting the floor: its sounds and fade wait until the rule change is
        // settled.
        return;
    }
    if (start) startfloorof(last);
}

void Dungeon::startfloor(bool bosscard) {
    if (!bosscard) {
        descend_startnextfloor();
        return;
    }
    descend_dramaticbossfloor();
    // The sounds are requested before the scene changes. If the title card's scene is not found,
    // the present scene stays and the circle still opens at the stage's middle.
    if (const dyn::Class* card = SceneSwitch::find("states.DramaticBossIntro")) changescene(*card);
    FadeControl::circlefadein(StageSize::current().widthmid, StageSize::current().heightmid);
}

void Dungeon::descend_startnextfloor() {
    // screeninit updated the record before playerposition moved to the new floor; this update
    // comes after the move.
    if (const auto record = runsave()) record->updatedata();
    onceloaded([](const elements::Floor& floor, const std::string& atmosphere) {
        State& s = state();
        // restartsmusic stands first so that it is always called and dontrestartmusic is used up,
        // even when a continued run restarts the music anyway.
        if (restartsmusic() || s.descendingfromcontinue) {
            audio::AudioControl::play("stopallmusic");
            audio::AudioControl::play(atmosphere);
            audio::AudioControl::play(floor.theme);
        }
        // Cleared after its last use here, so the next descent can offer a rule change again.
        s.descendingfromcontinue = false;
        if (const NodePtr& at = s.playerposition)
            FadeControl::circlefadein(at->x + at->xoff + floor.camerax,
                                      at->y + at->yoff + floor.cameray - 150);
    });
}

void Dungeon::descend_dramaticbossfloor() {
    if (const auto record = runsave()) record->updatedata();
    onceloaded([](const elements::Floor&, const std::string& atmosphere) {
        audio::AudioControl::play("stopallmusic");
        audio::AudioControl::play(atmosphere);
        // Asked again because this runs later, once the sounds are ready; a boss named "Witch"
        // would play "music_boss_witch".
        if (const auto boss = bosstemplate())
            audio::AudioControl::play("music_boss_" + lumenkit::S::lowercase(boss->name));
        state().descendingfromcontinue = false;
    });
}

// The rule-change screen is left for this one before the floor starts, else it would stay
// on screen; the boss floor still opens on its title card.
void Dungeon::continueafterremix() {
    const FloorPtr floor = currentfloor();
    const Last last =
        floor ? lastkind(*floor, Game::state().currentfloor, state().floor.size()) : Last::ORDINARY;
    // A boss floor skips this switch because startfloor changes to the title card itself. The
    // comparison avoids switching to a scene that is already showing.
    if (last != Last::BOSS && lumenkit::Scene::getcurrentsceneclass() != &reflection())
        SceneSwitch::to(reflection());
    startfloorof(last);
}

} // namespace states
