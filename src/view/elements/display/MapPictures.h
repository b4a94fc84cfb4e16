#pragma once

#include <memory>

namespace displayobjects {
class AmbientMotes;
class AnimatedBackground;
class ISprite;
class OverworldGrid;
class RemixBar;
class Statusbar;
} // namespace displayobjects

namespace elements {

// The pictures of the run's dungeon on the floor screen: the map, its scenery, the player's
// figure and the bars. The art changes the figure; the floor screen builds and frees the rest.
struct MapPictures {
    std::shared_ptr<displayobjects::OverworldGrid> overworldgrid;
    // The floor's scenery; Ziza Rava's entrance switches its layers.
    std::shared_ptr<displayobjects::AnimatedBackground> background;
    // The area's drifting motes over the scenery, so the waiting map still moves.
    std::shared_ptr<displayobjects::AmbientMotes> motes;
    std::shared_ptr<displayobjects::ISprite> playersprite;
    std::shared_ptr<displayobjects::Statusbar> statusbar;
    // The run's rule changes, read when the screen is built; drawn while they are on.
    std::shared_ptr<displayobjects::RemixBar> remixbar;
    void reset() { *this = MapPictures(); }
    static MapPictures& current();
};

} // namespace elements
