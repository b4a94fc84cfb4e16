/*
 * Polls QuitSignal around plain function steps and remembers a cut in one flag, which also keeps
 * the trace to one line.
 */
#include "kit/app/Loading.h"

#include "kit/app/QuitSignal.h"
#include "kit/log/Log.h"

namespace kit::app {

namespace {
bool cut = false;
} // namespace

bool Loading::run(std::initializer_list<Step> steps) {
    for (Step step : steps) {
        if (stopping()) return false;
        step();
    }
    // A quit during the last step also gives false, though nothing was skipped.
    return !stopping();
}

bool Loading::stopping() {
    if (QuitSignal::requested() == 0) return false;
    if (!cut)
        kit::log::Log::trace("Quit asked for while loading: the loading stops, nothing is saved");
    cut = true;
    return true;
}

bool Loading::cutshort() { return cut; }

void Loading::reset() { cut = false; }

} // namespace kit::app
