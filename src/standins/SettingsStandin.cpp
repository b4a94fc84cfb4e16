/*
 * Keeps the sound history free of duplicates: hearing a when the list is [b, a] gives [a, b].
 */
#include "standins/SettingsStandin.h"

#include <algorithm>

namespace audio {

SettingsStandin::State& SettingsStandin::state() {
    static State s;
    return s;
}

void SettingsStandin::heard(const std::string& name) {
    auto& history = state().fullaudiohistory;
    std::erase(history, name);
    history.insert(history.begin(), name);
}

} // namespace audio
