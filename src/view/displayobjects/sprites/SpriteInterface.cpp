/*
 * Builds the memberless class that stands for ISprite once, on first use, and declares other
 * classes as implementers of it.
 */
#include "displayobjects/sprites/SpriteInterface.h"

#include "displayobjects/sprites/ISprite.h"
#include "dyn/Interfaces.h"

namespace displayobjects {

const dyn::Class& SpriteInterface::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<ISprite>("displayobjects.ISprite").build();
    return cls;
}

void SpriteInterface::implementedby(const dyn::Class& cls) {
    dyn::Interfaces::declare(cls, reflection());
}

} // namespace displayobjects
