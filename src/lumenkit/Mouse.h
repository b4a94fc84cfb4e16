#pragma once

#include <functional>

#include "kit/app/EventPump.h"
#include "lumenkit/ScreenMapping.h"

namespace kit::display {
class Stage;
}

namespace lumenkit {

// The framework's mouse: pointer events between updates become per-update states that game
// code polls. Each button's state is 0 up, 2 just went down (one update), 1 held, -1 just
// went up (one update), with a held-update counter. The wheel reads 1 or -1 during the
// display frame after a turn. Positions are logical screen pixels.
class Mouse {
public:
    struct Button {
        int current = 0;
        int last = 0;
        int held = 0;
    };
    struct State {
        int _x = 0, _y = 0;
        int previousx = 0, previousy = 0;
        bool zeromousedelta = false;
        int deltax = 0, deltay = 0;
        Button left, right, middle;
        int mousewheel = 0;
        bool _mouseoffstage = false;
        bool _cursormoved = false;
        ScreenMapping mapping;
        // Moves the system pointer to window points (replaced in tests).
        std::function<void(double, double)> warpto;
        kit::display::Stage* starstage = nullptr;
        kit::app::EventPump* pump = nullptr;
        kit::app::EventPump::ListenerId pointerlistener = 0;
        kit::app::EventPump::ListenerId focuslistener = 0;
        void reset() { *this = State(); }
    };
    static State& state();
    // Removes the listeners and restores class-initialisation values (tests).
    static void teardown();

    // Listens on the pump (the shared one when null) for pointer and focus events.
    static void init(kit::display::Stage* stage = nullptr, kit::app::EventPump* pump = nullptr);
    // Stops listening to pointer events; focus loss still resets the buttons.
    static void unload();
    static void update(int x, int y, bool firstframe);
    // All three buttons up, without a release being reported.
    static void reset();

    // Window points to logical pixels and back; the screen module sets it whenever the
    // window, the drawable or the viewport changes.
    static void setmapping(const ScreenMapping& mapping) { state().mapping = mapping; }
    static const ScreenMapping& mapping() { return state().mapping; }
    // The pump's latest pointer position in logical pixels, for update.
    static int pointerx();
    static int pointery();

    static bool leftclick();
    static bool rightclick();
    static bool middleclick();
    static bool leftheld();
    static bool rightheld();
    static bool middleheld();
    static bool leftreleased();
    static bool rightreleased();
    static bool middlereleased();
    static int leftheldpresstime();
    static int rightheldpresstime();
    static int middleheldpresstime();
    static bool leftdelaypressed(int delay);
    // A held arrow's steps: the first held frame, then every delay frames once held past
    // Input::HOLDREPEAT.
    static bool leftrepeatpressed(int delay);
    static bool rightdelaypressed(int delay);
    static bool middledelaypressed(int delay);
    static void leftforcerelease();
    static void rightforcerelease();
    static void middleforcerelease();
    static bool cursormoved();
    static bool offscreen();
    static int get_x();
    static int get_y();
    // Stores the value truncated toward zero and moves the system pointer there.
    static int set_x(double value);
    static int set_y(double value);
    static void show();
    static void hide();

    static int& mousewheel() { return state().mousewheel; }
    static int& deltax() { return state().deltax; }
    static int& deltay() { return state().deltay; }

    // Left button as touches: press, release, and moves with or without the button.
    enum class TouchPhase { began, moved, hover, ended };
    static void ontouch(TouchPhase phase, double windowx, double windowy);
    static void handlebuttondown(Button& b);
    static void handlebuttonup(Button& b);
    static void handleMouseWheel(double delta);
    static void mouseOver();
    static void mouseLeave();
    static void lostFocus();

private:
    static void onevent(const kit::app::Event& e);
    static Button* buttonof(kit::app::MouseButton button);
    static void step(Button& b);
    static void warp();
};

} // namespace lumenkit
