#pragma once

#include "WidgetFixture.h"

#include <memory>

#include "elements/equipment/Equipment.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "states/fight/Combat.h"

// A robot card of 800 x 1080 in colour 1 over fresh rules, art and fight screen, with the
// yellow jackpot panel as a one-colour picture of its shipped size.
class RobotCardFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        Rules::reset();
        picture("ui/panels/small_yellow", 836, 661, 0xE0E020FF);
        card->width = 800;
        card->height = 1080;
        card->equipmentcol = 1;
    }
    void TearDown() override {
        if (card) card->equipmentpanel.reset();
        WidgetFixture::TearDown();
    }
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
};
