#include "support/game/ShippedScreenFixture.h"

#include <string>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/RunEpisode.h"
#include "game/state/Game.h"
#include "states/dungeon/TerribleCurse.h"
#include "support/game/ScreenLayout.h"

namespace {

using states::TerribleCurse;

// The Inventor's scrap screen drawn from the shipped art on Mesa, in the shipped language's
// faces, its shots under the build's test/shots/scrap/.
class TerribleCurseGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/scrap");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Inventor" && !c->episodes.empty())
                RunEpisode::state().activeepisode = c->episodes.front();
        ASSERT_TRUE(RunEpisode::state().activeepisode);
        player = elements::Fighter::make("Inventor", false,
                                         RunEpisode::state().activeepisode->fightertemplate);
        if (!player->isplayer) player->createplayer(nullptr);
        Game::set_player(player);
        for (const char* n : {"Rusty Sword", "Iron Shield", "Dagger"})
            player->equipment.push_back(elements::Equipment::make(n));
        TerribleCurse::screeninit();
    }
    void TearDown() override {
        TerribleCurse::decompose();
        ShippedScreenFixture::TearDown();
    }
};

// The header over the cards a player picks from reads 12 pixels or more at 1280 x 720 (it
// was drawn in the small face, 9 pixels of type).
TEST_F(TerribleCurseGlTest, TheHeaderReadsAtTheLeastSize) {
    shotafterframes(
        30, [] { TerribleCurse::render(); }, "scrap_header.png");
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    bool header = false;
    for (const auto& b : layout.texts())
        header = header || b.what.find("destroy for parts") != std::string::npos;
    EXPECT_TRUE(header) << "the header is drawn";
    EXPECT_EQ(layout.smalltexts(12.5), "");
}

} // namespace
