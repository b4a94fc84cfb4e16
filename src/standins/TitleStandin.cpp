/*
 * Counts each entry to the title and, when the build flag is set, counts and then runs the
 * translation report.
 */
#include "standins/TitleStandin.h"

#include "game/app/BuildConfig.h"
#include "utils/MissingTranslations.h"

TitleStandin::State& TitleStandin::state() {
    static State s;
    return s;
}

void TitleStandin::init() {
    ++state().inits;
    if (!BuildConfig::state().generate_checkformissingtranslations) return;
    ++state().reportsrun;
    utils::MissingTranslations::run();
}
