#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "states/frontend/GameScreen.h"

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
} // namespace displayobjects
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
class Episodestate : public GameScreen<Episodestate> {
public:
    using EpisodePtr = std::shared_ptr<elements::templates::EpisodeTemplate>;
    using CharacterPtr = std::shared_ptr<elements::templates::CharacterTemplate>;
    using AnimatedPtr = std::shared_ptr<displayobjects::AnimatedAESprite>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    static constexpr std::int32_t DOORS = 6;

    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct State {
        // Set by the character select screen before this one is entered.
        CharacterPtr character;
        // Episodes the character has won, read on entry.
        std::int32_t numepisodes = 0;
        // The door clicked, -1 while none: it keeps its episode active.
        std::int32_t opendoor = -1;
        // 0 while the backdrop's intro plays, 1 once its loop runs.
        std::int32_t backdrop = 0;
        AnimatedPtr intro, loop;
        std::vector<AnimatedPtr> doors, spacedoors;
        std::vector<SpritePtr> dice, diceslot;
        // Each door's name plate on its leaf, and the plate's lines: the episode's number,
        // then its name as wrapped (none while locked).
        std::vector<SpritePtr> plates;
        std::vector<std::vector<std::string>> platelines;
        // A locked door's panel lines, wrapped once: the lock, then how it opens.
        std::vector<std::vector<std::string>> lockedlines;
        std::vector<bool> episodeavailable, episodecomplete;
        std::vector<Rect> doorshotspots;
        // The panel the pointed episode's description and rules, or its lock, stand on.
        SpritePtr infopanel;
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
    // startgame; a run that did not start shows the error screen (a failing generator has
    // reported there already) instead of going on into a run without a floor.
    static bool startorreport(const EpisodePtr& episode, bool enterfloor = true);

    // --- the episode selection screen (EpisodestateScreen.cpp) ---
    static void reset();
    static void screeninit();
    static void update();
    static void clickondoor(std::int32_t door);
    static void decompose();
    // Doors 4 to 6 open after two, three and four won episodes.
    static bool dooropen(std::int32_t door, std::int32_t won);
    // The door whose mouse area holds the point, -1 for none.
    static std::int32_t doorat(double x, double y);

private:
    static void updatedoor(std::int32_t door, bool hovered);
    static void drawplates();
    // What holds an open door's plate and die in its opening.
    static void drawhangers(std::int32_t hovered);
    // A star on each won episode's lintel.
    static void drawstars();
    static void drawactiveepisode(std::int32_t hovered);
};

} // namespace states
