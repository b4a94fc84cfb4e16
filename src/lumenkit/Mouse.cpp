/*
 * Turns pointer events into mouse state that game code can poll once per update step. Events from
 * the pump change the buttons, wheel and off-stage flag between steps; update then stores the
 * position, works out the movement and ages the buttons and wheel. A button's current value is 2
 * when just pressed, 1 while held, -1 when just released and 0 when up. All of it lives in the one
 * State, so init must come before events can arrive.
 */
#include "lumenkit/Mouse.h"

#include <cmath>

#include "kit/app/Pointer.h"
#include "lumenkit/Input.h"

namespace lumenkit {

using kit::app::Event;
using kit::app::EventType;
using kit::app::MouseButton;

namespace {

bool suppressed() { return Input::state().suppress; }

// The logical pixel a mapped position lies in; floor, so that a pointer just left of or
// above the screen (in a letterbox bar) is off it rather than on pixel 0.
int screenpixel(double v) { return static_cast<int>(std::floor(v)); }

} // namespace

Mouse::State& Mouse::state() {
    static State s;
    return s;
}

void Mouse::teardown() {
    auto& s = state();
    // Both listeners must go before the state is reset, since the reset forgets the pump and the
    // ids needed to remove them.
    unload();
    if (s.pump != nullptr && s.focuslistener != 0) s.pump->removeListener(s.focuslistener);
    s.reset();
}

void Mouse::init(kit::display::Stage* stage, kit::app::EventPump* pump) {
    auto& s = state();
    // A repeated init takes the old listeners off the old pump before s.pump is replaced;
    // otherwise each event would be handled twice.
    unload();
    if (s.pump != nullptr && s.focuslistener != 0) s.pump->removeListener(s.focuslistener);
    s.starstage = stage;
    s.pump = pump != nullptr ? pump : &kit::app::EventPump::shared();
    s._x = s._y = s.previousx = s.previousy = 0;
    s.zeromousedelta = true;
    s._cursormoved = false;
    s.left = s.right = s.middle = Button{};
    s.pointerlistener = s.pump->addListener(onevent);
    // Kept apart from the pointer listener: unload removes that one alone, so losing focus still
    // clears the buttons afterwards.
    s.focuslistener = s.pump->addListener([](const Event& e) {
        if (e.type == EventType::FocusLost) lostFocus();
    });
}

void Mouse::unload() {
    auto& s = state();
    if (s.pump != nullptr && s.pointerlistener != 0) s.pump->removeListener(s.pointerlistener);
    s.pointerlistener = 0;
}

void Mouse::onevent(const Event& e) {
    switch (e.type) {
    case EventType::MouseMove:
        // A move with the left button down is a drag, otherwise a hover. Its coordinates are not
        // stored here; the position comes in through update.
        ontouch(state().left.current > 0 ? TouchPhase::moved : TouchPhase::hover, e.x, e.y);
        mouseOver();
        break;
    case EventType::MouseDown:
        if (e.button == MouseButton::Left) {
            ontouch(TouchPhase::began, e.x, e.y);
        } else if (Button* b = buttonof(e.button)) {
            handlebuttondown(*b);
        }
        break;
    case EventType::MouseUp:
        if (e.button == MouseButton::Left) {
            ontouch(TouchPhase::ended, e.x, e.y);
        } else if (Button* b = buttonof(e.button)) {
            handlebuttonup(*b);
        }
        break;
    case EventType::MouseWheel:
        // Sideways scrolling has no vertical turn; it is not a wheel step down.
        if (e.wheel != 0) handleMouseWheel(e.wheel);
        break;
    case EventType::MouseLeave: mouseLeave(); break;
    default: break;
    }
}

Mouse::Button* Mouse::buttonof(MouseButton button) {
    switch (button) {
    case MouseButton::Right: return &state().right;
    case MouseButton::Middle: return &state().middle;
    // The left button goes through ontouch instead, and null makes onevent ignore further buttons.
    default: return nullptr;
    }
}

void Mouse::update(int x, int y, bool firstframe) {
    auto& s = state();
    s._x = x;
    s._y = y;
    // Compared with previousx and previousy, not _x and _y, because set_x and set_y change those
    // between steps. With previousx 100 and x 103, deltax is 3.
    if (x == s.previousx && y == s.previousy) {
        s.deltax = s.deltay = 0;
        s._cursormoved = false;
    } else {
        s.deltax = x - s.previousx;
        s.deltay = y - s.previousy;
        s.previousx = x;
        s.previousy = y;
        s._cursormoved = true;
    }
    step(s.left);
    step(s.right);
    step(s.middle);
    // A wheel event stores 2 or -2. The first step of a frame turns that into 1 or -1, further
    // steps of the frame leave it, and the first step of the next frame clears it.
    if (firstframe) s.mousewheel = s.mousewheel == -2 ? -1 : s.mousewheel == 2 ? 1 : 0;
}

// last is the value seen by the previous step, so 2 and -1 each survive one whole step before they
// fade. A press sets current to 2: the first step keeps 2 and makes held 1, the second turns it
// into 1 and makes held 2. A release sets -1, which the next step keeps and the one after turns
// into 0.
void Mouse::step(Button& b) {
    if (b.last == -1 && b.current == -1) {
        b.current = b.last = 0;
        return;
    }
    if (b.last == 2 && b.current == 2) b.current = 1;
    b.last = b.current;
    if (b.current > 0) ++b.held;
}

// Drops the buttons straight to 0, so no release is reported. Position, wheel, mapping and
// listeners stay.
void Mouse::reset() {
    auto& s = state();
    s.left = s.right = s.middle = Button{};
}

int Mouse::pointerx() {
    auto& s = state();
    // Before init there is no pump of its own, so the shared one is asked.
    const auto& pump = s.pump != nullptr ? *s.pump : kit::app::EventPump::shared();
    return screenpixel(s.mapping.toScreenX(pump.pointerX()));
}

int Mouse::pointery() {
    auto& s = state();
    const auto& pump = s.pump != nullptr ? *s.pump : kit::app::EventPump::shared();
    return screenpixel(s.mapping.toScreenY(pump.pointerY()));
}

bool Mouse::leftclick() { return !suppressed() && state().left.current == 2; }
bool Mouse::rightclick() { return !suppressed() && state().right.current == 2; }
bool Mouse::middleclick() { return !suppressed() && state().middle.current == 2; }
bool Mouse::leftheld() { return !suppressed() && state().left.current > 0; }
bool Mouse::rightheld() { return !suppressed() && state().right.current > 0; }
bool Mouse::middleheld() { return !suppressed() && state().middle.current > 0; }
bool Mouse::leftreleased() { return !suppressed() && state().left.current == -1; }
bool Mouse::rightreleased() { return !suppressed() && state().right.current == -1; }
bool Mouse::middlereleased() { return !suppressed() && state().middle.current == -1; }
int Mouse::leftheldpresstime() { return suppressed() ? 0 : state().left.held; }
int Mouse::rightheldpresstime() { return suppressed() ? 0 : state().right.held; }
int Mouse::middleheldpresstime() { return suppressed() ? 0 : state().middle.held; }
// The repeat timing is left to Input, which gets the held count in update steps.
bool Mouse::leftdelaypressed(int delay) { return Input::repeating(state().left.held, delay); }
bool Mouse::leftrepeatpressed(int delay) {
    return Input::repeatingafterhold(state().left.held, delay);
}
bool Mouse::rightdelaypressed(int delay) { return Input::repeating(state().right.held, delay); }
bool Mouse::middledelaypressed(int delay) { return Input::repeating(state().middle.held, delay); }
// Fades to 0 like a real release. If the button is physically still down, its later up event finds
// current at or below 0 and gives 0, not a second release.
void Mouse::leftforcerelease() { state().left.current = -1; }
void Mouse::rightforcerelease() { state().right.current = -1; }
void Mouse::middleforcerelease() { state().middle.current = -1; }
bool Mouse::cursormoved() { return state()._cursormoved; }

bool Mouse::offscreen() {
    auto& s = state();
    // Off screen either because the stored position lies outside the logical screen or because the
    // pointer has left the stage.
    return !s.mapping.onScreen(s._x, s._y) || s._mouseoffstage;
}

int Mouse::get_x() { return state()._x; }
int Mouse::get_y() { return state()._y; }

int Mouse::set_x(double value) {
    // Truncates toward zero, then moves the real pointer to match. previousx is left alone, so the
    // next update that brings the new position counts the jump as movement.
    state()._x = static_cast<int>(value);
    warp();
    return state()._x;
}

int Mouse::set_y(double value) {
    state()._y = static_cast<int>(value);
    warp();
    return state()._y;
}

// The stored position is in logical pixels; the window wants points.
void Mouse::warp() {
    auto& s = state();
    double wx = s.mapping.toWindowX(s._x), wy = s.mapping.toWindowY(s._y);
    // When warpto is set it takes the place of moving the system pointer.
    if (s.warpto) {
        s.warpto(wx, wy);
    } else {
        kit::app::Pointer::warp(wx, wy);
    }
}

void Mouse::show() { kit::app::Pointer::show(); }
void Mouse::hide() { kit::app::Pointer::hide(); }

void Mouse::ontouch(TouchPhase phase, double windowx, double windowy) {
    auto& s = state();
    // Hover, began and moved clear this again below, so a left release leaves it set until the
    // next move or left press.
    s._mouseoffstage = true;
    if (phase == TouchPhase::hover) s._mouseoffstage = false;
    if (phase == TouchPhase::began) {
        s._mouseoffstage = false;
        handlebuttondown(s.left);
        // Current and previous position are set together, so a press at a new place does not count
        // as movement in the next update.
        s._x = s.previousx = screenpixel(s.mapping.toScreenX(windowx));
        s._y = s.previousy = screenpixel(s.mapping.toScreenY(windowy));
        s._cursormoved = false;
        s.deltax = s.deltay = 0;
        s.zeromousedelta = true;
        s.left.held = 0;
    } else if (phase == TouchPhase::ended) {
        s.left.held = 0;
        // A release for a button already at 0, for example after the pointer left the window, is
        // not reported as one.
        s.left.current = s.left.current > 0 ? -1 : 0;
    } else if (phase == TouchPhase::moved) {
        s._mouseoffstage = false;
    }
}

// A down event for a button already held gives 1, so it is not taken for a new click.
void Mouse::handlebuttondown(Button& b) { b.current = b.current <= 0 ? 2 : 1; }

void Mouse::handlebuttonup(Button& b) {
    if (b.current > 0) {
        b.held = 0;
        b.current = -1;
    } else {
        b.current = 0;
    }
}

// Only the direction is kept, not the size: deltas of 0.5 and 3 both give 2.
void Mouse::handleMouseWheel(double delta) { state().mousewheel = delta > 0 ? 2 : -2; }

void Mouse::mouseOver() { state()._mouseoffstage = false; }

void Mouse::mouseLeave() {
    state()._mouseoffstage = true;
    // The up event may never arrive once the pointer is outside, and the buttons would otherwise
    // stay held. Losing focus is handled the same way.
    reset();
}

void Mouse::lostFocus() { reset(); }

} // namespace lumenkit
