#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "kit/display/Stage.h"
#include "kit/gpu/Bitmap.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

#include "kit/gpu/GlTest.h"
#include "support/kit/TempFolder.h"

// A small logical screen drawn for real on the GL backend (llvmpipe when headless), with
// pictures written to a scratch data folder and the debug log captured.
class GfxFixture : public GlTest {
protected:
    static constexpr int W = kWidth;
    static constexpr int H = kHeight;

    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::create_directories(folder_ / "data" / "graphics");
        kit::sys::BaseFolder::setFolder(folder_.string() + "/");
        lumenkit::Data::state().reset();
        lumenkit::Data::initassets();
        lumenkit::Gfx::state().reset();
        lumenkit::Debug::state().reset();
        lumenkit::Debug::init();
        stage_ =
            std::make_shared<kit::display::Stage>(static_cast<float>(W), static_cast<float>(H));
        lumenkit::Gfx::state().nativewidth = W;
        lumenkit::Gfx::state().nativeheight = H;
        lumenkit::Gfx::init(stage_.get(), painter_.get(), backend_.get());
        lumenkit::Gfx::resizescreen(W, H);
        lumenkit::Gfx::endframe();
        // Frames in tests keep their pixels; each test starts from a transparent screen.
        lumenkit::Gfx::state().clearcolor = 1;
        lumenkit::Gfx::startframe();
        lumenkit::Gfx::clearscreen(1);
    }
    void TearDown() override {
        lumenkit::Gfx::endframe();
        lumenkit::Gfx::state().reset();
        lumenkit::Debug::state().reset();
        stage_.reset();
        kit::sys::BaseFolder::reset();
        lumenkit::Data::state().reset();
    }

    // The debug log's messages so far, one a line.
    static std::string log() {
        std::string out;
        for (const auto& m : lumenkit::Debug::state().history) out += m + "\n";
        return out;
    }

    // A picture file of one colour.
    void writepicture(const std::string& name, int w, int h, std::uint32_t rgba) {
        kit::gpu::Bitmap b(w, h, rgba);
        std::string error;
        ASSERT_TRUE(b.writePng((folder_ / "data" / "graphics" / (name + ".png")).string(), error))
            << error;
        lumenkit::Data::initassets();
    }
    void writebitmap(const std::string& name, const kit::gpu::Bitmap& b) {
        std::string error;
        ASSERT_TRUE(b.writePng((folder_ / "data" / "graphics" / (name + ".png")).string(), error))
            << error;
        lumenkit::Data::initassets();
    }
    void writefile(const std::string& id, const std::string& text) {
        std::filesystem::create_directories((folder_ / id).parent_path());
        FILE* f = std::fopen((folder_ / id).string().c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        lumenkit::Data::initassets();
    }

    // Pixels of a render texture (the screen by default) as they are now, 0xRRGGBBAA,
    // premultiplied.
    kit::gpu::Bitmap pixels(lumenkit::starlingmods::LumenkitRenderTexture* target = nullptr) {
        auto& g = lumenkit::Gfx::state();
        if (!target) target = g.backbuffer.get();
        lumenkit::Gfx::endframe();
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend_->readPixels(target->texture().get(), out));
        lumenkit::Gfx::startframe();
        return out;
    }
    std::uint32_t at(int x, int y) { return pixels().pixel(x, y); }

    // What one pixel should read (RGBA).
    struct Probe {
        int x, y;
        std::uint32_t rgba;
    };
    static void expectpixels(const kit::gpu::Bitmap& b, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(b.pixel(p.x, p.y), p.rgba) << "at " << p.x << ", " << p.y;
    }

    std::shared_ptr<kit::display::Stage> stage_;
    testsupport::TempFolder folder_{"lumenkit-gfx"};
};
