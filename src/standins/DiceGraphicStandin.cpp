/*
 * Keeps a die's status overlay and burning-cost label: of() finds or makes the graphic,
 * loadoverlay() picks the kind and its length, and drawoverlay() shows the frame its caller
 * chooses, since nothing here advances it.
 */
#include "standins/DiceGraphicStandin.h"

#include <string>

#include "displayobjects/Print.h"
#include "elements/dice/Dice.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "standins/DieFaceDrawing.h"

DiceGraphicStandin& DiceGraphicStandin::of(elements::Dice& die) {
    // A graphic of another type counts as missing too and is replaced.
    auto graphic = std::dynamic_pointer_cast<DiceGraphicStandin>(die.graphic);
    if (!graphic) {
        graphic = std::make_shared<DiceGraphicStandin>();
        die.graphic = graphic;
    }
    return *graphic;
}

void DiceGraphicStandin::loadoverlay(const std::string& kind) {
    const bool fire = kind == "fire" || kind == "alternate_fire";
    if (!fire && kind != "ice") return;
    // Must come after the kind check, so an unknown kind changes nothing, and before burntext is
    // replaced, so the old label is removed first.
    removeoverlay();
    overlaykind = kind;
    overlayframes = fire ? 18 : 27;
    overlayframe = 0;
    // Each fire overlay brings a fresh cost label.
    if (fire) burntext = std::make_shared<displayobjects::Print>();
}

void DiceGraphicStandin::drawoverlay(double x, double y, std::int32_t frame) {
    overlayshown = true;
    overlayframe = frame;
    constexpr double size = 120;
    const double z = DieFaceDrawing::zoom();
    lumenkit::Gfx::fillbox(x * z, y * z, size * z, size * z, lumenkit::Col::ORANGE, 0.8);
}

void DiceGraphicStandin::drawburncost(double x, double y, std::int32_t cost) {
    if (!burntext) burntext = std::make_shared<displayobjects::Print>();
    burntext->internalprint(x, y, MyLocale::translate("Cost [heart]") + std::to_string(cost),
                            lumenkit::Col::WHITE, 1.0, nullptr, lumenkit::Text::CENTER);
    burntext->draw();
}

void DiceGraphicStandin::removeoverlay() {
    // Kind and length stay: after a fire overlay totalframes() still gives 18.
    overlayshown = false;
    if (burntext) burntext->remove();
}
