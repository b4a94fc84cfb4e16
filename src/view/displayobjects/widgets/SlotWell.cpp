#include "displayobjects/widgets/SlotWell.h"

#include "displayobjects/widgets/FillRect.h"
#include "game/art/Art.h"

namespace displayobjects {

void SlotWell::show(const std::string& id, double x, double y, double width, double height) {
    // Both see-through: the board's own stripes stay faintly in the well.
    Art::getfillrect(id + "rim").show(x, y, width, height, RIMCOLOUR, 0.6);
    Art::getfillrect(id + "well")
        .show(x + RIM, y + RIM, width - 2 * RIM, height - 2 * RIM, WELLCOLOUR, 0.7);
}

void SlotWell::remove(const std::string& id) {
    Art::getfillrect(id + "rim").remove();
    Art::getfillrect(id + "well").remove();
}

} // namespace displayobjects
