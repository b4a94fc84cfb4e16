/*
 * Draws pairs of hanging chains out of a reusable pool of rectangles. Each ChainLinks object takes
 * rectangles from the pool in order as hang is called, and its destructor removes those left over,
 * so a shorter chain leaves no links behind from a longer one.
 */
#include "states/frontend/ChainLinks.h"

#include <cmath>

namespace states {

namespace {

// A link's pitch and its ring's and bar's widths, each outlined in ink; a chain stands in
// from its plate's side.
constexpr double LINK = 42, LINKWIDTH = 33, BARWIDTH = 12, LINKINK = 6, CHAININSET = 90;
constexpr int CHAININK = 0x1B1A22, CHAINGOLD = 0xC9A04A, CHAINHOLE = 0x3A3344;
// A ring takes three rectangles, a bar two.
constexpr std::size_t RECTSPERPAIR = 5;

} // namespace

// A depth of 420 on one plate gives ceil(420 / 84) + 1 = 6 pairs per chain, so 6 * 5 * 2 = 60
// rectangles.
ChainLinks::Pool ChainLinks::pool(double depth, int plates) {
    const auto pairs = static_cast<std::size_t>(std::ceil(depth / (2 * LINK))) + 1;
    Pool links(pairs * RECTSPERPAIR * 2 * static_cast<std::size_t>(plates));
    for (auto& link : links) link = std::make_shared<displayobjects::FillRect>();
    return links;
}

void ChainLinks::hide(const Pool& pool) {
    for (const auto& link : pool) link->remove();
}

void ChainLinks::dispose(Pool& pool) {
    for (auto& link : pool) link->dispose();
    pool.clear();
}

ChainLinks::~ChainLinks() {
    for (; next_ < pool_.size(); ++next_) pool_[next_]->remove();
}

// A link starts every 42 but is 54 tall with its ink, so neighbours overlap by 12. With bottom at
// 100, y runs 6, 48, 90: ring, bar, ring.
void ChainLinks::chain(double x, double bottom) {
    for (int i = 0; LINKINK + i * LINK < bottom; ++i) {
        const double y = LINKINK + i * LINK, h = LINK + LINKINK * 2;
        const bool ring = i % 2 == 0;
        const double w = ring ? LINKWIDTH : BARWIDTH;
        rect(x - w / 2 - LINKINK, y - LINKINK, w + 2 * LINKINK, h, CHAININK);
        rect(x - w / 2, y, w, h - 2 * LINKINK, CHAINGOLD);
        if (ring)
            rect(x - w / 2 + LINKINK * 1.5, y + LINKINK * 2, w - LINKINK * 3, h - LINKINK * 6,
                 CHAINHOLE);
    }
}

void ChainLinks::hang(double left, double width, double top) {
    chain(left + CHAININSET, top);
    chain(left + width - CHAININSET, top);
}

// Once the pool runs out, further rectangles are silently skipped.
void ChainLinks::rect(double x, double y, double w, double h, int colour) {
    if (next_ < pool_.size()) pool_[next_++]->show(x, y, w, h, colour);
}

} // namespace states
