#include "states/viewers/StageBlocking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "displayobjects/sprites/CutsceneSprite.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

bool acrossfrom(const kit::gpu::Rect& a, double top, double bottom) {
    return a.y < bottom && a.bottom() > top;
}

// The left edge a figure of that width takes on the right half, first at least `from`, then
// past every box it would cover; boxes are taken left to right.
double rightward(double from, double width, const kit::gpu::Rect& figure,
                 const std::vector<kit::gpu::Rect>& boxes) {
    double left = from;
    for (const kit::gpu::Rect& box : boxes)
        if (acrossfrom(box, figure.y, figure.bottom()) && left < box.right() + StageBlocking::GAP &&
            left + width + StageBlocking::GAP > box.x)
            left = box.right() + StageBlocking::GAP;
    return left;
}

// The figures of one half placed from the middle out, each keeping that share of its distance
// from it: mirrored, the left half is a right one.
std::vector<double> half(const std::vector<kit::gpu::Rect>& figures,
                         const std::vector<kit::gpu::Rect>& boxes, double width, double pull) {
    const double mid = width / 2;
    std::vector<double> shifts(figures.size(), 0.0);
    std::vector<std::size_t> order(figures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return figures[a].x < figures[b].x; });
    std::vector<kit::gpu::Rect> sorted = boxes;
    std::sort(sorted.begin(), sorted.end(),
              [](const kit::gpu::Rect& a, const kit::gpu::Rect& b) { return a.x < b.x; });
    double taken = -1e9;
    for (const std::size_t i : order) {
        const kit::gpu::Rect& f = figures[i];
        const double centre = f.x + f.width / 2.0;
        const double home = mid + (centre - mid) * pull - f.width / 2.0;
        double left = rightward(std::max(home, taken), f.width, f, sorted);
        left = std::min(left, width - f.width);
        shifts[i] = left - f.x;
        taken = left + f.width + StageBlocking::GAP;
    }
    return shifts;
}

kit::gpu::Rect mirrored(const kit::gpu::Rect& r, double width) {
    return {static_cast<float>(width - r.right()), r.y, r.width, r.height};
}

} // namespace

std::vector<double> StageBlocking::shifts(const std::vector<kit::gpu::Rect>& figures,
                                          const std::vector<kit::gpu::Rect>& boxes, double width) {
    std::vector<double> out(figures.size(), 0.0);
    std::vector<kit::gpu::Rect> right, left, leftboxes;
    std::vector<std::size_t> rightat, leftat;
    for (const kit::gpu::Rect& box : boxes) leftboxes.push_back(mirrored(box, width));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const kit::gpu::Rect& f = figures[i];
        if (f.width > width * SCENERYSHARE) continue;
        if (f.x + f.width / 2.0 >= width / 2) {
            right.push_back(f);
            rightat.push_back(i);
        } else {
            left.push_back(mirrored(f, width));
            leftat.push_back(i);
        }
    }
    // A speaker alone on the stage takes its middle, where it stood off to a side of an empty
    // stage; the next to come on sends it back toward its own side.
    const double pull = right.size() + left.size() == 1 ? 0.0 : PULL;
    const std::vector<double> r = half(right, boxes, width, pull);
    const std::vector<double> l = half(left, leftboxes, width, pull);
    for (std::size_t k = 0; k < r.size(); ++k) out[rightat[k]] = r[k];
    for (std::size_t k = 0; k < l.size(); ++k) out[leftat[k]] = -l[k];
    return out;
}

void StageBlocking::place(
    const std::vector<std::shared_ptr<displayobjects::CutsceneSprite>>& figures,
    const std::vector<kit::gpu::Rect>& boxes, std::int64_t nowms) {
    const double seconds = lastms < 0 ? 0 : static_cast<double>(nowms - lastms) / 1000.0;
    lastms = nowms;
    std::vector<kit::gpu::Rect> footprints;
    std::vector<std::shared_ptr<displayobjects::CutsceneSprite>> placed;
    // Only who is on show takes room: one still to come on leaves a lone speaker the middle.
    for (const auto& figure : figures)
        if (const auto room = figure->visible ? figure->footprint() : std::nullopt) {
            footprints.push_back(*room);
            placed.push_back(figure);
        }
    const std::vector<double> to = shifts(footprints, boxes, StageSize::current().width);
    const double step = GLIDE * std::max(0.0, seconds);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto& shift = placed[i]->stageshift;
        if (!shift) {
            shift = to[i];
            continue;
        }
        *shift += std::clamp(to[i] - *shift, -step, step);
    }
}

} // namespace states
