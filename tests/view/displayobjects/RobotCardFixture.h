#pragma once

#include "WidgetFixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "displayobjects/cards/EquipmentPanel.h"
#include "elements/equipment/Equipment.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "support/game/ScreenLayout.h"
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
    // From now on the shipped art and faces, and the card where the fight draws it (792 wide
    // at 1986, 546); its shots go under the build's test/shots/robot/.
    void shippedcard() {
        shots = useshippedart("test/shots/robot");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        ExtendedGui::init();
        card->width = 792;
        card->x = 1986;
        card->y = 546;
    }
    // One frame of the card's face at its place, its shot written to shots/name, and what a
    // player sees of it on a 1280 x 720 window.
    ScreenLayout shotcard(const std::string& name) {
        oneframe([&] { displayobjects::EquipmentPanel::of(*card).draw(*card, card->x, card->y); });
        const auto shot = thirdshot();
        std::string error;
        EXPECT_TRUE(shot.writePng((shots / name).string(), error)) << error;
        return ScreenLayout::of(*stage, 3840, 2160);
    }
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
    std::filesystem::path shots;
};
