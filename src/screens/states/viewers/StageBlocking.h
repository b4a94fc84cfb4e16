#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/gpu/Rect.h"

namespace displayobjects {
class CutsceneSprite;
}

namespace states {

// Where the cutscene stage's speakers stand: a lone one in the middle, the places scripts give
// them at the edges pulled in toward the middle, each kept beside the speech boxes that are open and beside its
// neighbours on its side, so that no figure covers a line. A speaker glides to a new place.
class StageBlocking {
public:
    // The share of a figure's distance from the middle it keeps.
    static constexpr double PULL = 0.6;
    // Stage units between a figure and a box or the next figure.
    static constexpr double GAP = 60;
    // Figures wider than this share of the stage are scenery and stay where they are.
    static constexpr double SCENERYSHARE = 0.34;
    // How fast a figure glides, in stage units a second.
    static constexpr double GLIDE = 2400;

    // The shift across for each figure standing in its footprint (the room it takes at the
    // script's place), for a stage of that width with those boxes open.
    static std::vector<double> shifts(const std::vector<kit::gpu::Rect>& figures,
                                      const std::vector<kit::gpu::Rect>& boxes, double width);

    // Moves each figure's stage shift toward its place at the program clock's reading.
    void place(const std::vector<std::shared_ptr<displayobjects::CutsceneSprite>>& figures,
               const std::vector<kit::gpu::Rect>& boxes, std::int64_t nowms);

private:
    std::int64_t lastms = -1;
};

} // namespace states
