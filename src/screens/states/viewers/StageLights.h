#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "kit/gpu/Rect.h"

namespace kit::display {
class Image;
}
namespace displayobjects {
class FillRect;
}

namespace states {

// The cutscene stage's lights: while a speaker talks the stage comes up from the dimming its
// script asked for, the figures who listen stand in a light shade and a spotlight falls on the
// one who talks; between lines the stage goes down again. The light eases on the program
// clock, so a seeded run shows the same frames.
class StageLights {
public:
    // The stage's light while someone talks (a dimmed stage's own light is a quarter).
    static constexpr double SPEAKINGLIGHT = 0.8;
    // The shade over the figures who listen, at full speaking light.
    static constexpr double SHADE = 0.25;
    // The share of the whole change the light makes in a second.
    static constexpr double FADE = 2.5;

    // Eases the speaking light toward 1 while someone talks, toward 0 otherwise.
    void step(bool talking, std::int64_t nowms);
    // The light the stage stands in for a script's light (1 is undimmed).
    double stagelight(double scriptlight) const;
    double shade(double scriptlight) const;
    // The shade over the listeners, then the spotlight over the speaker's footprint.
    void drawshade(double scriptlight);
    // Over the speaker's footprint; with none, over the last one while the light goes down.
    void drawspotlight(const std::optional<kit::gpu::Rect>& speaker);
    void remove();
    void dispose();

    double speaking = 0; // 0 nobody talks, 1 the speaker fully lit
    std::shared_ptr<displayobjects::FillRect> shadebox;
    std::shared_ptr<kit::display::Image> spotlight;

private:
    std::int64_t lastms = -1;
    kit::gpu::Rect lit; // the footprint the spotlight last fell on
};

} // namespace states
