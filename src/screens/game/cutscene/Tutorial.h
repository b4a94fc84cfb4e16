#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace elements {
class Floor;
class GraphNode;
} // namespace elements
class TextboxCommand;

// The guided first run: its scripted steps and its own overlay of speech boxes, arrows and
// smoke. Its switches and the event channel the game reports to are TutorialSwitches.
class Tutorial {
public:
    struct State {
        bool tutorialactive = false;
        std::string state; // the scripted step
        double delay = 0;  // seconds before the next step
        std::vector<std::shared_ptr<TextboxCommand>> textboxes;
        dyn::Value tempx, tempy;
        std::string shoptext, blacksmithtext, tradertext;
        // What the script looked for and did not find, each told once.
        std::set<std::string> missed;
        // Also the switches and the event channel.
        void reset();
    };
    static State& state();

    static void init();
    static void update();

    // The guided run as the Warrior on the tutorial floors, after a fade out; in the
    // cutscene test mode the fade leads back to the title instead.
    static void playwarriortutorial();
    // A first start: only the Warrior open and the tutorial not yet done. The Warrior's
    // opening cutscene then leads into the tutorial instead of the run.
    static bool due();
    // 3 opens the exit on the current floor; any other number rebuilds it from the
    // tutorial template of that number (2 also places the map's two items).
    static void changemap(int map);
    // The connected node furthest left, the first of equal ones; null without one.
    static elements::GraphNode* leftmoststart(const elements::Floor& floor);
    // The connected nodes by x, then y.
    static std::vector<elements::GraphNode*> sortednodes(const elements::Floor& floor);
    // The current map, null (logged once) without one.
    static elements::Floor* currentmap();
    static void textbox(double x, double y, const dyn::Value& contents, int halign = 0,
                        int valign = 0, bool clicktodismiss = true,
                        const std::string& voice = "chat_jester", bool supportsymbols = false);
    static void showarrow(double x, double y, const std::string& direction);
    static void addsinglesmoke(double x, double y);
    static void addfastsinglesmoke(double x, double y);
    static void showsmoke(double x, double y, double w = 350, double h = 500);
    static void showfastsmoke(double x, double y, double w = 350, double h = 500);
    static void showsmokeonnode(const elements::GraphNode& node);
    static void smokesound();
    static bool alltextboxesfinished();
    static void closealltextboxes();
    static void clearalltextboxes();

    // "Tutorial" by name.
    static const dyn::Class& reflection();

    // Logs once that a lookup of the script found nothing.
    static void missed(const std::string& what);

private:
    // The scripted step that state names, if any.
    static void runstep();
    static void addindicator(double x, double y, const std::string& name);
    static void smokecross(double x, double y, double w, double h, void (*puff)(double, double));
};
