#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace displayobjects {
class LumenkitSprite;
}

namespace states {

// The won fight's experience bar as the game's other bars look: a rounded, ink-outlined
// track, and on it each point's section a rounded, lit pill, gold when earned and dark while
// still to earn. Its sprites are made on first use and kept until disposed.
class ExperienceGauge {
public:
    struct Piece {
        double x, y, width, height;
        bool earned;
    };
    ~ExperienceGauge();
    // The track around (x, y, width, height), then the pieces on it; pieces past the list
    // leave the stage.
    void draw(double x, double y, double width, double height, const std::vector<Piece>& pieces);
    void remove();
    void dispose();

private:
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    SpritePtr track;
    // Per section, its earned look and its missing one; one of them shows.
    std::vector<SpritePtr> earned, missing;
    static SpritePtr make(const char* image);
};

} // namespace states
