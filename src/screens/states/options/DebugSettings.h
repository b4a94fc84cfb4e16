#pragma once

#include <array>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace dyn {
class Class;
}

namespace states {

// A developer page for the player's progress: characters played, episode wins and losses,
// seen cutscenes and every tracked flag, and two sweeping resets. Nothing in the game
// switches here; the options overlay and the cutscene viewer draw its pages.
class DebugSettings : public GameScreen<DebugSettings> {
public:
    struct CutsceneEntry {
        const char* id;
        const char* label;
    };
    // Every cutscene the checker offers, filled into its grid column by column.
    static constexpr int CHECKERCOLUMNS = 4, CHECKERROWS = 10;
    static const std::array<CutsceneEntry, 37>& cutscenes();

    struct State {
        StageBackdrop backdrop;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.DebugSettings".
    static const dyn::Class& reflection();

    static void reset() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    static void localresize() { state().backdrop.fitscreen(); }

    static void progressioneditor();
    // The editor without its two lists: the played row and the win and loss grids.
    static void progressionrows();
    static void showcutscenelist(int x, int y);
    static void showflagslist(int x, int y);
    // The cutscene viewer's selection page: one button per cutscene.
    static void cutscenechecker();
    // What a checker button does once the screen is black.
    static void playchecked(int entry);

    // The cutscene list: each episode's cutscene once, in character and episode order.
    static std::vector<std::string> cutscenelist();
    // A flag's shown value: counters as numbers, others as stored ("false" when absent).
    static std::string flagvalue(const std::string& flag);
    // A counter input's text as stored: a decimal number, else nothing.
    static std::string storedcount(const std::string& text);

private:
    static void drawframe();
    static void playedrow();
    static void countgrid(const std::string& title, int top, const std::string& key,
                          const std::string& suffix);
    static bool checkrow(int x, int rowy, const std::string& boxid, const std::string& labelid,
                         const std::string& label, bool value);
    static void sweepbuttons();
};

} // namespace states
