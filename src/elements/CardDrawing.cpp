#include <array>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "game/EquipmentStandin.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"

namespace elements {

namespace {

using lumenkit::Col;
using lumenkit::Gfx;

constexpr double slotsize = 240;

double zoom() { return EquipmentStandin::state().drawscale; }

// Pip centres of each face on a unit square.
const std::array<std::vector<std::pair<double, double>>, 6> pips{{
    {{0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
}};

} // namespace

std::int32_t Equipment::colourof(std::int32_t index) {
    static constexpr std::array<std::int32_t, 12> colours{
        Col::GRAY, Col::BLUE,  Col::RED, Col::GREEN,  Col::YELLOW, 0x7D3C98,
        0x2FA8A8,  Col::WHITE, 0x7FE8E8, Col::ORANGE, Col::BLACK,  Col::PINK};
    return index >= 0 && index < 12 ? colours[index] : Col::GRAY;
}

void Equipment::draw() {
    const double z = zoom();
    if (show) {
        const double left = (x + shakex) * z, top = (y + shakey) * z;
        if (blackedout) {
            Gfx::fillbox(left, top, width * z, height * z, Col::BLACK, equipalpha);
        } else {
            Gfx::fillbox(left, top, width * z, height * z, colourof(equipmentcol), equipalpha);
            for (std::size_t i = 0; i < slotpositions.size(); ++i) {
                const double sx =
                    slotpositions[i]->x + (i < slotshake.size() ? slotshake[i]->x : 0);
                const double sy =
                    slotpositions[i]->y + (i < slotshake.size() ? slotshake[i]->y : 0);
                Gfx::drawbox(left + sx * z, top + sy * z, slotsize * z, slotsize * z, Col::WHITE,
                             equipalpha);
            }
        }
    }
    for (const auto& copy : tempreuseableequipment) copy->draw();
}

void Dice::draw() const {
    if (!(dicealpha > 0)) return;
    const double z = zoom();
    const double s = 240 * z;
    const double left = (x + shakex) * z, top = (y + shakey) * z;
    if (flash > 0) {
        Gfx::fillbox(left, top, s, s, Col::WHITE, dicealpha);
        return;
    }
    Gfx::fillbox(left, top, s, s, dicecol, dicealpha);
    if (blind || basevalue < 1 || basevalue > 6) return;
    for (auto [px, py] : pips[basevalue - 1])
        Gfx::fillcircle(left + px * s, top + py * s, 0.09 * s, Col::BLACK, dicealpha);
}

} // namespace elements
