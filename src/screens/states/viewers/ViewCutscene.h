#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/frontend/CutsceneBackground.h"
#include "states/viewers/StageBlocking.h"
#include "states/viewers/StageLights.h"
#include "states/viewers/ViewerScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class CutsceneSprite;
class FillRect;
} // namespace displayobjects

namespace states {

// The screen cutscene scripts play on: the named backgrounds they define, one of them
// current, and their characters in numbered layers drawn back to front. Entered without a
// cutscene it is the cutscene test page, the checker list and "Back". Of the viewers' base it
// takes the frame and the fade: it has no backdrop or status bar, and leaves by name.
class ViewCutscene : public ViewerScreen<ViewCutscene> {
public:
    // Layers a script may use; anything else is the script's error, not a huge array.
    static constexpr int MAXLAYER = 99;
    // Sprites a cutscene may hold at once: each keeps its art, a megabyte or so.
    static constexpr std::size_t MAXSPRITES = 200;

    using Layer = std::map<std::string, std::shared_ptr<displayobjects::CutsceneSprite>>;

    struct State {
        // Element i is layer i; layers nothing was put in are empty.
        std::vector<std::optional<Layer>> sprites;
        std::shared_ptr<displayobjects::FillRect> alphabox; // dims the background
        StageLights lights;     // brighter while a speaker talks, with its spotlight
        StageBlocking blocking; // the speakers' places beside the speech boxes
        std::map<std::string, CutsceneBackground> backgrounds;
        double scenealpha = 1.0;       // below 1 the background is dimmed by 1 - scenealpha
        bool selectcutscene = true;    // the test page is shown
        bool cutscenetestmode = false; // started from the checker: no run is entered
        std::string currentbackground; // the one background drawn
        // The screens left for by name, in order (the log of a cutscene's way out).
        std::vector<std::string> scenechanges;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewCutscene".
    static const dyn::Class& reflection();

    static void reset();
    static void screeninit();
    static void updateframe() { drawstage(); }
    static void renderframe();
    static void decompose();
    static void changescene(const dyn::Class& next);
    // The screen of that dotted name; logged, and the stage still taken down, when there is
    // no such screen.
    static void changescene(const std::string& next);

    // Raises the script error naming the sprite when the layer is outside 0 to MAXLAYER.
    static void checklayer(int layer, const std::string& name);
    // Whether a sprite of this name fits: it replaces one of its name, or one more fits.
    static bool hasroomfor(int layer, const std::string& name);
    static void addsprite(int layer, const std::string& name,
                          std::shared_ptr<displayobjects::CutsceneSprite> sprite);
    static void addbackground(const std::string& name, const CutsceneBackground& background);

    static void playcutscene(const std::string& name);
    static void playintroduction(bool test = false);
    static void playepisodeending(const std::string& ending, bool test = false);

    // The stage alone, between a frame's brackets: the current background, the dimming, the
    // figures who listen in their layers' order, their shade, then the spotlight and the
    // figure who talks.
    static void drawstage();

private:
    static void drawtestpage();
    static void drawbackground();
};

} // namespace states
