/*
 * Keeps the tooltips in one shared state, keyed by id, and passes each change on to the tooltip
 * found there. A change to an unknown id does nothing, so callers need not check first. The state
 * owns the tooltips, so a pointer from find is good only until that id is replaced, removed or
 * cleared.
 */
#include "displayobjects/widgets/TooltipManager.h"

#include "lumenkit/Debug.h"

namespace displayobjects {

void TooltipManager::boot() {
    state().tooltips.clear();
    state().canshowtooltips = true;
}

Tooltip* TooltipManager::find(const std::string& id) {
    auto& t = state().tooltips;
    const auto it = t.find(id);
    return it == t.end() ? nullptr : it->second.get();
}

std::string TooltipManager::addtooltip(const std::string& id, const std::vector<std::string>& lines,
                                       const std::string& style, FontPtr font, int colour,
                                       int alignment, Where where) {
    // Built before the old one is touched: the constructor throws for an unknown style, and the
    // tooltip already under this id then stays in place.
    auto tooltip = std::make_unique<Tooltip>(lines, style, font, colour, alignment);
    if (hastooltip(id)) {
        lumenkit::Debug::log("Tooltip \"" + id +
                             "\" already added, removing the old one. Added at:" +
                             where.file_name() + ":" + std::to_string(where.line()));
        removetooltip(id);
    }
    state().tooltips[id] = std::move(tooltip);
    return id;
}

bool TooltipManager::hastooltip(const std::string& id) { return find(id) != nullptr; }

void TooltipManager::updatehotspot(const std::string& id, double x, double y, double width,
                                   double height) {
    if (auto* t = find(id)) t->hotspot = {x, y, width, height};
}

void TooltipManager::setpositiontype(const std::string& id, int type, double x, double y,
                                     int halign, int valign) {
    auto* t = find(id);
    if (!t) return;
    t->positiontype = type;
    t->positionx = x;
    t->positiony = y;
    t->positionhalign = halign;
    t->positionvalign = valign;
}

void TooltipManager::updatetooltip(const std::string& id, const std::vector<std::string>& lines,
                                   int colour, FontPtr font, int alignment) {
    if (auto* t = find(id)) t->setlines(lines, colour, font, alignment, false);
}

void TooltipManager::updatetooltipline(const std::string& id, int index, const std::string& text,
                                       int colour, FontPtr font, int alignment) {
    // Checked before the cast, since -1 as a size_t would become a huge index.
    if (index < 0) return;
    if (auto* t = find(id))
        t->setline(static_cast<std::size_t>(index), text, colour, font, alignment);
}

void TooltipManager::removetooltip(const std::string& id) {
    auto& t = state().tooltips;
    const auto it = t.find(id);
    if (it == t.end()) return;
    it->second->dispose();
    t.erase(it);
}

void TooltipManager::draw() {
    for (auto& [id, t] : state().tooltips) {
        // Overwrites the tooltip's own canshow each frame, so a value set on a single tooltip does
        // not last past this line.
        t->canshow = state().canshowtooltips;
        t->draw();
    }
}

// Leaves canshowtooltips as it stands; boot is what turns it back on.
void TooltipManager::dispose() {
    for (auto& [id, t] : state().tooltips) t->dispose();
    state().tooltips.clear();
}

} // namespace displayobjects
