#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace elements::templates {
class CharacterTemplate;
class EpisodeTemplate;
} // namespace elements::templates

namespace states {

// Where every run begins: the chosen character and episode, and the operations that start
// a new run or replay the start of a saved one.
class Episodestate {
public:
    using EpisodePtr = std::shared_ptr<elements::templates::EpisodeTemplate>;
    using CharacterPtr = std::shared_ptr<elements::templates::CharacterTemplate>;

    struct State {
        // Set by the character select screen before this one is entered.
        CharacterPtr character;
        // The episode of the run in progress (or the one under the mouse on this screen).
        EpisodePtr activeepisode;
        // Episodes the character has won, read on entry.
        std::int32_t numepisodes = 0;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Episodestate": the run-start operations and the scene operations by name.
    static const dyn::Class& reflection();

    // A new run, or the replay of a saved run's start when a starting seed is given. False
    // when a generator script failed: the run has no floor then.
    static bool startgame(const EpisodePtr& episode, bool enterfloor = true,
                          std::optional<std::int32_t> startingseed = std::nullopt,
                          std::optional<std::int32_t> descendseed = std::nullopt,
                          std::int32_t floor = -1);
    static bool startgameascharacter(const std::string& name, std::int32_t number = 1);
    // Resumes the run of a run-save record; false (reported) when its episode is unknown.
    static bool continuegame(const dyn::Value& record, bool enterfloor = true);
    // number -1: the character's first episode.
    static EpisodePtr getepisode(const std::string& name, std::int32_t number);
    static EpisodePtr getepisodebehinddoor(std::int32_t door);
    // The stage of the jester quest a new run plays, from the two progress counters.
    static std::int32_t pickjesterrun(const std::string& character);
};

} // namespace states
