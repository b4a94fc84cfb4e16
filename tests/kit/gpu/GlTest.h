/*
 * Gives GPU tests a hidden window, a GL backend and a painter, built once per suite and put back
 * to a known state before each test. Tests draw through these, read pixels back into a Bitmap and
 * compare colours with rgba() and near(). If any part of the setup fails, its error is kept and
 * each test of the suite fails with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/gpu/Bitmap.h"

// A small headless window with the GL backend and a current painter, shared by the
// tests of one suite. GPU objects made in a test must die before the suite ends.
class GlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    // Each step needs the one before it. A failure is only recorded here; painter_ then stays
    // null, which is what SetUp() looks for.
    static void SetUpTestSuite() {
        std::string error;
        kit::app::WindowConfig config{
            .width = kWidth, .height = kHeight, .vsync = false, .headless = true};
        window_ = kit::app::Window::create(config, error);
        if (!window_) {
            setupError_ = error;
            return;
        }
        backend_ = kit::display::GlBackend::create(window_->drawableWidth(),
                                                   window_->drawableHeight(), error);
        if (!backend_)
            setupError_ = error;
        else
            painter_ = std::make_unique<kit::display::Painter>(*backend_);
    }
    // Goes in reverse order of creation: the painter was built on the backend, and the backend on
    // the window's GL context.
    static void TearDownTestSuite() {
        painter_.reset();
        backend_.reset();
        window_.reset();
    }
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so painter() and backend() are not
        // dereferenced while null.
        ASSERT_TRUE(painter_) << setupError_;
        window_->makeCurrent();
        painter_->makeCurrent();
        // A test may change the window or screen size, so both are set again from the real
        // drawable size.
        backend_->setWindow(window_->drawableWidth(), window_->drawableHeight());
        backend_->setScreenSize(static_cast<float>(window_->drawableWidth()),
                                static_cast<float>(window_->drawableHeight()));
    }

    kit::display::Painter& painter() { return *painter_; }
    kit::display::GlBackend& backend() { return *backend_; }

    // Pixel as {r, g, b, a}.
    static std::array<int, 4> rgba(const kit::gpu::Bitmap& b, int x, int y) {
        // Red is in the top byte: 0x11223344 gives {17, 34, 51, 68}.
        std::uint32_t p = b.pixel(x, y);
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    // Each channel within tolerance (in 1/255 steps).
    static ::testing::AssertionResult near(const std::array<int, 4>& got,
                                           const std::array<int, 4>& want, int tolerance = 1) {
        // The first channel that is off ends the comparison, but the message prints both colours
        // whole.
        for (int i = 0; i < 4; ++i) {
            if (std::abs(got[i] - want[i]) > tolerance) {
                return ::testing::AssertionFailure()
                       << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3]
                       << ") want (" << want[0] << "," << want[1] << "," << want[2] << ","
                       << want[3] << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Suites derived from this class share these members, so one suite must tear down before the
    // next sets up; gtest runs suites one after another.
    static inline std::unique_ptr<kit::app::Window> window_;
    static inline std::unique_ptr<kit::display::GlBackend> backend_;
    static inline std::unique_ptr<kit::display::Painter> painter_;
    static inline std::string setupError_;
};
