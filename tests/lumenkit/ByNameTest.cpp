#include <vector>

#include "GfxFixture.h"
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "lumenkit/Core.h"
#include "lumenkit/Scene.h"

using lumenkit::Gfx;

namespace {

using ByNameTest = GfxFixture;

const dyn::Class& byname(const char* name) {
    lumenkit::Core::reflection();
    lumenkit::Scene::reflection();
    lumenkit::Debug::reflection();
    Gfx::reflection();
    const dyn::Class* cls = dyn::Registry::global().find(name);
    EXPECT_NE(cls, nullptr) << name;
    return *cls;
}

TEST_F(ByNameTest, DrawingCallsWithMissingArguments) {
    const auto& gfx = byname("lumenkit.Gfx");
    EXPECT_EQ(gfx.getStatic("CENTER").toInt(), -200000);
    const std::vector<dyn::Value> args{dyn::Value(1), dyn::Value(2), dyn::Value(3), dyn::Value(4),
                                       dyn::Value(0x00FF00)};
    gfx.callStatic("fillbox", args); // alpha missing: opaque
    gfx.setStatic("linethickness", dyn::Value(0.25), dyn::Access::Property);
    EXPECT_EQ(Gfx::get_linethickness(), 1);
    EXPECT_EQ(pixels().pixel(1, 2), 0x00FF00FFu);
    EXPECT_EQ(gfx.getStatic("screenwidth").toInt(), W);
}

TEST_F(ByNameTest, ErrorsArriveAsTheirText) {
    const auto& core = byname("lumenkit.Core");
    const std::vector<dyn::Value> args{dyn::Value("x"), dyn::Value("particles"),
                                       dyn::Value("0.1.0")};
    try {
        core.callStatic("checkrequirement", args);
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_EQ(
            e.value().toString(),
            "Error: \"x\" plugin requires the plugin \"particles\" to work correctly. If this "
            "plugin is installed, try to .enable() it first!");
    }
    EXPECT_EQ(core.getStatic("version").toString(), "0.12.0");
    byname("lumenkit.Debug").callStatic("log", std::vector<dyn::Value>{dyn::Value(12)});
    EXPECT_EQ(lumenkit::Debug::state().history.back(), "12");
}

} // namespace
