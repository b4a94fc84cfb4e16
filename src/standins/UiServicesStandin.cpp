/*
 * Runs the save hooks that were requested, clearing each flag before its hook so that a request
 * made inside the hook survives for the next call.
 */
#include "standins/UiServicesStandin.h"

#include "kit/log/Log.h"

void UiServicesStandin::savependingprogress() {
    auto& s = state();
    if (s.requestsaveatnextfade) {
        s.requestsaveatnextfade = false;
        run(s.saveprogress);
    }
    if (s.requestsaveenemylastwordprogressatnextfade) {
        s.requestsaveenemylastwordprogressatnextfade = false;
        run(s.saveenemylastwords);
    }
}
