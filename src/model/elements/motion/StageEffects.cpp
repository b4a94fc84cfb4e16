#include "elements/motion/StageEffects.h"

#include <utility>

namespace elements {

StageEffects& StageEffects::current() {
    static StageEffects installed;
    return installed;
}

void StageEffects::shake() {
    if (current().onshake) current().onshake();
}

void StageEffects::flash() {
    if (current().onflash) current().onflash();
}

void StageEffects::hoptext(double x, double y, const std::string& text, int colour) {
    if (current().onhoptext) current().onhoptext(x, y, text, colour);
}

void StageEffects::fadethen(std::function<void()> step) {
    if (current().onfadethen)
        current().onfadethen(std::move(step));
    else
        step();
}

} // namespace elements
