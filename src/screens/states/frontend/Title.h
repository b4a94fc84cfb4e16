#pragma once

#include <array>
#include <memory>
#include <vector>
#include <string>

#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class Button;
class FillRect;
class LumenkitSprite;
} // namespace displayobjects

namespace states {

// The main menu over the animated title scene: "Play", "Credits" (or the editor for
// developers), "Quit", and the translator mode when a build switch asks for it.
class Title : public GameScreen<Title> {
public:
    // The title scene's documents and atlases, by name without extension.
    static constexpr const char* BACKDROP = "data/graphics/titlescreen/new/background";
    static constexpr const char* ZIZARAVA = "data/graphics/titlescreen/new/ziza_rava";
    static constexpr const char* DICE = "data/graphics/titlescreen/new/dice";
    // The logo's middle on the stage, where the scene's own logo layer stands.
    static constexpr double LOGOX = 960, LOGOY = 360;
    // The Warrior episode whose opening cutscene is the tutorial.
    static constexpr const char* TUTORIALCUTSCENE = "intro_warrior";
    // The partner's community page; none yet, so the logo opens nothing.
    static constexpr const char* PARTNERURL = "";
    // The title scene's dice: the Warrior always, the others once played, else plain.
    static constexpr std::array<std::array<const char*, 2>, 5> PLAYEDUNLOCKS = {{
        {"witch", "playedaswitch"},
        {"inventor", "playedasinventor"},
        {"robot", "playedasrobot"},
        {"jester", "playedasjester"},
        {"thief", "playedasthief"},
    }};

    struct State {
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::array<std::shared_ptr<displayobjects::Button>, 5> button;
        // The board the menu's buttons stand on.
        std::shared_ptr<displayobjects::LumenkitSprite> menuboard;
        // The links of the chains the menu's board hangs on.
        std::vector<std::shared_ptr<displayobjects::FillRect>> menuchains;
        // The current language's logo, kept loaded; the scene's animation shows it.
        std::shared_ptr<displayobjects::LumenkitSprite> logo;
        std::string currentlogoname;
        bool showquillmoorlogo = false;
        // The next "Play" starts the tutorial (it only picks the click sound).
        bool onlywarriorunlocked = false;
        // The next reset leaves the music alone: whoever switched here started it.
        bool donrestartmusic = false;
        // A run started from the editor.
        bool testingmode = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Title".
    static const dyn::Class& reflection();

    static void init();
    static void reset();
    static void screeninit();
    static void reloadassets();
    static void updateshowncharacters();
    static void update();
    static void decompose();
    static void changelogo(const std::string& name);
    static bool set_testingmode(bool value);

    // What "Play" does once the screen is covered: the tutorial on a first run, the
    // continue prompt with a saved run, else character selection.
    static void play();
    // The tutorial's first run; false, logged, when the data has no such episode.
    static bool starttutorial();
    static bool tutorialdue();

private:
    // The picture a logo name shows: its own, else a fallback that exists.
    static std::string shownlogo(const std::string& name);
    // The scene, the hint, the partner's logo and the menu.
    static void drawframe();
    static void sourcecodecheck();
    static void hint();
    static void partnerlogo();
    static void drawlogo();
    static void menu();
    static void showmenuboard(double x, double top, double last);
};

} // namespace states
