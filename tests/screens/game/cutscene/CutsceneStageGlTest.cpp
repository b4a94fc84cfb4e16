#include "CutsceneFixture.h"

#include "game/cutscene/CutsceneFunctions.h"

namespace {

using View = states::ViewCutscene;

class CutsceneStageGl : public CutsceneFixture {};

// A speaker's box over a white stage dimmed to a quarter, as the player sees it.
TEST_F(CutsceneStageGl, ASpeakersBoxShowsOverAStageDimmedToAQuarter) {
    picture("backgrounds/cutscenes/placeholder_bg", 3840, 2160, 0xFFFFFFFF);
    picture("ui/panels/small_silence", 840, 500, 0x2060A0FF);
    View::reset();
    cutscenefile("stage.txt", "changebackground(\"menu_stage\", 0.25);\n"
                              "actor(\"Ann\", 1920, 1080, Col.WHITE, CENTER, CENTER);\n"
                              "speak(\"Ann\", \"Hello there, how are you?\");\n");
    Cutscene::run("stage", dyn::Value());
    kit::gpu::Bitmap shot;
    for (int i = 0; i < 60; ++i) {
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        shot = drawnframe([] { View::drawstage(); });
    }
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    const std::uint32_t corner = logicalpixel(shot, 200, 200);
    EXPECT_NEAR(static_cast<int>(corner >> 24), 64, 4) << "white at a quarter";
    EXPECT_NEAR(static_cast<int>((corner >> 8) & 0xFF), 64, 4);
    const std::uint32_t middle = logicalpixel(shot, 1920, 1080);
    EXPECT_NEAR(static_cast<int>((middle >> 8) & 0xFF), 0xA0, 24) << "the box's panel";
}

} // namespace
