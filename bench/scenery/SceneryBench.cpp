/*
 * Times the drawing and loading of layered animated backgrounds. Most of the input is made here:
 * small helpers paste JSON text together into a scenery document, which AEAnimationManager loads
 * and AnimatedAESprite plays with a one-region atlas. frames() is the shared loop that advances,
 * draws and renders on a recording back end, and it also serves the benchmark that uses the
 * shipped data. Setup lends its stage to the global screen state, so it must be declared before
 * the sprites and outlive them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/display/Texture.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"

namespace {

constexpr int kLayers = 30;

// A value that does not change, in the document's form. The argument is pasted in as raw JSON, so
// it must already be valid, such as "[0,0]".
std::string still(const std::string& v) { return R"({"a": 0, "k": )" + v + "}"; }

// A value with two keyframes: the first, at time 0, holds the start, the end and the easing
// handles, and the second holds only the time at which the move ends. moving("[0,0]", "[100,300]",
// 60) goes from one point to the other over 60 frames.
std::string moving(const std::string& from, const std::string& to, int frames) {
    return R"({"a": 1, "k": [{"t": 0, "s": )" + from + R"(, "e": )" + to +
           R"(, "o": {"x": [0.4], "y": [0]}, "i": {"x": [0.2], "y": [1]}}, {"t": )" +
           std::to_string(frames) + "}]}";
}

// Four corners a 200 x 200 image bends between, the top edge swinging as frames pass.
std::string warp(int frames) {
    // The two arrays run in parallel. The points go round the image from the top left: each
    // 200-long edge has its corners and two points between them, at 66 and 133, which makes 12 in
    // all.
    const char* ids[] = {"0001", "0002", "0003", "0004", "0005", "0006",
                         "0007", "0008", "0009", "0010", "0011", "0012"};
    const char* values[] = {"[0,0]",    "[66,0]",    "[133,0]",   "[200,0]",
                            "[200,66]", "[200,133]", "[200,200]", "[133,200]",
                            "[66,200]", "[0,200]",   "[0,133]",   "[0,66]"};
    std::string ef;
    for (int i = 0; i < 12; ++i) {
        // Only the second point moves, from (66,0) down to (66,60); it lies on the top edge, so
        // that edge bends and the other three stay straight.
        const std::string v = i == 1 ? moving("[66,0]", "[66,60]", frames) : still(values[i]);
        ef += std::string(i ? "," : "") + R"({"mn": "ADBE BEZMESH-)" + ids[i] + R"(", "v": )" + v +
              "}";
    }
    // The text begins with a comma because scenery() appends it after the last property of a
    // layer.
    return R"(, "ef": [{"en": 1, "mn": "ADBE BEZMESH", "ef": [)" + ef + "]}]";
}

// 30 image layers of one 200 x 200 region, ten of them warped, all moving.
std::string scenery(int frames) {
    // Layer i moves from the origin to (i * 100, 300), so the last one ends at x = 3000, still
    // within the width of 3840. Every layer with an index divisible by 3 gets the warp: 3, 6 and
    // so on up to 30, which is ten.
    std::string layers;
    const std::string f = std::to_string(frames);
    for (int i = 1; i <= kLayers; ++i) {
        std::string to = "[";
        to += std::to_string(i * 100);
        to += ",300]";
        layers += std::string(i > 1 ? "," : "") + R"({"ind": )" + std::to_string(i) +
                  R"(, "ty": 2, "nm": "l)" + std::to_string(i) +
                  R"(", "refId": "img", "ip": 0, "op": )" + f +
                  R"(, "ks": {"a": {"k": [0, 0]}, "s": {"k": [100, 100]}, "r": {"k": 0},
                  "o": {"k": 100}, "p": )" +
                  moving("[0,0]", to, frames) + "}" + (i % 3 == 0 ? warp(frames) : "") + "}";
    }
    // All layers refer to the one asset by its id "img". At 30 frames a second, 60 frames last two
    // seconds and 600 last twenty.
    return R"({"fr": 30, "ip": 0, "op": )" + f + R"(, "w": 3840, "h": 2160, "markers": [],
        "assets": [{"id": "img", "p": "piece.png", "w": 200, "h": 200}], "layers": [)" +
           layers + "]}";
}

std::shared_ptr<elements::ExtendedTextureAtlas> atlas() {
    // A placeholder texture is enough, since nothing is shown. The region is named after the
    // asset's file, piece.png, without its ending, and has the asset's size of 200 x 200.
    auto a = std::make_shared<elements::ExtendedTextureAtlas>(
        kit::display::Texture::placeholder(256, 256));
    a->addRegion({"piece", {0, 0, 200, 200}, {}, false, {}, {}});
    return a;
}

// Puts the stage and a fixed time step into the shared state. The step of 1/60 second is half a
// frame of the generated documents, which run at 30.
struct Setup {
    kit::display::Stage stage{3840, 2160};
    Setup() {
        kit::log::Log::setCallback(kit::log::Log::LineCallback([](std::string_view) {}));
        // A plain pointer to a member, so this object must stay where it is while the screen state
        // refers to it.
        Screen::state().stage = &stage;
        Game::state().deltatime = 1.0 / 60;
        lumenkit::Core::set_delta(1.0 / 60);
    }
    // Runs before the stage member is destroyed, so the screen state does not keep a pointer to a
    // stage that is gone.
    ~Setup() { Screen::state().reset(); }
};

// One frame of a drawn layer set: advanced, drawn, rendered on the recording back end.
template <class Update, class Draw>
void frames(benchmark::State& state, Setup& setup, Update update, Draw draw) {
    // One back end and painter serve all iterations; the update and draw steps are passed in
    // because the two callers draw different objects.
    kit::display::RecordingBackend recording;
    kit::display::Painter painter(recording);
    for (auto _ : state) {
        update();
        draw();
        // Drops the previous frame's records just before rendering, so the counter after the loop
        // gives the draw calls of one frame, not of the whole run.
        recording.reset();
        setup.stage.renderFrame(painter);
    }
    state.counters["drawcalls"] = static_cast<double>(recording.records().size());
}

// The 30-layer scenery, ten layers warped. Target: under 1 ms CPU a frame.
void BM_WarpedSceneryFrame(benchmark::State& state) {
    Setup setup;
    // Loaded once, outside the timed loop; BM_LongSceneryLoad measures the loading.
    auto sprite = displayobjects::AnimatedAESprite::fromManager(
        utils::AEAnimationManager::loadDocument("bench", scenery(60)), atlas());
    frames(
        state, setup, [&] { sprite->update(); }, [&] { sprite->draw(); });
    // Taken off and disposed of while setup still holds the stage.
    sprite->remove();
    sprite->dispose();
}
BENCHMARK(BM_WarpedSceneryFrame)->Unit(benchmark::kMicrosecond);

// The fight finale of the shipped data with its two capes. Target: under 1 ms CPU a frame.
void BM_FightFinaleFrame(benchmark::State& state) {
    Setup setup;
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(ROLLMIRE_BUILD_ROOT));
    lumenkit::Data::initassets();
    displayobjects::AnimatedBackground finale;
    finale.load(elements::FloorStyle::FINALE, elements::DungeonPlace::COMBAT);
    // Without the built data there would be little to draw and the time would look good, so any
    // other number of backgrounds is reported as an error.
    if (finale.backgrounds.size() != 12) {
        state.SkipWithError("the fight finale is not in the built data");
        return;
    }
    frames(
        state, setup, [&] { finale.update(); }, [&] { finale.drawBottom(); });
    finale.remove();
    finale.dispose();
}
BENCHMARK(BM_FightFinaleFrame)->Unit(benchmark::kMicrosecond);

// Loading a 600-frame, 30-layer scenery, warm-up seeks included. Target: under 150 ms.
void BM_LongSceneryLoad(benchmark::State& state) {
    Setup setup;
    // The text is built once outside the loop. Parsing it, making the atlas and the sprite, and
    // disposing of them are all timed.
    const std::string doc = scenery(600);
    for (auto _ : state) {
        auto sprite = displayobjects::AnimatedAESprite::fromManager(
            utils::AEAnimationManager::loadDocument("bench", doc), atlas());
        benchmark::DoNotOptimize(sprite.get());
        sprite->dispose();
    }
}
// A load is slow next to a frame, so the number of iterations is fixed at five instead of being
// left to the library.
BENCHMARK(BM_LongSceneryLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
