#pragma once

#include "support/game/GameFixture.h"

#include "game/art/Art.h"
#include "game/ui/Screen.h"
#include "kit/display/Stage.h"

// The game fixture with a logical screen of its own and the art service emptied around each
// test, for animations and scenery drawn without GL.
class AnimationFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Screen::state().stage = &stage;
        Art::state().reset();
    }
    kit::display::Stage stage{3840, 2160};
};
