#pragma once

#include <string>
#include <vector>

#include "game/locale/Reportclass.h"

namespace utils {

// A developer tool: lists the texts of cutscenes, data tables, the code (as the build lists
// them) and script sources that the current language's tables do not translate, as
// "missingtranslations.csv" on the desktop.
class MissingTranslations {
public:
    struct State {
        std::vector<std::string> exceptionlist;
        Reportclass report;
        void reset() { *this = State(); }
    };
    static State& state();

    // False (and logged) when the report could not be written.
    static bool run();
    static bool excluded(const std::string& text);
    // Stricter, for texts pulled out of script sources.
    static bool detailedexcluded(const std::string& text);
    static std::vector<std::string> getfilesmatching(const std::string& pattern);
    static std::vector<std::string> getstringsfromscript(const std::string& text);
    // The texts that are never reported.
    static const std::vector<std::string>& fixedexceptions();
};

} // namespace utils
