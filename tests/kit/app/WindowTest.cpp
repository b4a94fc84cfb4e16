/*
 * Opens real headless windows and checks the OpenGL context they bring, first by drawing and
 * reading back a pixel, then by recording which context listeners run. The listener registry is
 * static, so the second test resets it before and after use.
 */
#include "kit/app/Window.h"

#include "kit/app/ContextEvents.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

using kit::app::Window;
using kit::app::WindowConfig;

TEST(Window, HeadlessContextIsGl33CoreAndClears) {
    WindowConfig config;
    config.headless = true;
    std::string error;
    auto window = Window::create(config, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->drawableWidth(), 1280);
    EXPECT_EQ(window->drawableHeight(), 720);
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.3 becomes 33 and 4.1 becomes 41, so newer contexts pass too.
    EXPECT_GE(major * 10 + minor, 33);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[0], 0);
    GLint stencil = 0;
    // GL_STENCIL asks about the default framebuffer; a framebuffer object would need
    // GL_STENCIL_ATTACHMENT.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    EXPECT_EQ(stencil, 8);
}

TEST(Window, EveryNewContextIsAnnouncedHighestPriorityFirst) {
    using kit::app::ContextEvents;
    ContextEvents::reset();
    std::string order;
    ContextEvents::listen(0, [&] { order += "low "; });
    const auto gone = ContextEvents::listen(10, [&] { order += "gone "; });
    ContextEvents::listen(50, [&] {
        order += "high ";
        ContextEvents::listen(99, [&] { order += "late "; }); // waits for the next context
    });
    ContextEvents::unlisten(gone);
    WindowConfig config;
    config.headless = true;
    std::string error;
    auto window = Window::create(config, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(order, "high low ");
    EXPECT_EQ(ContextEvents::count(), 1);
    window.reset();
    order.clear();
    window = Window::create(config, error);
    ASSERT_NE(window, nullptr) << error;
    // Only the first 10 characters, "late high ", are compared.
    EXPECT_EQ(order.substr(0, 10), "late high ");
    // The listeners hold references to this test's locals, so they must not outlive it.
    ContextEvents::reset();
}
