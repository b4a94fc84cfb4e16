#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}

namespace states {

// The first screen: registers the sounds at entry, then on its first frame sets up the
// audio and leaves for language selection or, with the game data loaded, the title.
class LoadStuff : public GameScreen<LoadStuff> {
public:
    static constexpr int LANGUAGEVERSION = 3;

    struct State {
        // The equipment named by the command line's test fight, empty without one.
        std::string testequipment;
        int inits = 0; // entries so far
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.LoadStuff".
    static const dyn::Class& reflection();

    static void init();
    // The image symbols' pictures, which must be in the image library before the first font
    // is made, or the font leaves them out; start-up calls it before the fonts.
    static void preloadsymbolimages();
    static void update();

    // The test fight's equipment named by the launch arguments ("testequipment="),
    // "_upgraded" standing for "+" and "_downgraded", "_weakened" for "-";
    // a later argument wins. Empty without one.
    static std::string testequipmentname(const std::vector<std::string>& arguments);
    // The command-line test fight: the Warrior of episode 1 with four copies of the named
    // card against the enemy "testenemy=" names (the Copycat when none is named); a quick
    // start fights as the character it names, with that character's own cards.
    struct TestFight {
        std::string equipment; // "" when no card was named
        std::string enemy = "Copycat";
        std::string character = "Warrior";
        // The character's episode by number ("quickstart=Thief:2"); -1 for its first.
        std::int32_t episode = -1;
        // "quickstart=" or "testfight=" asked for a fight with the character's own cards.
        bool quickstart = false;
        // "finalehero=": the finale's hero, chosen as its selection screen's "Start" does.
        std::string finalehero;
        // A quick start with no fight named plays the episode's run (on the dungeon of
        // "generator=" when given) instead of a fight.
        bool run = false;
        // "testgold=": the gold the quick start's run begins with, as a run reaches its first
        // shop with its fights' gold; 0 keeps the episode's own.
        std::int32_t gold = 0;
    };
    // What the launch arguments ask for: the card's name as testequipmentname reads it;
    // "testenemy=" names the enemy (fought with the character's own cards when no card is
    // named), "quickstart=" the character and "testfight=" the enemy without naming a card.
    static TestFight testfight(const std::vector<std::string>& arguments);
    // Starts the fight and enters the fight screen; false when nothing was asked for or a
    // fighter is unknown. The named card's fight stacks the dice 1 to 6.
    static bool starttestfight(const TestFight& request);
    // The quick start's run: the character's episode started as its door starts it, on the
    // level-up screen's first choices or the floor screen (or on the error screen when its
    // dungeon failed); false when the episode is unknown (logged). The finale's run with
    // "finalehero=" is led by that hero, every contestant of its party list joined.
    static bool startquickrun(const TestFight& request);
    // Whether a start asks the player for a language first, by the saved settings.
    static bool languageselectionneeded();
    static bool languageselectionneeded(bool selected, int version, bool translatormode) {
        return !selected || version < LANGUAGEVERSION || translatormode;
    }

private:
    static void leave();
    // A developer's test fight or quick start; false when none is asked for or it cannot
    // start (then logged), and the title follows.
    static bool teststart();
    static void readtestoptions(const std::vector<std::string>& arguments);
    static void totitle();
    static void drawtableerror();
};

} // namespace states
