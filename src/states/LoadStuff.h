#pragma once

#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace states {

// The first screen: registers the sounds at entry, then on its first frame sets up the
// audio and leaves for language selection or, with the game data loaded, the title.
class LoadStuff : public dyn::Reflected {
public:
    static constexpr int LANGUAGEVERSION = 3;

    struct State {
        // The install folder, a prefix of every file the loader reads.
        std::string cwd;
        // The parser's message when a sound table is broken; the screen then stays.
        std::string jsonbug;
        // The equipment named by the command line's test fight, empty without one.
        std::string testequipment;
        int inits = 0; // entries so far
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.LoadStuff".
    static const dyn::Class& reflection();

    static void init();
    static void update();
    static void localresize() {}
    static void changescene(const dyn::Class& next);

    // The test fight's equipment named by the launch arguments ("testequipment=" or
    // "testenemy="), "_upgraded" standing for "+" and "_downgraded", "_weakened" for "-";
    // a later argument wins. Empty without one.
    static std::string testequipmentname(const std::vector<std::string>& arguments);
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
};

} // namespace states
