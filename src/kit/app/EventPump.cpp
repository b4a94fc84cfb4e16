/*
 * Drains SDL's queue, turns each raw event into an Event and passes it to the listeners.
 * Translation needs the neighbours of an event, so pump() gathers the whole queue before it
 * translates anything. Translation and dispatch then alternate, one event at a time, because
 * dispatch() records the pointer position that a later wheel event takes as its own. downChar_
 * carries a key's character from its press to its release, across pumps if need be.
 */
#include "kit/app/EventPump.h"

#include <SDL2/SDL.h>

#include "kit/app/KeyCodes.h"

namespace kit::app {

namespace {

Event plain(EventType type) {
    Event ev;
    ev.type = type;
    return ev;
}

MouseButton buttonOf(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return MouseButton::Other;
    }
}

} // namespace

// Ids only grow and the map is ordered by id, so walking the map visits listeners in the order
// they were added.
EventPump::ListenerId EventPump::addListener(Listener listener) {
    ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void EventPump::removeListener(ListenerId id) { listeners_.erase(id); }

void EventPump::clearListeners() { listeners_.clear(); }

void EventPump::reset() {
    const ListenerId next = nextId_;
    *this = EventPump();
    nextId_ = next;
}

bool EventPump::pump() {
    // Events that a listener pushes during dispatch are not in this copy and wait for the next
    // pump.
    std::vector<SDL_Event> queued;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) queued.push_back(e);
    for (std::size_t i = 0; i < queued.size(); ++i) {
        // Null for the last event, so a key-down there gets its character from the fallback.
        const SDL_Event* next = i + 1 < queued.size() ? &queued[i + 1] : nullptr;
        auto event = translate(queued[i], next);
        // A dropped event still counts as a neighbour: between a key-down and its text it keeps
        // the two from being joined.
        if (!event) continue;
        // Only the raw event directly before counts. After a key-down followed by two text events,
        // the first text is marked and the second is not.
        if (event->type == EventType::TextInput)
            event->afterkey = i > 0 && queued[i - 1].type == SDL_KEYDOWN;
        dispatch(*event);
    }
    return !quit_;
}

void EventPump::dispatch(const Event& event) {
    // Set before the listeners run, so they already see quitRequested(). The rest of the queue is
    // still dispatched.
    if (event.type == EventType::Quit) quit_ = true;
    if (event.type == EventType::MouseMove || event.type == EventType::MouseDown ||
        event.type == EventType::MouseUp) {
        pointerX_ = event.x;
        pointerY_ = event.y;
    }
    // A listener may add or remove listeners; walk a copy.
    auto listeners = listeners_;
    // A listener removed during this walk still gets this event, and one added gets its first
    // event at the next dispatch.
    for (auto& [id, listener] : listeners) listener(event);
}

std::optional<Event> EventPump::translate(const SDL_Event& e, const SDL_Event* next) {
    switch (e.type) {
    case SDL_QUIT: return plain(EventType::Quit);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return keyEvent(e.key, next);
    case SDL_TEXTINPUT: {
        Event ev = plain(EventType::TextInput);
        ev.text = e.text.text;
        return ev;
    }
    case SDL_MOUSEMOTION: return pointerEvent(EventType::MouseMove, e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Event ev =
            pointerEvent(e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp,
                         e.button.x, e.button.y);
        ev.button = buttonOf(e.button.button);
        return ev;
    }
    case SDL_MOUSEWHEEL: {
        Event ev = pointerEvent(EventType::MouseWheel, pointerX_, pointerY_);
        // SDL negates the amounts when the direction is flipped; negating again keeps positive as
        // away from the user, so a flipped -2 becomes 2.
        ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        return ev;
    }
    case SDL_WINDOWEVENT: return windowEvent(e.window);
    default: return std::nullopt;
    }
}

Event EventPump::keyEvent(const SDL_KeyboardEvent& k, const SDL_Event* next) {
    Event ev = plain(k.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp);
    ev.keyCode = KeyCodes::keyCode(k.keysym);
    ev.repeat = k.repeat != 0;
    ev.ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    ev.shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    ev.alt = (k.keysym.mod & KMOD_ALT) != 0;
    // One slot for each physical key. If Shift+A typed "A" (65) and Shift is let go first, the
    // key-up of A still reports 65.
    std::uint32_t& remembered = downChar_[k.keysym.scancode];
    if (ev.type == EventType::KeyDown) {
        bool typed = next != nullptr && next->type == SDL_TEXTINPUT;
        ev.charCode = typed ? KeyCodes::firstCodePoint(next->text.text)
                            : KeyCodes::fallbackCharCode(k.keysym);
        remembered = ev.charCode;
    } else {
        // Zero means the press typed nothing or was not seen here, so the code is worked out from
        // the key itself.
        ev.charCode = remembered != 0 ? remembered : KeyCodes::fallbackCharCode(k.keysym);
        remembered = 0;
    }
    return ev;
}

Event EventPump::pointerEvent(EventType type, double x, double y) {
    Event ev = plain(type);
    ev.x = x;
    ev.y = y;
    return ev;
}

std::optional<Event> EventPump::windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return plain(EventType::FocusLost);
    case SDL_WINDOWEVENT_LEAVE: return plain(EventType::MouseLeave);
    // SDL sends this for size changes made by the program as well as by the user.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        Event ev = plain(EventType::Resize);
        ev.width = w.data1;
        ev.height = w.data2;
        return ev;
    }
    default: return std::nullopt;
    }
}

EventPump& EventPump::shared() {
    static EventPump pump;
    return pump;
}

} // namespace kit::app
