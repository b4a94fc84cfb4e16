#pragma once

namespace displayobjects {
class LumenkitSprite;
}

// What a sprite's glow would draw, until the vector animation player's glow filter (the one
// Art.getsuperfilter hands out) exists: the sprite keeps its flag and its image as they are.
class GlowStandin {
public:
    static void glow(displayobjects::LumenkitSprite& sprite, bool on);
};
