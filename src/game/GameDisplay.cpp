/*
 * Makes a stretchable backing panel that the caller owns, using a default image when the name is
 * empty.
 */
#include "game/Game.h"

#include "displayobjects/LumenkitSprite.h"

std::unique_ptr<displayobjects::LumenkitSprite>
Game::createbackingpanel(const std::string& imagename) {
    auto panel = std::make_unique<displayobjects::LumenkitSprite>(
        -1, -1, imagename.empty() ? "ui/panels/small_silence" : imagename);
    panel->scale9grid(116, 171, 604, 319);
    return panel;
}
