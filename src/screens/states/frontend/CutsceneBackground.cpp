/*
 * Forwards each call to whichever pieces are set: when both are present the scenery takes
 * precedence in updating and drawing, while removal and disposal reach the sprite too.
 */
#include "states/frontend/CutsceneBackground.h"

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/ISprite.h"
#include "elements/display/ExtendedTextureAtlas.h"

namespace states {

void CutsceneBackground::update() const {
    if (animated) {
        animated->update();
    } else if (sprite) {
        sprite->update();
    }
}

void CutsceneBackground::draw() const {
    if (animated) {
        // Bottom before top, so that the top layer covers the bottom one.
        animated->drawBottom();
        animated->drawTop();
    } else if (sprite) {
        sprite->draw();
    }
}

void CutsceneBackground::remove() const {
    if (sprite) sprite->remove();
    if (animated) animated->remove();
}

void CutsceneBackground::dispose() const {
    if (sprite) sprite->dispose();
    if (texture) texture->dispose();
    if (animated) animated->remove();
}

} // namespace states
