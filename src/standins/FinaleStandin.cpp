/*
 * Answers whether a name is in the first-words or the spoken list, and adds each mood asked for to
 * a third. Names must match exactly, letter case included, and repeated moods are kept.
 */
#include "standins/FinaleStandin.h"

#include <algorithm>

FinaleStandin::State& FinaleStandin::state() {
    static State s;
    return s;
}

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

bool FinaleStandin::hasfirstwords(const std::string& name) {
    return listed(state().partyfirstwords, name);
}

bool FinaleStandin::hasspoken(const std::string& name) {
    return listed(state().firstwordspokenlist, name);
}

void FinaleStandin::changezizarava(const std::string& mood) { state().moods.push_back(mood); }
