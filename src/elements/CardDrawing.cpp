/*
 * Picks equipment colours by index and paints a die at its shaken position, scaled from game units
 * to screen units by the zoom.
 */
#include <array>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "game/DieFaceDrawing.h"
#include "game/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"

namespace elements {

std::int32_t Equipment::colourof(std::int32_t index) {
    using lumenkit::Col;
    static constexpr std::array<std::int32_t, 12> colours{
        Col::GRAY, Col::BLUE,  Col::RED, Col::GREEN,  Col::YELLOW, 0x7D3C98,
        0x2FA8A8,  Col::WHITE, 0x7FE8E8, Col::ORANGE, Col::BLACK,  Col::PINK};
    // Index 2 gives RED, while -1 or 12 falls back to GRAY. The bound must stay equal to the
    // array's size.
    return index >= 0 && index < 12 ? colours[index] : Col::GRAY;
}

void Dice::draw() const {
    if (!Screen::state().enabledisplay_dice || !(dicealpha > 0)) return;
    const double z = DieFaceDrawing::zoom();
    const double s = 240 * z;
    const double left = (x + shakex) * z, top = (y + shakey) * z;
    // A flashing die is a plain white square, so the face and its lock or blind state are skipped.
    if (flash > 0) {
        lumenkit::Gfx::fillbox(left, top, s, s, lumenkit::Col::WHITE, dicealpha);
        return;
    }
    // A locked die shows its lock face, a blind one a blank face.
    DieFaceDrawing::draw(left, top, s, locked || blind ? 0 : basevalue,
                         locked ? lumenkit::Col::GRAY : dicecol, dicealpha);
}

} // namespace elements
