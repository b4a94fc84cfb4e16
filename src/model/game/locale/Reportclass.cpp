/*
 * Keeps three parallel lists that add() grows together, so one index names one report line; text()
 * joins them as where, divider, text, and exportfile() saves that through DesktopFile.
 */
#include "game/locale/Reportclass.h"

#include "utils/DesktopFile.h"

namespace utils {

void Reportclass::add(const std::string& where, const std::string& text, const std::string& sep) {
    location.push_back(where);
    str.push_back(text);
    divider.push_back(sep);
}

std::string Reportclass::text() const {
    std::string out;
    for (std::size_t i = 0; i < str.size(); ++i) out += location[i] + divider[i] + str[i] + "\n";
    return out;
}

bool Reportclass::exportfile(const std::string& filename, std::string& error) const {
    return DesktopFile::save(text(), filename, error);
}

} // namespace utils
