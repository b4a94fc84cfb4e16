#pragma once

#include <memory>
#include <string>

namespace displayobjects {

class LumenkitSprite;

// The game's framed backing plate at any size, shown each frame; its sprite is made on the
// first show. In the small panel's look unless given another panel image (a coloured one for a
// tag).
class BackingPlate {
public:
    BackingPlate() = default;
    BackingPlate(const BackingPlate&) = delete;
    BackingPlate& operator=(const BackingPlate&) = delete;
    ~BackingPlate();
    void show(double x, double y, double width, double height, double alpha = 1.0);
    // The panel image the plate is drawn from; a new one remakes the sprite.
    void setimage(const std::string& name);
    void remove();
    void dispose();
    // Shown and not removed since (also where its picture could not be loaded).
    bool shown() const;

private:
    std::unique_ptr<LumenkitSprite> plate;
    std::string image;
    bool onscreen = false;
};

} // namespace displayobjects
