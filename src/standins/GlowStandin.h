#pragma once

namespace displayobjects {
class LumenkitSprite;
}

// What a sprite's glow and nine-slice grid would draw, until the vector animation player's glow
// filter (the one Art.getsuperfilter hands out) and the kit's nine-slice images exist: the
// sprite keeps its flag and its image as they are.
class GlowStandin {
public:
    static void glow(displayobjects::LumenkitSprite& sprite, bool on);
    static void scale9grid(displayobjects::LumenkitSprite& sprite, double x, double y, double width,
                           double height);
};
