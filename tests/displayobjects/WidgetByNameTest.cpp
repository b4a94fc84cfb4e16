/*
 * Uses the widgets as a script would: finds each class by its registered name, creates instances,
 * and reads, writes and calls members with dyn::Value arguments. Where a C++ accessor exists, the
 * result is checked from that side too, which proves that the name reaches the real state and not
 * a copy.
 */
#include "WidgetFixture.h"

#include <vector>

#include "displayobjects/TooltipManager.h"
#include "displayobjects/WidgetReflection.h"
#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "game/Art.h"

namespace {

using V = dyn::Value;

// Registers on every lookup, so no test depends on another having run before it.
const dyn::Class& named(const char* name) {
    displayobjects::registerclasses();
    const dyn::Class* c = dyn::Registry::global().find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
}

class WidgetByNameTest : public WidgetFixture {
protected:
    // The tooltip manager is shared by the whole process. One test switches tooltips off by name,
    // and the reset keeps that from reaching the next test. The display objects are cleared before
    // the base fixture goes.
    void TearDown() override {
        displayobjects::TooltipManager::dispose();
        displayobjects::TooltipManager::state().reset();
        Art::clearupdisplayobjects();
        WidgetFixture::TearDown();
    }
};

TEST_F(WidgetByNameTest, TooltipSwitchAndRegistry) {
    const auto& tips = named("displayobjects.TooltipManager");
    tips.setStatic("canshowtooltips", V(false));
    EXPECT_FALSE(displayobjects::TooltipManager::state().canshowtooltips);
    V lines = V::array();
    lines.asArray().push_back(V("Burn"));
    // The arguments are the tooltip's key, its lines as an array, and its kind. The same key is
    // used below to find and remove it.
    tips.callStatic("addtooltip", std::vector<V>{V("a"), lines, V("status")});
    EXPECT_TRUE(tips.callStatic("hastooltip", std::vector<V>{V("a")}).asBool());
    tips.callStatic("removetooltip", std::vector<V>{V("a")});
    EXPECT_FALSE(displayobjects::TooltipManager::hastooltip("a"));
}

TEST_F(WidgetByNameTest, SpeechBoxMadeAndShownByName) {
    const auto& cls = named("displayobjects.Textbox");
    V box = cls.create({});
    V lines = V::array();
    lines.asArray().push_back(V("Hello"));
    EXPECT_FALSE(cls.call(box, "display", std::vector<V>{V(100), V(100), lines}).asBool());
    EXPECT_EQ(cls.get(box, "height").asInt(), 168);
    cls.call(box, "dispose", {});
}

// The control carries the list's state and the static update works on it. With two entries, room
// for five and no click made, nothing gets selected.
TEST_F(WidgetByNameTest, ScrollListByName) {
    const auto& control = named("displayobjects.ScrollFieldControl");
    V c = control.create({});
    V list = V::array();
    for (const char* s : {"a", "b"}) list.asArray().push_back(V(s));
    control.set(c, "list", list);
    control.set(c, "maxitems", V(5));
    named("displayobjects.ScrollField").callStatic("update", std::vector<V>{c, V("mods")});
    EXPECT_EQ(control.get(c, "selected").asString(), "");
}

TEST_F(WidgetByNameTest, FormControlAndSaveBoxByName) {
    const auto& gui = named("displayobjects.GuiComponent");
    V c = gui.create({});
    // Form controls work inside a prepare and finish pair, which together make one frame. The
    // radio is passed in as chosen and answers that it still is.
    Gui::prepare();
    EXPECT_TRUE(gui.call(c, "radio", std::vector<V>{V("On"), V(true)}).asBool());
    Gui::finish();
    EXPECT_EQ(gui.get(c, "guitype").asInt(), 0);
    gui.call(c, "dispose", {});
    const auto& box = named("displayobjects.SavedataInfobox");
    V save = box.create({});
    EXPECT_EQ(box.get(save, "floor").asInt(), 1) << "an empty save is floor 1";
    box.call(save, "dispose", {});
}

} // namespace
