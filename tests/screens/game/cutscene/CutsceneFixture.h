#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "displayobjects/widgets/Textbox.h"
#include "view/displayobjects/WidgetFixture.h"
#include "dyn/Dict.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/script/Script.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "states/frontend/Errorstate.h"
#include "states/viewers/ViewCutscene.h"
#include "support/kit/LogCapture.h"

// Cutscenes on a headless screen and the fake clock, with their files written by the test
// into the scratch data folder. step() is one frame of 1/60 s for the host alone.
class CutsceneFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        MyLocale::state().tickertextspeed = 3;
        MyLocale::state().minwidth = 12;
        picture("ui/panels/borderless_blue", 840, 500, 0x203040FF);
    }
    void TearDown() override {
        disposeboxes();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    static void resetcutscenes() {
        Cutscene::state().reset();
        Tutorial::state().reset();
        states::ViewCutscene::state().reset();
        states::Errorstate::state().reset();
        Script::state().errordescription.clear();
        Art::state().editorbackground = nullptr; // made from this test's own picture
    }
    static void disposeboxes() {
        for (const auto& box : Cutscene::state().textboxes) box->dispose();
        for (const auto& box : Tutorial::state().textboxes) box->dispose();
    }
    // A file under data/text/cutscenes/.
    void cutscenefile(const std::string& name, const std::string& text) {
        const auto file = folder_ / "data" / "text" / "cutscenes" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        lumenkit::Data::initassets();
    }
    // One frame: the clock, the tweens, the pointer's button, the host.
    void step(int left = 0) {
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        lumenkit::Mouse::state().left.current = left;
        Cutscene::update();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Frames until the test holds, at most limit; the number taken.
    template <class F>
    int stepsuntil(F done, int limit = 600) {
        int n = 0;
        for (; n < limit && !done(); ++n) step();
        return n;
    }
    // A record the script writes into as "variables".
    static dyn::Value record() { return dyn::Value::object(); }
    static dyn::Value get(const dyn::Value& r, const char* key) {
        const dyn::Value* v = r.asDict().find(key);
        return v ? *v : dyn::Value();
    }
    // The window pixel under a logical point: 3840 x 2160 shown at 1/60, from row 6 down.
    static std::uint32_t logicalpixel(const kit::gpu::Bitmap& shot, double x, double y) {
        return shot.pixel(static_cast<int>(x / 60), static_cast<int>(y / 60) + 6);
    }
    // Error screens opened, and the lines the last one shows.
    static int reports() { return states::Errorstate::state().reports; }
    static const std::vector<std::string>& errorlines() {
        return states::Errorstate::state().errortext;
    }

    testsupport::LogCapture captured;
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};
