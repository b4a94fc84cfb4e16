#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class DrawImage;
class LumenkitSprite;
class Print;
} // namespace displayobjects
namespace elements {
class Equipment;
class LevelUpReward;
} // namespace elements

namespace states {

// After a won fight the Inventor destroys one of its cards for parts and the gadget that
// card yields takes a slot of its skill card, once per pass; with blind inspiration the
// second of two choices stays hidden until picked. The level-up screen runs it as one of its
// states and reads gadgetstate.
class TerribleCurse : public GameScreen<TerribleCurse> {
public:
    using CardPtr = std::shared_ptr<elements::Equipment>;
    using RewardPtr = std::shared_ptr<elements::LevelUpReward>;

    struct State {
        // Set by the level-up screen: how many cards are offered, and whether the last is
        // blind.
        std::int32_t openchoices = 3, blindchoices = 0;
        // The gadget being made this use, also the skill slot it fills.
        std::int32_t gadgetcount = 0;
        // The picked choice; -1 none, -2 an open pick while the screen slides away.
        std::int32_t selectedskill = -1;
        std::vector<CardPtr> crumbleequipment;
        std::vector<RewardPtr> newgadget, blindgadget;
        std::vector<bool> choicevisibility;
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> unavailableimg;
        double blindgadgetposx = 0, blindgadgetposy = 0;
        // "", "selected", "reveal" or "complete".
        std::string blindskillanimationstate;
        // "" while running, then "levelup", "editor" or "noequipment".
        std::string gadgetstate;
        double screenoffsety = 0;
        std::array<std::shared_ptr<displayobjects::Print>, 5> textfield;
        std::array<std::shared_ptr<displayobjects::DrawImage>, 3> drawimage;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.TerribleCurse".
    static const dyn::Class& reflection();

    // The centre x of choice i of n.
    static double choicex(std::size_t i, std::size_t n);
    // A choice picked: false when one already is or there is no such choice.
    static bool pick(std::size_t i);
    // The picked card is destroyed and its gadget takes its slot; then another pass or the
    // end.
    static void scrap(const CardPtr& card, const RewardPtr& gadget);
    // The blind choice turned face up.
    static void reveal();

    static void init();
    static void screeninit();
    static void reset();
    static void update() {}
    static void render();
    static void decompose();

private:
    static bool offer();
    static void disposeoffer();
    static void drawallequipment(bool drawselected);
    static void drawequipment(std::size_t i, elements::Equipment& card, double x, double y);
    static bool drawskill(std::size_t i, const RewardPtr& gadget, double x, double y);
    static void drawblind();
};

} // namespace states
