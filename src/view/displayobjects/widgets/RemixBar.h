#pragma once

#include <array>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace displayobjects {

class DrawImage;
class LumenkitSprite;

// The run's rule changes as a row of small icons on a translucent panel in the top-left
// corner. The slots are read once, when the bar is made; a later screen makes a new bar.
class RemixBar : public dyn::Reflected {
public:
    // "displayobjects.RemixBar".
    static const dyn::Class& reflection();

    static constexpr std::size_t SLOTS = 6;
    struct Offset {
        double x = 0, y = 0;
    };

    RemixBar();
    ~RemixBar() override;
    RemixBar(const RemixBar&) = delete;
    RemixBar& operator=(const RemixBar&) = delete;

    // Reads the run's remix slots.
    void updatebar();
    void draw();
    // Whether the panel, as drawn, meets the box from left, top to right, bottom.
    bool meets(double left, double top, double right, double bottom) const;
    // Off the screen, kept for later draws.
    void remove();
    // Frees the widgets; the bar is not drawn again.
    void dispose();

    double x = -120, y = 60;
    // How much of the bar shows: faded over a figure that stands under it.
    double fade = 1.0;
    bool visible = false;
    std::unique_ptr<LumenkitSprite> backingpanel;
    int numremixes = 0;
    std::array<std::string, SLOTS> remiximagename;
    std::array<std::unique_ptr<DrawImage>, SLOTS> remiximage;
    std::array<Offset, SLOTS> remiximageoffset{};

private:
    static constexpr double HEIGHT = 144;
    double width() const;
    void drawicon(std::size_t i);
};

} // namespace displayobjects
