#pragma once

#include <memory>

namespace displayobjects {

class LumenkitSprite;

// The game's framed backing plate at any size, shown each frame; its sprite is made on the
// first show.
class BackingPlate {
public:
    BackingPlate() = default;
    BackingPlate(const BackingPlate&) = delete;
    BackingPlate& operator=(const BackingPlate&) = delete;
    ~BackingPlate();
    void show(double x, double y, double width, double height, double alpha = 1.0);
    void remove();
    void dispose();

private:
    std::unique_ptr<LumenkitSprite> plate;
};

} // namespace displayobjects
