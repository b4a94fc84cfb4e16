#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <SDL2/SDL_events.h>

#include "kit/app/Event.h"

namespace kit::app {

// Turns SDL's event queue into kit events and hands each one to the listeners, in the
// order they were added. SDL reports a key and the text it types as two events; the pump
// joins them, so a key-down carries its character code, and a key-up the same code as its
// key-down. The text event is still passed on as TextInput after the key-down, marked as
// coming after it; text with no key before it (an input method's) comes unmarked.
class EventPump {
public:
    using Listener = std::function<void(const Event&)>;
    using ListenerId = int;

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    void clearListeners();
    // Back to a new pump's state: no listeners, no quit, pointer at 0,0, no held keys.
    // Ids keep counting on, so an id kept from before cannot remove a new listener.
    void reset();

    // Reads every queued SDL event and dispatches it. Returns false once a quit arrived.
    bool pump();
    // Hands one event to the listeners (scripted input, tests).
    void dispatch(const Event& event);
    bool quitRequested() const { return quit_; }
    void clearQuit() { quit_ = false; }

    // Last pointer position seen, in window points.
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }

    // The pump the frame driver runs and the framework listens on.
    static EventPump& shared();

private:
    std::optional<Event> translate(const SDL_Event& e, const SDL_Event* next);
    Event keyEvent(const SDL_KeyboardEvent& k, const SDL_Event* next);
    Event pointerEvent(EventType type, double x, double y);
    std::optional<Event> windowEvent(const SDL_WindowEvent& w);

    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 1;
    bool quit_ = false;
    double pointerX_ = 0;
    double pointerY_ = 0;
    // Character code each held key typed on its key-down, by scancode.
    std::array<std::uint32_t, SDL_NUM_SCANCODES> downChar_{};
};

} // namespace kit::app
