#pragma once

#include <gtest/gtest.h>

#include "kit/app/EventPump.h"
#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "support/kit/SdlEvents.h"

namespace testsupport {

// The keyboard listening on a pump of its own, with an empty text buffer.
struct InputFixture : ::testing::Test {
    SdlEvents sdl;
    kit::app::EventPump pump;
    void SetUp() override {
        lumenkit::Text::inputbuffer().clear();
        lumenkit::Input::init(nullptr, &pump);
    }
    void TearDown() override {
        lumenkit::Input::teardown();
        lumenkit::Text::inputbuffer().clear();
    }
};

} // namespace testsupport
