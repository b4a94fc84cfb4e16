/*
 * Keeps the buttons of the current frame and of the one before, and answers which of them can be
 * pressed by label. startframe has to run before a frame's add calls, because it turns the current
 * list into the previous one.
 */
#include "game/ui/ShownButtons.h"

#include "game/state/StageSize.h"

namespace {
std::vector<ShownButtons::Entry>& shownbuttonslist() { return ShownButtons::state().shown; }
std::vector<ShownButtons::Entry>& previousbuttonslist() { return ShownButtons::state().previous; }
// Positions are compared exactly, so even a fraction of a pixel counts as movement. A button
// absent from the previous frame is not still either.
bool still(const ShownButtons::Entry& entry) {
    for (const auto& e : previousbuttonslist())
        if (e.label == entry.label && e.x == entry.x && e.y == entry.y) return true;
    return false;
}
} // namespace

void ShownButtons::startframe() {
    previousbuttonslist().swap(shownbuttonslist());
    shownbuttonslist().clear();
}

void ShownButtons::add(Entry entry) { shownbuttonslist().push_back(std::move(entry)); }

const std::vector<ShownButtons::Entry>& ShownButtons::shown() { return shownbuttonslist(); }

bool ShownButtons::reachable(const Entry& entry) {
    // Tests the middle, not the edges: x -30 with width 50 gives -5, which is off the screen.
    const double x = entry.x + entry.w / 2, y = entry.y + entry.h / 2;
    return entry.clickable && x >= 0 && y >= 0 && x < StageSize::current().width &&
           y < StageSize::current().height && still(entry);
}

// The pointer leads into the current list, so use it before the next add or startframe.
const ShownButtons::Entry* ShownButtons::find(const std::string& label) {
    // The shown label first: a key is only a fallback when no button shows the text.
    for (const auto& e : shownbuttonslist())
        if (reachable(e) && e.label == label) return &e;
    for (const auto& e : shownbuttonslist())
        if (reachable(e) && e.key == label) return &e;
    return nullptr;
}

std::string ShownButtons::describe() {
    std::string out;
    for (const auto& e : shownbuttonslist()) {
        if (!out.empty()) out += ", ";
        out += "\"" + e.label + "\"" +
               (e.key.empty() || e.key == e.label ? "" : " [" + e.key + "]") +
               (!e.clickable   ? " (not clickable)"
                : reachable(e) ? ""
                               : " (off the screen or moving)");
    }
    return out;
}
