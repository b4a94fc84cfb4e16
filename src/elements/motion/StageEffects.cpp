/*
 * Passes requests for stage effects on to handlers kept in one shared object, which hooks() builds
 * on its first call. shake, flash and hoptext test their handler first, because calling an empty
 * std::function throws.
 */
#include "elements/motion/StageEffects.h"

#include <utility>

namespace elements {

StageEffects& StageEffects::hooks() {
    static StageEffects installed;
    return installed;
}

void StageEffects::shake() {
    if (hooks().onshake) hooks().onshake();
}

void StageEffects::flash() {
    if (hooks().onflash) hooks().onflash();
}

void StageEffects::hoptext(double x, double y, const std::string& text, int colour) {
    if (hooks().onhoptext) hooks().onhoptext(x, y, text, colour);
}

void StageEffects::fadethen(std::function<void()> step) {
    if (hooks().onfadethen)
        hooks().onfadethen(std::move(step));
    else
        step();
}

} // namespace elements
