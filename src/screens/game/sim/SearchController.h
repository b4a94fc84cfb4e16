#pragma once

#include <cstdint>
#include <memory>

#include "game/sim/FirstFitController.h"

namespace ai {
struct AIBoard;
}

// A careful player for the simulators: it sees what the screen shows (a blind die's face is
// a guess, a covered health bar its last showing). Before each placement it searches the turn's
// dice placements and card uses with the enemy's own search, from the player's side, and plays the
// first move of the best line; skills, requests, limit breaks and the snaps that give something it
// presses as the first-fit player with skills does. The search counts iterations, never time, and
// rolls its imagined dice from a generator of its own, so a seed plays the same game on any machine
// and the look-ahead never sees the fight's coming rolls.
class SearchController : public FirstFitController {
public:
    static constexpr std::int32_t ITERATIONS = 3000;
    // The most a search may take: a thousandfold the usual is hours a run already, and the
    // count plus the slice's extra iteration stays a whole number.
    static constexpr std::int32_t MAXITERATIONS = 3000000;
    // Moves a turn may take before it is ended: a card that gives its die back (a reroll)
    // would otherwise be chosen for ever.
    static constexpr std::int32_t TURNMOVES = 64;
    // Counts outside 1 to MAXITERATIONS are taken as the nearer end.
    explicit SearchController(std::int32_t iterations = ITERATIONS);

    // One search of the player's turn from where the fight stands; true when it found a
    // move the fight took. Benchmarks call it alone.
    bool searchandplay(const FighterPtr& me, const FighterPtr& foe);
    // The snapshot as the screen shows it to the player (the search's arena holds its real
    // dice): a blind die's face guessed, the foe's covered health as its bar last showed.
    static void asseen(ai::AIBoard& board, std::int32_t foeshownhp, bool foehidden);
    // The first fit's turn, ended when a card of the player's has been moving for ten
    // seconds: a card that never finishes must not hold the run.
    void playerturn(elements::Fighter& player, elements::Fighter& monster) override;

protected:
    bool playdice(const FighterPtr& me, const FighterPtr& foe) override;
    // A snap that only throws the matched cards away waits until the search finds nothing
    // left to play: a pair of cards it could still use is worth more than a fresh draw.
    bool snapsbeforeplaying() const override;

private:
    std::int32_t iterations;
    // Searches made, mixed into each search's own seed.
    std::int32_t searches = 0;
    // The turn last played and the moves taken in it.
    std::int32_t turn = -1;
    std::int32_t moves = 0;
    std::int32_t stillframes = 0;
    // The foe's health as its bar last showed it, for the turns its bar is covered.
    std::weak_ptr<elements::Fighter> shownfoe;
    std::int32_t foeshownhp = 0;
    static constexpr std::int32_t STILLFRAMES = 600;
};
