#include <benchmark/benchmark.h>

#include "../support/Resident.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"

namespace {

constexpr int kAnimations = 20;
constexpr int kLayers = 30;

std::string transform(bool moving) {
    const std::string p = moving ? R"({"a": 1, "k": [{"t": 0, "s": [0, 0], "e": [400, 200],
        "o": {"x": [0.4], "y": [0]}, "i": {"x": [0.2], "y": [1]}}, {"t": 60}]})"
                                 : R"({"k": [40, 20]})";
    return R"("ks": {"a": {"k": [0, 0]}, "s": {"k": [100, 100]}, "r": {"k": 0}, "o": {"k": 100},
        "p": )" +
           p + "}";
}

// A concave star of 16 points, its inner points pulled in as the frame moves on when animated.
std::string star(double inner) {
    std::string v;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 ? inner : 100, a = i * 3.14159265 / 8;
        if (i) v += ',';
        v += '[' + std::to_string(100 + r * std::cos(a)) + "," +
             std::to_string(100 + r * std::sin(a)) + "]";
    }
    return R"({"v": [)" + v + "]}";
}

std::string mask(bool animated) {
    const std::string pt = animated ? R"({"a": 1, "k": [{"t": 0, "s": [)" + star(30) +
                                          R"(], "e": [)" + star(70) + R"(]}, {"t": 60}]})"
                                    : R"({"a": 0, "k": )" + star(40) + "}";
    return R"(, "hasMask": true, "masksProperties": [{"inv": false, "mode": "a", "pt": )" + pt +
           "}]";
}

std::string solid(int ind, const std::string& extra = "") {
    return R"({"ind": )" + std::to_string(ind) + R"(, "ty": 1, "nm": "l)" + std::to_string(ind) +
           R"(", "sc": "#40a0ff", "sw": 200, "sh": 120, "ip": 0, "op": 60, )" +
           transform(ind % 2 == 0) + extra + "}";
}

// 30 layers: every third masked (half of those animated), one nested precomposition of
// four solids, the rest solids that half move.
std::string document() {
    std::string layers, nested;
    // Separators are appended on their own: GCC 12 mistakes "lit" + temporary for an overlap.
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) nested += ',';
        nested += solid(i);
    }
    for (int i = 1; i < kLayers; ++i) {
        if (i > 1) layers += ',';
        layers += solid(i, i % 3 == 0 ? mask(i % 6 == 0) : "");
    }
    layers += R"(, {"ind": 30, "ty": 0, "nm": "nested", "refId": "comp", "ip": 0, "op": 60, )" +
              transform(true) + "}";
    return R"({"fr": 30, "ip": 0, "op": 60, "w": 800, "h": 600, "markers": [],
        "assets": [{"id": "comp", "layers": [)" +
           nested + R"(]}], "layers": [)" + layers + "]}";
}

struct Scene {
    kit::display::Stage stage{3840, 2160};
    std::vector<displayobjects::AnimatedAESprite::Ptr> sprites;

    Scene() {
        kit::log::Log::setCallback(kit::log::Log::LineCallback([](std::string_view) {}));
        Screen::state().stage = &stage;
        Game::state().deltatime = 1.0 / 60;
        const std::string doc = document();
        for (int i = 0; i < kAnimations; ++i) {
            auto manager = utils::AEAnimationManager::loadDocument("bench", doc);
            sprites.push_back(displayobjects::AnimatedAESprite::fromManager(manager, nullptr));
            sprites.back()->x = (i % 5) * 700;
            sprites.back()->y = (i / 5) * 500;
        }
    }
    ~Scene() {
        for (auto& s : sprites) {
            s->remove();
            s->dispose();
        }
        Screen::state().reset();
    }
    void frame() {
        for (auto& s : sprites) {
            s->update();
            s->draw();
        }
    }
};

// 20 animations advanced and drawn per frame on the recording back end: CPU time per frame,
// draw calls reported.
void BM_AnimationsFrame(benchmark::State& state) {
    Scene scene;
    kit::display::RecordingBackend recording;
    kit::display::Painter painter(recording);
    for (auto _ : state) {
        scene.frame();
        recording.reset();
        scene.stage.renderFrame(painter);
    }
    state.counters["drawcalls"] = static_cast<double>(recording.records().size());
    state.counters["layers"] = kAnimations * (kLayers + 4);
}
BENCHMARK(BM_AnimationsFrame)->Unit(benchmark::kMillisecond);

using benchsupport::residentkb;

// 10,000 frames: the resident memory after them against after the first 1,000.
void BM_AnimationsMemoryOver10000Frames(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        kit::display::RecordingBackend recording;
        kit::display::Painter painter(recording);
        long early = 0;
        for (int f = 0; f < 10000; ++f) {
            scene.frame();
            recording.reset();
            scene.stage.renderFrame(painter);
            if (f == 999) early = residentkb();
        }
        state.counters["growth_kb"] = static_cast<double>(residentkb() - early);
    }
}
BENCHMARK(BM_AnimationsMemoryOver10000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Building the 20 animations, warm-up seeks included.
void BM_AnimationsLoad(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        benchmark::DoNotOptimize(scene.sprites.data());
    }
}
BENCHMARK(BM_AnimationsLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// A document of n still solid layers.
std::string layered(int n) {
    std::string layers;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) layers += ',';
        layers += solid(2 * i + 1);
    }
    return R"({"fr": 30, "ip": 0, "op": 60, "w": 800, "h": 600, "markers": [], "assets": [],
        "layers": [)" +
           layers + "]}";
}

// Loading and building an animation of many layers, warm-up seeks included: the time per
// layer stays the same as the count grows (loading is linear in the document).
void BM_AnimationLoadByLayers(benchmark::State& state) {
    kit::log::Log::setCallback(kit::log::Log::LineCallback([](std::string_view) {}));
    const std::string doc = layered(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto manager = utils::AEAnimationManager::loadDocument("bench", doc);
        auto sprite = displayobjects::AnimatedAESprite::fromManager(manager, nullptr);
        benchmark::DoNotOptimize(sprite.get());
        sprite->dispose();
    }
    state.SetComplexityN(state.range(0));
    kit::log::Log::setCallback(nullptr);
}
BENCHMARK(BM_AnimationLoadByLayers)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The documents a busy screen of the shipped game moves at once, from the build's data
// folder (the working folder of a bench run): the finale's stage, the title's figures, both
// fighters and two cutscene figures; none when the data is not there.
std::vector<std::string> busyscreen() {
    const char* names[] = {"data/graphics/backgrounds/combat/finale/background.json",
                           "data/graphics/backgrounds/combat/finale/arc.json",
                           "data/graphics/backgrounds/combat/finale/zizarava_back.json",
                           "data/graphics/backgrounds/combat/finale/zizarava.json",
                           "data/graphics/backgrounds/combat/finale/scaffolding.json",
                           "data/graphics/backgrounds/combat/finale/lights.json",
                           "data/graphics/titlescreen/new/dice.json",
                           "data/graphics/titlescreen/new/ziza_rava.json",
                           "data/graphics/characters/warrior/data.json",
                           "data/animations/frog/data.json",
                           "data/graphics/cutscenes/warrior/warrior_talking.json",
                           "data/graphics/cutscenes/jester/jester_idle.json"};
    std::vector<std::string> out;
    for (const char* n : names) {
        std::FILE* f = std::fopen(n, "rb");
        if (!f) return {};
        std::string text;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            text.append(buffer, got);
        std::fclose(f);
        out.push_back(std::move(text));
    }
    return out;
}

// The busy screen's animations advanced and drawn each frame (their images left out: no
// atlas is loaded): CPU time per frame.
void BM_ShippedBusyScreenFrame(benchmark::State& state) {
    kit::log::Log::setCallback(kit::log::Log::LineCallback([](std::string_view) {}));
    const auto documents = busyscreen();
    if (documents.empty()) {
        state.SkipWithError("run from the build folder: its data/ holds the documents");
        return;
    }
    kit::display::Stage stage{3840, 2160};
    Screen::state().stage = &stage;
    Game::state().deltatime = 1.0 / 60;
    std::vector<displayobjects::AnimatedAESprite::Ptr> sprites;
    for (const auto& doc : documents)
        sprites.push_back(displayobjects::AnimatedAESprite::fromManager(
            utils::AEAnimationManager::loadDocument("bench", doc), nullptr));
    kit::display::RecordingBackend recording;
    kit::display::Painter painter(recording);
    for (auto _ : state) {
        for (auto& s : sprites) {
            s->update();
            s->draw();
        }
        recording.reset();
        stage.renderFrame(painter);
    }
    int layers = 0;
    for (auto& s : sprites) {
        layers += s->manager->layercount();
        s->remove();
        s->dispose();
    }
    state.counters["layers"] = layers;
    Screen::state().reset();
    kit::log::Log::setCallback(nullptr);
}
BENCHMARK(BM_ShippedBusyScreenFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
