/*
 * Takes the run one floor down: it runs the episode's script for the floor being left, raises the
 * index, then ends the episode, stops for a rule-change offer or counts a floor entered.
 */
#include "standins/DescendStandin.h"

#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "states/Dungeon.h"
#include "states/Episodestate.h"
#include "states/RemixPublic.h"
#include "states/Remixstate.h"

DescendStandin::State& DescendStandin::state() {
    static State s;
    return s;
}

void DescendStandin::descend(bool enterfloor, std::optional<std::int32_t> seed) {
    if (seed) lumenkit::Random::set_seed(*seed);
    std::int32_t& floor = Game::state().currentfloor;
    const auto& episode = states::Episodestate::state().activeepisode;
    // Runs before the index moves, so the script still sees the floor being left; at -1 there is
    // none.
    if (episode && floor != -1) Script::rungamescript(episode->scriptafterfloor, "changefloor");
    ++floor;
    if (floor >= static_cast<std::int32_t>(states::Dungeon::state().floor.size())) {
        // With 3 floors, going down from 2 gives 3; stepping back keeps the index on the last
        // floor.
        --floor;
        ++state().episodesended;
        return;
    }
    const bool offer = !states::Dungeon::state().descendingfromcontinue && Rules::state().remix &&
                       floor >= 1 && states::Remixstate::getfirstemptyslot() != -1;
    // This path leaves the counting to continueafterremix().
    if (offer) {
        states::Remixstate::offerremixes(states::RemixPublic::getoffer(floor + 1));
        states::Remixstate::run();
        return;
    }
    if (enterfloor) ++state().floorsentered;
}

void DescendStandin::continueafterremix() { ++state().floorsentered; }
