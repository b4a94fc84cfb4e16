#pragma once

#include <memory>
#include <string>

namespace displayobjects {

class LumenkitSprite;

// The game's framed backing plate at any size, shown each frame; its sprite is made on the
// first show. In the small panel's look unless given another panel image (a coloured one for a
// tag, a button's pill for a plate that reads as a button).
class BackingPlate {
public:
    // The picture's part that stretches, in picture pixels; the borders round it keep their
    // size.
    struct Slice {
        double x = 0, y = 0, width = 0, height = 0;
    };
    // The panels' grid, and a full button picture's: its round ends and rim kept.
    static constexpr Slice PANEL{116, 171, 604, 319}, PILL{80, 40, 468, 72};

    BackingPlate() = default;
    BackingPlate(const BackingPlate&) = delete;
    BackingPlate& operator=(const BackingPlate&) = delete;
    ~BackingPlate();
    void show(double x, double y, double width, double height, double alpha = 1.0);
    // The panel image the plate is drawn from; a new one remakes the sprite.
    void setimage(const std::string& name, const Slice& slice = PANEL);
    void remove();
    void dispose();
    // Shown and not removed since (also where its picture could not be loaded).
    bool shown() const;

private:
    std::unique_ptr<LumenkitSprite> plate;
    std::string image;
    Slice slice = PANEL;
    bool onscreen = false;
};

} // namespace displayobjects
