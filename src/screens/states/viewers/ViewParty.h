#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/viewers/Carousel.h"
#include "states/viewers/ViewerScreen.h"

namespace dyn {
class Class;
}
namespace elements {
class Equipment;
}

namespace states {

// The finale party as a row of preview cards; in "apple" mode one teammate is healed by 10
// once, after which only "Back" is left.
class ViewParty : public ViewerScreen<ViewParty> {
public:
    static constexpr int HEAL = 10;

    // The row's mode is "viewparty", "apple" or "apple_complete"; "Back" acts only when it
    // goes back to "dungeon".
    struct State : Carousel {
        std::vector<std::shared_ptr<elements::Equipment>> previewcards; // one per member
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewParty".
    static const dyn::Class& reflection();

    // Records the mode and where "Back" goes; the caller switches to the screen.
    static void open(const std::string& viewtype, const std::string& returnscene);

    static void reset();
    static void screeninit();
    static void updateframe();
    static void disposecontent();

    // The teammate at the carousel's target gets HEAL health, at most its maximum; the
    // player follows when that teammate is the one being played.
    static void heal();

private:
    static void drawtitle();
    static void drawcards();
    static void drawheal();
    static void drawback();
};

} // namespace states
