#pragma once

#include "dyn/Reflected.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace displayobjects {

// What a scroll list keeps between frames; its owner sets list and maxitems.
class ScrollFieldControl : public dyn::Reflected {
public:
    std::vector<std::string> list;
    // The row clicked in the last update, empty when none; unset before the first update and
    // when the row clicked had no item.
    std::optional<std::string> selected;
    // Index of the first row shown (fractional while the bar is dragged).
    double scrollbar = 0;
    int maxitems = 0;
    // Set by an owner that frames the list itself: no dark backing of its own, taller rows
    // across the whole width in the readable face, the pointer's row lit by a band and the
    // chosen one rimmed in gold, the marked ones carrying a tag.
    bool framed = false;
    std::string chosen;
    std::vector<std::string> marked;
    // A framed list's shown text of an item, the item itself then small under it (a mod's
    // title over its folder's name); an item without one shows as it is.
    std::map<std::string, std::string> labels;
    // The word on a marked row's tag (shown as it is); without one the marked rows' texts
    // are tinted instead.
    std::string marktag;
    // A framed list's picture of an item at its row's left (a mod's crest), drawn at
    // iconscale and iconsize wide; the texts start past it.
    std::map<std::string, std::string> icons;
    double iconscale = 1, iconsize = 0;
    // The tag's width, measured once for its word in its face, not for each row each frame.
    double tagwidth = 0;
    std::string tagmeasured;
    const void* tagface = nullptr;

    static const dyn::Class& reflection();
};

} // namespace displayobjects
