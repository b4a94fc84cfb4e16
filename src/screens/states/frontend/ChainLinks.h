#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "displayobjects/widgets/FillRect.h"

namespace states {

// Gold chains a plate hangs on from the screen's top, as the game's signs hang: their links
// drawn from a pool of fill rectangles the caller owns, taken in turn each frame; the ones
// not taken are hidden when the drawing ends.
class ChainLinks {
public:
    using Pool = std::vector<std::shared_ptr<displayobjects::FillRect>>;

    // A fresh pool of the rectangles for chains down to a depth, two a plate.
    static Pool pool(double depth, int plates);
    // Every link of the pool taken off the screen, or disposed of and the pool emptied.
    static void hide(const Pool& pool);
    static void dispose(Pool& pool);

    explicit ChainLinks(const Pool& pool) : pool_(pool) {}
    ~ChainLinks();
    ChainLinks(const ChainLinks&) = delete;
    ChainLinks& operator=(const ChainLinks&) = delete;

    // One chain from the screen's top down to y: links alternately seen face on (a ring round
    // a dark hole) and edge on (a bar), each outlined in ink.
    void chain(double x, double bottom);
    // A plate's two chains, an inset in from its sides, down to its top.
    void hang(double left, double width, double top);

private:
    void rect(double x, double y, double w, double h, int colour);

    const Pool& pool_;
    std::size_t next_ = 0;
};

} // namespace states
