/*
 * The handler either stores the signal's number for a frame loop to poll or, with no loop watching
 * or a request already stored, ends the process through the default action.
 */
#include "kit/app/QuitSignal.h"

#include <SDL2/SDL_hints.h>

#include <csignal>
#include <initializer_list>

namespace kit::app {

namespace {

volatile std::sig_atomic_t requestedSignal = 0;
volatile std::sig_atomic_t watched = 0;

// The signal is blocked while its handler runs, so the raised one takes effect as the handler
// returns.
void endAtOnce(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void onQuitSignal(int signal) {
    if (watched == 0 || requestedSignal != 0) {
        endAtOnce(signal);
        return;
    }
    requestedSignal = signal;
}

} // namespace

void QuitSignal::install() {
    // SDL would otherwise turn the signals into a quit event that nobody reads during
    // start-up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int QuitSignal::requested() { return requestedSignal; }

// SIGINT is 2, giving 130; SIGTERM is 15, giving 143.
int QuitSignal::exitCode() { return requestedSignal == 0 ? 0 : 128 + requestedSignal; }

void QuitSignal::watch(bool watching) { watched = watching ? 1 : 0; }

void QuitSignal::reset() { requestedSignal = 0; }

} // namespace kit::app
