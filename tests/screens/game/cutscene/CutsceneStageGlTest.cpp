#include "CutsceneFixture.h"

#include "game/cutscene/CutsceneFunctions.h"
#include "game/state/StageSize.h"

namespace {

using View = states::ViewCutscene;

class CutsceneStageGl : public CutsceneFixture {
protected:
    // The stage a second into the cutscene of that text, over a white stage dimmed to a
    // quarter; the speech boxes' panel is blue.
    kit::gpu::Bitmap shotof(const std::string& text) {
        picture("backgrounds/cutscenes/placeholder_bg", 3840, 2160, 0xFFFFFFFF);
        picture("ui/panels/small_silence", 840, 500, 0x2060A0FF);
        View::reset();
        cutscenefile("stage.txt", "changebackground(\"menu_stage\", 0.25);\n" + text);
        Cutscene::run("stage", dyn::Value());
        kit::gpu::Bitmap shot;
        for (int i = 0; i < 60; ++i) {
            clock.advanceFrames(1);
            Game::state().deltatime = 1.0 / 60;
            kit::tween::Tweens::shared().update();
            shot = drawnframe([] { View::drawstage(); });
        }
        return shot;
    }
    static int green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
};

// A speaker's box over a white stage dimmed to a quarter, as the player sees it.
TEST_F(CutsceneStageGl, ASpeakersBoxShowsOverAStageDimmedToAQuarter) {
    const auto shot = shotof("actor(\"Ann\", 1920, 1080, Col.WHITE, CENTER, CENTER);\n"
                             "speak(\"Ann\", \"Hello there, how are you?\");\n");
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    const std::uint32_t corner = logicalpixel(shot, 200, 200);
    EXPECT_NEAR(static_cast<int>(corner >> 24), 64, 4) << "white at a quarter";
    EXPECT_NEAR(green(corner), 64, 4);
    EXPECT_NEAR(green(logicalpixel(shot, 1920, 1080)), 0xA0, 24) << "the box's panel";
}

// A speaker no actor() named speaks where the speakers do, low in the middle; the corner
// it once took keeps the stage.
TEST_F(CutsceneStageGl, AStrangersBoxShowsWhereSpeakersDo) {
    const auto shot = shotof("speak(\"Stranger\", \"Hello there, how are you?\");\n");
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    EXPECT_NEAR(green(logicalpixel(shot, 60, 60)), 64, 4) << "the stage, not a box";
    const int y = static_cast<int>(StageSize::current().heightmid) + 400;
    EXPECT_NEAR(green(logicalpixel(shot, 1920, y)), 0xA0, 24) << "the box's panel";
}

} // namespace
