#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/PlayerChoice.h"

namespace kit::app {
class FakeClock;
}

// Plays fights of our data's characters against its fighters without a screen, on a fake
// clock: the first-fit player against the game's own monster turn. Table writers run it
// (tools/fightsim) after editing data/ to see every script run without an error.
class FightSimulator {
public:
    // Every member has an initializer, so a designated initializer may name only some.
    struct Result {
        std::string character{};
        std::string fighter{};
        std::int32_t seed = 0;
        // "player", "monster", "fled" (either side left), or "none" when time ran out.
        std::string winner{};
        std::int32_t turns = 0;
        // Hit points the player lost over the fight (healing not counted back).
        std::int32_t damagetaken = 0;
        std::int32_t scripterrors = 0;
        // Times the fight's watchdog pushed a stalled phase on: a fault of the game's.
        std::int32_t lockups = 0;
        // The first line of each script error, in order.
        std::vector<std::string> errors{};
        // What the game logged during the fight, and every command the fight ran.
        std::vector<std::string> log{};
        std::vector<std::string> trace{};
        // The fight as a table writer reads it, one line per event (FightStory).
        std::vector<std::string> story{};
        // Nothing kept either fighter alive once the fight was cleared away.
        bool fightersfreed = true;
        // Each time the fight asked for a sound event the tables lack or a voice without
        // files, the line the sound front end logged.
        std::vector<std::string> missingsounds{};
    };

    // Loads every table from install/data; the log of the loading goes to the log sink.
    // With "mod=ID,..." among mods, those mods of modfolder (else install's mods/) load over it.
    static void loaddata(const std::string& install, const std::vector<std::string>& mods = {},
                         const std::string& modfolder = "");
    // The characters that have an episode (the finale door aside), and every fighter, in
    // table order.
    static std::vector<std::string> characters();
    static std::vector<std::string> fighters();
    // The finale door: its episode is played only when asked for by name.
    static constexpr const char* FINALE = "Backstage";
    // Whom a character meets: the finale its contestants and Ziza Rava, others every fighter.
    static std::vector<std::string> opponents(const std::string& character);
    // Whom a character leading the finale meets: the other contestants and Ziza Rava.
    static std::vector<std::string> finaleopponents(const std::string& hero);
    // What a fight brings beyond the two fighters: extra cards (template names) join the
    // player's own, the remixes named change the rules through their own rule scripts, the
    // character plays its episode of that number (from 1), and the player presses skills.
    // With finale the character is instead the finale's hero, chosen as its selection
    // screen's "Start" chooses it, leading the party of the finale door's episode. A health
    // above 0 is the player's and every party member's, to see a long fight through.
    struct Extras {
        std::vector<std::string> cards;
        std::vector<std::string> remixes;
        std::int32_t episode = 1;
        bool useskills = false;
        bool finale = false;
        std::int32_t health = 0;
        // Who plays the player's side; its useskills is the field above.
        PlayerChoice player{};
    };
    // One fight of a character's episode; the clock must be the installed one. Throws
    // dyn::Error when the character, its episode, the fighter or a remix is unknown.
    static Result play(kit::app::FakeClock& clock, const std::string& character,
                       const std::string& fighter, std::int32_t seed, const Extras& extras,
                       double maxseconds = 900);
    static Result play(kit::app::FakeClock& clock, const std::string& character,
                       const std::string& fighter, std::int32_t seed);
    static std::string line(const Result& r);
    // The seed of fight number fight (from 0) of a run seeded with base (not 0): the
    // generator's step taken fight + 1 times, so that runs of neighbouring bases do not
    // replay each other's fights the way base + fight would.
    static std::int32_t fightseed(std::int32_t base, std::int32_t fight);
    // The generator's start for a fight of that seed, mixed as the program mixes --seed:
    // the generator's state is its seed, so fight K+1 would otherwise replay fight K's draws
    // one step on.
    static std::int32_t generatorseed(std::int32_t seed);
    // Whether a log line is the fight's watchdog pushing a stalled phase on.
    static bool lockup(std::string_view line);

    // Every card and fighter script run since the data was loaded, by its text.
    static const std::set<std::string>& scriptsrun();
    // Every status type and innate trait seen on a fighter since the data was loaded.
    static const std::set<std::string>& statusesseen();
    static const std::set<std::string>& traitsseen();
    // Every card, by template name, used at least once in a fight since the data was loaded.
    static const std::set<std::string>& cardsused();
};
