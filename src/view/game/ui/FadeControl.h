#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Function.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class LumenkitTextField;
}
namespace kit::display {
class Quad;
class Sprite;
class Texture;
} // namespace kit::display

// The screen transitions: bar fades, an instant black cut, circle fades and the fight
// transition, all sharing one state. A fade out runs its completion once the screen is
// covered; requested profile saves are written when the screen goes black.
class FadeControl {
public:
    // States of fademode.
    enum Mode {
        NONE = 0,
        BARIN = 1,
        BAROUT = 2,
        BLACK = 3,
        COMBATIN = 4,
        COMBATOUT = 5,
        CIRCLEIN = 6,
        CIRCLEOUT = 7
    };
    using Args = std::optional<dyn::Array>;
    using Step = std::function<void(double)>;
    static constexpr int BARS = 160, STRIPES = 15;
    // The teeth along the bar fade's moving edge, going out and coming in.
    static constexpr const char* STRIPEOUT = "ui/transitions/fade2";
    static constexpr const char* STRIPEIN = "ui/transitions/fade2_left";

    struct State {
        int fademode = NONE;
        double fadetime = 0, currentfadetime = 0;
        // The bar fade's clock: up to currentfadetime fading out, down to 0 fading in.
        double fadecountdown = 0;
        // Updates to wait before the clock runs.
        int fadeframecountdown = 0;
        // A fade out has reached full cover once; it ends one update later.
        bool blackframe = false;
        dyn::FunctionPtr oncomplete;
        Args oncompletearg;
        Step fadetype_in, fadetype_out;
        std::string easing_in, easing_out;
        std::vector<std::shared_ptr<kit::display::Quad>> boxcache, barfade, stripefade;
        // The stripes' pictures; without them the stripes are black boxes.
        std::shared_ptr<kit::display::Texture> stripeout, stripein;
        // A black disc of radius 256 around the sprite's origin.
        std::shared_ptr<kit::display::Sprite> circlesprite;
        // The running circle fade: start time on the kit clock, length and scales.
        double circlestartms = 0, circlelength = 0, circlefrom = 0, circleto = 0;
        bool circlerunning = false, circlein = false;
        dyn::FunctionPtr circleoncomplete;
        Args circlearg;
        std::shared_ptr<displayobjects::AnimatedAESprite> fight_transition;
        std::shared_ptr<displayobjects::LumenkitTextField> superenemytext;
        double supertextstartms = 0;
        bool showsupertext = false;
        void reset();
    };
    static State& state();

    static void init();
    static void update();
    static void render();
    static void fadeout(dyn::FunctionPtr oncomplete = nullptr, Args oncompletearg = std::nullopt);
    static void fadein(dyn::FunctionPtr oncomplete = nullptr, Args oncompletearg = std::nullopt);
    static void cuttoblack();
    // The fade out just begun starts fully covered: the screen was held black already.
    static void startcovered();
    static void cutfromblack();
    static void disablefade();
    static bool isfading();
    static void circlefadein(double x, double y, dyn::FunctionPtr oncomplete = nullptr,
                             Args oncompletearg = std::nullopt);
    static void circlefadeout(double x, double y, dyn::FunctionPtr oncomplete = nullptr,
                              Args oncompletearg = std::nullopt);
    static void removeall();
    static void combatfadeout(bool showsupertext, dyn::FunctionPtr oncomplete = nullptr,
                              Args oncompletearg = std::nullopt);
    static void combatfadein(dyn::FunctionPtr oncomplete = nullptr,
                             Args oncompletearg = std::nullopt);
    static void reloadfighttransition();
    static void supertextfadein();
    static void supertextfadeout();

    // The draw steps: t = 0 uncovered, 1 covered.
    static void barfade_in(double t);
    static void barfade_out(double t);
    static void realbarfade_in(double t);
    static void realbarfade_out(double t);
    static void weirdboxbarfade_in(double t);
    static void weirdboxbarfade_out(double t) { weirdboxbarfade_in(t); }
    static void boxfade(double t);
    static void showcombatfadein(double t);
    static void showcombatfadeout(double t) { showcombatfadein(t); }

    // A completion from C++ code.
    static dyn::FunctionPtr completion(std::function<void()> f);

    // "FadeControl" by name.
    static const dyn::Class& reflection();

private:
    static void finishbarfade(bool fadingin);
    static void callcompletion(std::size_t maxargs, bool checked);
    static void recover(const std::exception& e);
    static void circlefade(bool in, double x, double y, dyn::FunctionPtr f, Args a);
    static void endcircle(bool in, dyn::FunctionPtr f, Args a);
    static void stepcircle();
    static void rendersupertext();
    static void skipfighttransition();
    static void stripes(double t, double lead, const char* image);
};
