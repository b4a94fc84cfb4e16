/*
 * Shows one die of a fight by choosing a frame of its face sprite, and lays burning or ice
 * animation over it. The die holds its graphic, which is made when first asked for. Each draw
 * compares the die's state with the value last shown and changes the frame when they differ. The
 * overlay has its own calls: load it, then draw it frame by frame.
 */
#include "displayobjects/cards/DiceGraphic.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dice/Dice.h"
#include "lumenkit/Col.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Text.h"

namespace displayobjects {

DiceGraphic::DiceGraphic(std::int32_t v) : DieFaceGraphic(Size::NORMAL) { create(v); }
DiceGraphic::~DiceGraphic() = default;

DiceGraphic& DiceGraphic::of(elements::Dice& die) {
    // A die with no graphic, or with one of another type, gets a new one. The die shares
    // ownership, so the reference is good only while the die keeps that graphic.
    auto graphic = std::dynamic_pointer_cast<DiceGraphic>(die.graphic);
    if (!graphic) {
        graphic = std::make_shared<DiceGraphic>(die.basevalue);
        die.graphic = graphic;
    }
    return *graphic;
}

void DiceGraphic::create(std::int32_t v) {
    if (created) return;
    value = v;
    // Faces count from 1 and frames from 0, so a 6 is frame 5.
    DieFaceGraphic::create(v - 1);
    overlayimage.reset();
    burntext.reset();
}

void DiceGraphic::changevalue(std::int32_t v) {
    if (v < 1 || v > 6) {
        lumenkit::Debug::log("Error: Dice cannot have a value of " + std::to_string(v) +
                             ". Setting to 1.");
        v = 1;
    }
    value = v;
    dicegfx->set_frame(v - 1);
}

void DiceGraphic::place(const elements::Dice& die) {
    set_x(die.x + die.shakex - 2);
    set_y(die.y + die.shakey - 2);
    dicegfx->draw();
}

void DiceGraphic::draw(const elements::Dice& die) {
    if (!created) create(die.basevalue);
    // Locked is tested first, so a die both locked and blind shows as locked. Storing LOCKED (7),
    // which is no face value, makes the next draw after unlocking see a difference and set the
    // face again.
    if (die.locked) {
        dicegfx->set_frame(LOCKED);
        value = LOCKED;
    } else if (die.blind) {
        dicegfx->set_frame(BLIND);
    } else if (die.basevalue != value) {
        changevalue(die.basevalue);
    }
    place(die);
}

void DiceGraphic::drawframe(const elements::Dice& die, int frame) {
    if (!created) create(die.basevalue);
    value = frame;
    dicegfx->set_frame(frame);
    place(die);
}

void DiceGraphic::newoverlay(const std::string& prefix, int first, int count) {
    if (overlayimage) {
        overlayimage->remove();
        overlayimage->dispose();
    }
    // The overlay takes the face sprite's alignment, so the face must have been created. Its
    // images are numbered in a row: the flames run from 20000 to 20017.
    overlayimage = std::make_unique<LumenkitSprite>(dicegfx->halign, dicegfx->valign);
    for (int n = first; n < first + count; ++n)
        overlayimage->addimageframe(prefix + std::to_string(n));
    overlayimage->set_frame(0);
}

void DiceGraphic::loadoverlay(const std::string& kind) {
    if (kind == "fire" || kind == "alternate_fire") {
        newoverlay("ui/dice/burn/flame", 20000, 18);
        // The cost print of an earlier fire goes with it.
        if (burntext) burntext->dispose();
        burntext = std::make_unique<Print>();
    } else if (kind == "ice") {
        newoverlay("ui/dice/frozen/ice", 1000, 27);
    }
}

std::int32_t DiceGraphic::overlayframes() const {
    return overlayimage ? overlayimage->get_totalframes() : 0;
}

void DiceGraphic::drawoverlay(double x, double y, std::int32_t frame) {
    if (!overlayimage) return;
    overlayimage->x = x;
    overlayimage->y = y;
    overlayimage->set_frame(frame);
    overlayimage->draw();
}

void DiceGraphic::drawburncost(double x, double y, const std::string& label) {
    // Makes the print when needed, so a cost can be drawn without loading flames first.
    if (!burntext) burntext = std::make_unique<Print>();
    burntext->internalprint(x, y, label, lumenkit::Col::WHITE, 1.0, nullptr,
                            lumenkit::Text::CENTER);
    burntext->draw();
}

void DiceGraphic::removeoverlay() {
    // Both objects are kept, so the overlay can be drawn again without loading it.
    if (overlayimage) overlayimage->remove();
    if (burntext) burntext->remove();
}

void DiceGraphic::dispose() {
    DieFaceGraphic::dispose();
    if (!overlayimage) return;
    overlayimage->remove();
    overlayimage->dispose();
    if (burntext) burntext->dispose();
}

} // namespace displayobjects
