/*
 * Shows or removes the pooled plate named by the id plus "well", so both calls need the same id.
 */
#include "displayobjects/widgets/SlotWell.h"

#include "displayobjects/widgets/BackingPlate.h"
#include "game/art/Art.h"

namespace displayobjects {

void SlotWell::show(const std::string& id, double x, double y, double width, double height) {
    Art::getplate(id + "well").show(x, y, width, height);
}

void SlotWell::remove(const std::string& id) { Art::getplate(id + "well").remove(); }

} // namespace displayobjects
