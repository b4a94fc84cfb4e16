/*
 * Keeps each alert in shared state and logs it as the title followed by its lines.
 */
#include "standins/ModsStandin.h"

#include "lumenkit/Debug.h"
#include "lumenkit/S.h"

ModsStandin::State& ModsStandin::state() {
    static State s;
    return s;
}

void ModsStandin::alert(const std::string& title, const std::vector<std::string>& lines) {
    state().alerts.push_back({title, lines});
    lumenkit::Debug::log(title + "\n" + lumenkit::S::join(lines, "\n"));
}
