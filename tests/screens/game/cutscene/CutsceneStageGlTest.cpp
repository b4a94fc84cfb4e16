#include "CutsceneFixture.h"

#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/SpeechTail.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/state/StageSize.h"
#include "kit/display/Image.h"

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

namespace {

class CutsceneLightsGl : public CutsceneFixture {
protected:
    // One frame of the host and the stage, drawn and read back.
    kit::gpu::Bitmap litframe() {
        step();
        return drawnframe([] { View::drawstage(); });
    }
    static kit::gpu::Rect drawn(const char* figure, const char* state) {
        const auto& sprite = (*View::state().sprites[1]).at(figure)->sprites.at(state);
        return static_cast<displayobjects::LumenkitSprite&>(*sprite).image->bounds(nullptr);
    }
    static int red(std::uint32_t rgba) { return static_cast<int>(rgba >> 24); }
    // Ann standing at (annx, anny) in a picture of that colour says a line from a box at
    // (boxx, boxy) on a white stage dimmed to a quarter: the shot a second into it.
    kit::gpu::Bitmap annspeaks(int annx, int anny, int boxx, int boxy, std::uint32_t colour) {
        picture("backgrounds/cutscenes/placeholder_bg", 3840, 2160, 0xFFFFFFFF);
        picture("ui/panels/small_silence", 840, 500, 0x2060A0FF);
        picture("cast/ann", 300, 600, colour);
        View::reset();
        const std::string places = "ann.x = " + std::to_string(annx) +
                                   "; ann.y = " + std::to_string(anny) + ";\nactor(\"Ann\", " +
                                   std::to_string(boxx) + ", " + std::to_string(boxy) +
                                   ", Col.WHITE, CENTER, CENTER);\n";
        cutscenefile("ann.txt", "changebackground(\"menu_stage\", 0.25);\n"
                                "setdatapath(\"data/graphics/cast/\");\n"
                                "var ann = addsprite(\"ann\", 1, {idle: {sprites: [\"ann\"]},\n"
                                "    talking: {sprites: [\"ann\"]}});\n" +
                                    places +
                                    "ann.show(\"talking\");\n"
                                    "speak(\"Ann\", \"Hello there, how are you?\");\n"
                                    "ann.show(\"idle\");\n"
                                    "wait(10);\n");
        Cutscene::run("ann", dyn::Value());
        kit::gpu::Bitmap shot;
        for (int i = 0; i < 60; ++i) shot = litframe();
        return shot;
    }
    // One frame of the host and the stage, not read back.
    void stagedframe() {
        step();
        oneframe([] { View::drawstage(); });
    }
    static kit::gpu::Rect boxdrawn() {
        return Cutscene::state().textboxes.at(0)->actualtextbox->backing->image->bounds(nullptr);
    }
};

// The figure who talks stands pulled in from the stage's edge, in a spotlight on a stage
// brought up from its quarter light, its box open over its head whatever place the script
// gave the box: centred on the figure, a short tail above its top, never over it. Once the
// line is said the stage goes down to its quarter again.
TEST_F(CutsceneLightsGl, TheSpeakerIsLitAndStandsInFromTheEdgeUnderItsBox) {
    kit::gpu::Bitmap shot = annspeaks(3400, 1300, 1920, 1480, 0x101010FF);
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    ASSERT_EQ(reports(), 0) << errorlines().back();
    const kit::gpu::Rect ann = drawn("ann", "talking");
    const kit::gpu::Rect box = boxdrawn();
    EXPECT_LT(ann.x, 3400 - 300) << "pulled in toward the middle";
    EXPECT_LE(box.bottom(), ann.y) << "clear of the figure, above it";
    EXPECT_LT(ann.y - box.bottom(), 240) << "a short tail";
    EXPECT_NEAR(box.x + box.width / 2, ann.x + ann.width / 2, 2) << "over the figure";
    const int stage = red(logicalpixel(shot, 200, 200));
    EXPECT_GT(stage, 64 + 40) << "brought up from a quarter";
    // Between the box and her head, beside the tail, and on the stage left of her.
    const double litx = ann.x + ann.width / 2 + 120, lity = (box.bottom() + ann.y) / 2;
    const int beside = red(logicalpixel(shot, ann.x - 100, lity));
    EXPECT_GT(red(logicalpixel(shot, litx, lity)), beside + 15) << "the spotlight";
    Cutscene::state().textboxes[0]->dismiss();
    for (int i = 0; i < 90; ++i) shot = litframe();
    EXPECT_EQ((*View::state().sprites[1]).at("ann")->currentstate, "idle");
    EXPECT_NEAR(red(logicalpixel(shot, 200, 200)), 64, 4) << "down to a quarter between lines";
    EXPECT_NEAR(red(logicalpixel(shot, litx, lity)), 64, 4) << "spotlight out";
}

// The box points a tail from its edge to the top of its speaker's figure, in the panel's dark
// over the lit stage; once its line is said and the box has gone, so has the tail.
TEST_F(CutsceneLightsGl, TheSpeakersBoxPointsItsTailAtTheFigure) {
    kit::gpu::Bitmap shot = annspeaks(3200, 1500, 1000, 400, 0xFFFFFFFF);
    ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
    ASSERT_EQ(reports(), 0) << errorlines().back();
    const kit::gpu::Rect ann = drawn("ann", "talking");
    const kit::gpu::Rect box = boxdrawn();
    const auto tail = displayobjects::SpeechTail::place(box, {ann.x + ann.width / 2, ann.y});
    ASSERT_TRUE(tail) << "the figure stands clear of the box";
    // A fifth of the way from the box, on the tail and beside it.
    const double x = tail->base.x + (tail->tip.x - tail->base.x) * 0.2;
    const double y = tail->base.y + (tail->tip.y - tail->base.y) * 0.2;
    const int stage = red(logicalpixel(shot, x, y + 300));
    EXPECT_GT(stage, 64 + 40) << "the lit stage beside the tail";
    EXPECT_LT(red(logicalpixel(shot, x, y)), stage - 60) << "the tail";
    Cutscene::state().textboxes[0]->dismiss();
    for (int i = 0; i < 90; ++i) shot = litframe();
    EXPECT_NEAR(red(logicalpixel(shot, x, y)), 64, 4) << "the stage again, down to a quarter";
}

// A shipped figure's speech box aims its tail just short of the figure's drawn top, not at its
// frame's: the Warrior's helmet and a boss's crown sit well below the frames they stand in.
TEST_F(CutsceneLightsGl, TheTailStopsJustShortOfTheShippedFiguresDrawnTop) {
    struct Case {
        const char* speaker;
        const char* folder; // under the data folder
        const char* idle;   // and its pack, below the folder
        const char* pack;
        const char* place;
    };
    const std::vector<Case> cases = {
        {"Warrior", "graphics/cutscenes", "warrior/warrior_idle.json", "warrior/warrior.pck",
         "f.x = 1000; f.y = 1140; f.scale = 1.2;"},
        {"Scarecrow King", "animations", "scarecrow_king/data.json", "scarecrow_king/pack.pck",
         "f.x = 1620; f.y = 1100;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        disposeboxes();
        resetcutscenes();
        const std::string folder = std::string(c.folder) + "/" +
                                   std::string(c.idle).substr(0, std::string(c.idle).find('/'));
        std::filesystem::create_directories(folder_ / "data" / folder);
        for (const auto& file :
             std::filesystem::directory_iterator(std::string(ROLLMIRE_DATA) + "/" + folder))
            std::filesystem::copy_file(file.path(),
                                       folder_ / "data" / folder / file.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        picture("backgrounds/cutscenes/placeholder_bg", 3840, 2160, 0x000000FF);
        View::reset();
        const std::string state =
            std::string("{animation: \"") + c.idle + "\", pack: \"" + c.pack + "\"}";
        cutscenefile("figure.txt",
                     std::string("changebackground(\"menu_stage\", 0.25);\nsetdatapath(\"data/") +
                         c.folder + "/\");\nvar f = addsprite(\"" + c.speaker +
                         "\", 1, {idle: " + state + ", talking: " + state + "});\n" + c.place +
                         "\nactor(\"" + c.speaker +
                         "\", 3000, 300, Col.WHITE, CENTER, CENTER);\nf.show(\"talking\");\n"
                         "speak(\"" +
                         c.speaker +
                         "\", \"Hello there, how are you?\");\n"
                         "f.show(\"idle\");\nwait(10);\n");
        Cutscene::run("figure", dyn::Value());
        for (int i = 0; i < 60; ++i) stagedframe();
        ASSERT_EQ(reports(), 0) << errorlines().back();
        ASSERT_EQ(Cutscene::state().textboxes.size(), 1u);
        const auto aim = Cutscene::state().textboxes[0]->actualtextbox->pointat;
        ASSERT_TRUE(aim) << "the box points at its speaker";
        const auto tail = displayobjects::SpeechTail::place(boxdrawn(), *aim);
        ASSERT_TRUE(tail);
        // The line said and its box gone, the figure alone on the black stage.
        Cutscene::state().textboxes[0]->dismiss();
        for (int i = 0; i < 90; ++i) stagedframe();
        const kit::gpu::Bitmap shot = thirdshot();
        int top = shot.height;
        for (int y = 0; y < shot.height && top == shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if ((shot.pixel(x, y) >> 8 & 0xFFFFFF) > 0x080808) {
                    top = y;
                    break;
                }
        ASSERT_LT(top, shot.height) << "the figure is drawn";
        EXPECT_NEAR(tail->tip.y / 3, top, 20) << "within reach of the figure's top";
        EXPECT_LE(tail->tip.y / 3, top + 3) << "short of it, not into the figure";
    }
}

} // namespace
