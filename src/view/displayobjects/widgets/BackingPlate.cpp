/*
 * Keeps one stretchable panel sprite, made on the first show and then moved, resized and drawn
 * again by later ones. A change of image or a dispose drops it, and the next show makes it afresh.
 */
#include "displayobjects/widgets/BackingPlate.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "game/ui/GameDisplayView.h"

namespace displayobjects {

BackingPlate::~BackingPlate() { dispose(); }

void BackingPlate::show(double x, double y, double width, double height, double alpha) {
    if (!plate) {
        plate = GameDisplayView::createbackingpanel(image);
        // Set only at creation: slice changes only in setimage, which disposes of the sprite
        // first.
        plate->scale9grid(slice.x, slice.y, slice.width, slice.height);
    }
    plate->x = x;
    plate->y = y;
    plate->set_width(width);
    plate->set_height(height);
    plate->set_alpha(alpha);
    plate->draw();
    onscreen = true;
}

void BackingPlate::setimage(const std::string& name, const Slice& cut) {
    if (name == image) return;
    dispose();
    image = name;
    slice = cut;
}

bool BackingPlate::shown() const { return onscreen; }

void BackingPlate::remove() {
    onscreen = false;
    if (plate) plate->remove();
}

void BackingPlate::dispose() {
    onscreen = false;
    if (!plate) return;
    plate->remove();
    plate->dispose();
    plate.reset();
}

} // namespace displayobjects
