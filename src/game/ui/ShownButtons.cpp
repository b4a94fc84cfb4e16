/*
 * Gathers the buttons of the current frame: startframe() empties the list, add() appends to it,
 * and find() and describe() read what has come in since.
 */
#include "game/ui/ShownButtons.h"

namespace {
std::vector<ShownButtons::Entry>& shownbuttonslist() {
    static std::vector<ShownButtons::Entry> list;
    return list;
}
} // namespace

void ShownButtons::startframe() { shownbuttonslist().clear(); }

void ShownButtons::add(Entry entry) { shownbuttonslist().push_back(std::move(entry)); }

const std::vector<ShownButtons::Entry>& ShownButtons::shown() { return shownbuttonslist(); }

// The first clickable match wins. The pointer holds only until the next add() or startframe().
const ShownButtons::Entry* ShownButtons::find(const std::string& label) {
    for (const auto& e : shownbuttonslist())
        if (e.clickable && e.label == label) return &e;
    return nullptr;
}

std::string ShownButtons::describe() {
    std::string out;
    for (const auto& e : shownbuttonslist()) {
        if (!out.empty()) out += ", ";
        out += "\"" + e.label + "\"" + (e.clickable ? "" : " (not clickable)");
    }
    return out;
}
