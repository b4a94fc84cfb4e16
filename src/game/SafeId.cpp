/*
 * Judges an id by its text alone, without asking the file system.
 */
#include "game/SafeId.h"

#include "game/Cells.h"

bool SafeId::isSafe(std::string_view id) {
    if (id.empty()) return true;
    if (id.front() == '/' || id.front() == '\\' || id.find(':') != std::string_view::npos)
        return false;
    // Backslashes become slashes first, so "a\..\b" splits into a, .. and b and is refused, while
    // "a..b" is a single part and is accepted.
    for (const std::string& part : Cells::split(Cells::replaceall(std::string(id), "\\", "/"), "/"))
        if (part == "..") return false;
    return true;
}
