/*
 * Times one frame of text lines, buttons and sprites, once for the widget calls alone and once
 * with the GL rendering and its draw calls. Both benchmarks go through onscreen(), which makes the
 * context, builds a WidgetScreen, runs three untimed frames and then the measuring body, or skips
 * when there is no GL. The screen registers its art in the shared Gfx state and gives everything
 * back in its destructor, so one may live at a time.
 */
#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Image.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"
#include "kit/gpu/Bitmap.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/Text.h"

namespace {

using namespace displayobjects;

// frame() sets these out in rows of 10, 10 and 40. Sprite rows start at y 0 to 360, text rows at
// 500 to 1660 and button rows at 1700 to 2060, so larger counts would run one block into the next.
constexpr int kPrints = 300, kButtons = 100, kSprites = 200;

// A screen of 300 cached text lines, 100 buttons and 200 sprites, all art cut from one atlas
// (the button looks are named images over its regions), on a headless GL context.
struct WidgetScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    std::shared_ptr<kit::display::TextureAtlas> atlas;
    std::vector<Print> prints = std::vector<Print>(kPrints);
    std::vector<Button> buttons = std::vector<Button>(kButtons);
    std::vector<std::unique_ptr<LumenkitSprite>> sprites;

    WidgetScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        // The shared Gfx state has to be set up before makeatlas() adds images to it, and the
        // atlas has to exist before the sprites take their frames from it.
        benchsupport::initscreen(stage.get(), painter, gl);
        makeatlas();
        for (int i = 0; i < kSprites; ++i) {
            auto s = std::make_unique<LumenkitSprite>(0, 0);
            s->addimageframefromatlas("tile" + std::to_string(i % 8), *atlas);
            sprites.push_back(std::move(s));
        }
    }
    void makeatlas() {
        kit::gpu::Bitmap page(256, 64, 0x808080FF);
        atlas =
            std::make_shared<kit::display::TextureAtlas>(kit::display::Texture::fromBitmap(page));
        // Eight 16 x 16 tiles fill the top row from x 0 to 128. The three looks, 64 x 16 each, lie
        // below them at y 16 from x 0 to 192, so no regions overlap and all fit the 256 x 64 page.
        for (int i = 0; i < 8; ++i)
            atlas->addRegion(
                {"tile" + std::to_string(i), {i * 16.0f, 0, 16, 16}, {}, false, {}, {}});
        const std::string base = Pal::getbuttontileset(0);
        const char* looks[] = {"_normal", "_hot", "_active"};
        auto& g = lumenkit::Gfx::state();
        for (int i = 0; i < 3; ++i) {
            atlas->addRegion(
                {"look" + std::to_string(i), {i * 64.0f, 16, 64, 16}, {}, false, {}, {}});
            // The looks are registered under the names of button tile set 0, base plus suffix, so
            // that they can be found by name like loaded images.
            auto rec = std::make_shared<lumenkit::LumenkitImage>(base + looks[i]);
            rec->contents =
                std::make_shared<kit::display::Image>(atlas->texture("look" + std::to_string(i)));
            rec->fetchsize();
            // The index is taken before the push, when the list's size is the place the image is
            // about to get: with 5 images present it is 5. Swapping the two lines would make it
            // one too high.
            g.imageindex[rec->name] = static_cast<int>(g.images.size());
            g.images.push_back(rec);
        }
    }
    // The widgets let go of their display objects while the stage and atlas, which are members,
    // still exist. The text cache is cleared here because resetscreenstate() does not do it.
    ~WidgetScreen() {
        for (auto& b : buttons) b.remove();
        for (auto& p : prints) p.dispose();
        for (auto& s : sprites) s->dispose();
        sprites.clear();
        LumenkitTextField::clearcache();
        benchsupport::resetscreenstate();
    }
    void frame() {
        // There is no fake clock here, so the time step is set by hand to keep every frame alike.
        lumenkit::Core::state().delta = 1.0 / 60;
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        for (int i = 0; i < kSprites; ++i) {
            auto& s = *sprites[static_cast<std::size_t>(i)];
            s.x = (i % 40) * 90;
            s.y = (i / 40) * 90;
            s.update();
            s.draw();
        }
        for (int i = 0; i < kPrints; ++i) {
            auto& p = prints[static_cast<std::size_t>(i)];
            p.internalprint((i % 10) * 380, 500 + (i / 10) * 40, "Line " + std::to_string(i % 30));
            p.draw();
        }
        for (int i = 0; i < kButtons; ++i) {
            Gui::moveto((i % 10) * 380, 1700 + (i / 10) * 40);
            buttons[static_cast<std::size_t>(i)].showanddraw("Go");
        }
        Screen::endrender();
        Gui::finish();
    }
};

// CPU time of one frame's widget calls (no rendering).
void BM_WidgetFrameCpu(benchmark::State& state) {
    benchsupport::onscreen<WidgetScreen>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, WidgetScreen& screen) {
            // The three warm-up frames have already run, so the loop times frames whose texts have
            // been shown before.
            for (auto _ : state) screen.frame();
            state.counters["displayobjects"] = screen.stage->numChildren();
            state.counters["cache_entries"] =
                static_cast<double>(LumenkitTextField::printcache().size());
        },
        3);
}
BENCHMARK(BM_WidgetFrameCpu)->Unit(benchmark::kMicrosecond);

// The same frame rendered: draw calls against the textures in use (one atlas, one font page).
void BM_WidgetFrameGl(benchmark::State& state) {
    benchsupport::onscreen<WidgetScreen>(
        state,
        [&](benchsupport::HeadlessGl& ctx, kit::display::Painter& painter, WidgetScreen& screen) {
            // The helper clears the renderer's counts between the widget calls and the render, so
            // the figure covers the last render alone.
            benchsupport::countdrawcalls(state, ctx, painter, screen);
        },
        3);
}
BENCHMARK(BM_WidgetFrameGl)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
