#include <array>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "standins/DiceGraphicStandin.h"
#include "standins/DieFaceDrawing.h"

namespace elements {

std::int32_t Equipment::colourof(std::int32_t index) {
    using lumenkit::Col;
    static constexpr std::array<std::int32_t, 12> colours{
        Col::GRAY, Col::BLUE,  Col::RED, Col::GREEN,  Col::YELLOW, 0x7D3C98,
        0x2FA8A8,  Col::WHITE, 0x7FE8E8, Col::ORANGE, Col::BLACK,  Col::PINK};
    return index >= 0 && index < 12 ? colours[index] : Col::GRAY;
}

void Dice::draw() {
    if (!Screen::state().enabledisplay_dice || !(dicealpha > 0)) return;
    const double z = DieFaceDrawing::zoom();
    const double s = 240 * z;
    const double left = x + shakex, top = y + shakey;
    if (flash > 0) {
        lumenkit::Gfx::fillbox(left * z, top * z, s, s, lumenkit::Col::WHITE, dicealpha);
        return;
    }
    // A locked die shows its lock face, a blind one a blank face.
    DieFaceDrawing::draw(left * z, top * z, s, locked || blind ? 0 : basevalue,
                         locked ? lumenkit::Col::GRAY : dicecol, dicealpha);
    if (showoverlayimage && overlayimage_animate > 0)
        DiceGraphicStandin::of(*this).drawoverlay(left + overlayimage_xoff, top + overlayimage_yoff,
                                                  overlayimage_frame);
    if (burn)
        DiceGraphicStandin::of(*this).drawburncost(left + 120, top + 228,
                                                   Rules::state().burningdicecost);
}

} // namespace elements
