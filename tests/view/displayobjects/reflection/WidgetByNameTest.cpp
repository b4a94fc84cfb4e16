/*
 * Uses the display widgets as a script would: classes are looked up by name in the dyn registry,
 * then instances are made and fields and methods reached with dyn values. The tests watch what
 * that route has to get right, such as null arguments taking defaults, setters that act on inner
 * parts, parts that refuse to be replaced and failures that arrive as dyn::Error. Some results are
 * read back through the C++ classes to show that both sides work on the same objects. Widgets
 * drawn through Gui need their calls between Gui::prepare and Gui::finish.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <vector>

#include "displayobjects/reflection/WidgetReflection.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"
#include "game/art/Art.h"
#include "game/ui/Pal.h"
#include "kit/display/TextField.h"

namespace {

using V = dyn::Value;
using Args = std::vector<V>;

// Registers the display classes on each call, so no test relies on another having run before it.
// The registration therefore has to bear being repeated.
const dyn::Class& named(const char* name) {
    displayobjects::registerclasses();
    const dyn::Class* c = dyn::Registry::global().find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
}

class WidgetByNameTest : public WidgetFixture {
protected:
    // Tooltips and Art's display objects are static and would reach the next test, so they are
    // cleared before the base fixture goes down.
    void TearDown() override {
        displayobjects::TooltipManager::dispose();
        Art::clearupdisplayobjects();
        WidgetFixture::TearDown();
    }
};

TEST_F(WidgetByNameTest, TooltipSwitchAndRegistry) {
    const auto& tips = named("displayobjects.TooltipManager");
    // The steps cross between the two sides: the switch is set by name and read in C++, and the
    // tooltip is removed by name and then asked for in C++. This holds only if both share one
    // state.
    tips.setStatic("canshowtooltips", V(false));
    EXPECT_FALSE(displayobjects::TooltipManager::state().canshowtooltips);
    V lines = V::array();
    lines.asArray().push_back(V("Burn"));
    // Tooltips are still switched off at this point, so the next check also shows that the switch
    // does not keep a tooltip from being registered.
    tips.callStatic("addtooltip", std::vector<V>{V("a"), lines, V("status")});
    EXPECT_TRUE(tips.callStatic("hastooltip", std::vector<V>{V("a")}).asBool());
    tips.callStatic("removetooltip", std::vector<V>{V("a")});
    EXPECT_FALSE(displayobjects::TooltipManager::hastooltip("a"));
}

TEST_F(WidgetByNameTest, SpeechBoxMadeAndShownByName) {
    const auto& cls = named("displayobjects.Textbox");
    // An empty list passes no constructor arguments, so the box starts from its defaults.
    V box = cls.create({});
    V lines = V::array();
    lines.asArray().push_back(V("Hello"));
    EXPECT_FALSE(cls.call(box, "display", std::vector<V>{V(100), V(100), lines}).asBool());
    EXPECT_EQ(cls.get(box, "height").asInt(), 168);
    cls.call(box, "dispose", {});
}

TEST_F(WidgetByNameTest, ScrollListByName) {
    const auto& control = named("displayobjects.ScrollFieldControl");
    V c = control.create({});
    V list = V::array();
    for (const char* s : {"a", "b"}) list.asArray().push_back(V(s));
    control.set(c, "list", list);
    control.set(c, "maxitems", V(5));
    // The control carries the list and the selection, and the static update of another class works
    // on it as an argument. No press is made in this test, so the selection stays empty.
    named("displayobjects.ScrollField").callStatic("update", std::vector<V>{c, V("mods")});
    EXPECT_EQ(control.get(c, "selected").asString(), "");
}

TEST_F(WidgetByNameTest, FormControlAndSaveBoxByName) {
    const auto& gui = named("displayobjects.GuiComponent");
    V c = gui.create({});
    Gui::prepare();
    // The control is drawn and answered in the same call, which is why it stands between
    // Gui::prepare and Gui::finish. It is handed true and gives true back.
    EXPECT_TRUE(gui.call(c, "radio", std::vector<V>{V("On"), V(true)}).asBool());
    Gui::finish();
    EXPECT_EQ(gui.get(c, "guitype").asInt(), 0);
    gui.call(c, "dispose", {});
    const auto& box = named("displayobjects.SavedataInfobox");
    V save = box.create({});
    EXPECT_EQ(box.get(save, "floor").asInt(), 1) << "an empty save is floor 1";
    box.call(save, "dispose", {});
}

TEST_F(WidgetByNameTest, TextLineByNameTakesDefaultsAndProperties) {
    const auto& cls = named("displayobjects.Print");
    V line = cls.create({});
    // There is no text field until something is printed, so code that reads this part must expect
    // null both before the first print and after dispose.
    EXPECT_TRUE(cls.get(line, "textfield").isNull());
    EXPECT_FALSE(cls.get(line, "once").asBool());
    lumenkit::Text::state().align = lumenkit::Text::CENTER;
    // The position is cut, not rounded: 10.7 becomes 10 where rounding would give 11. The nulls
    // stand for arguments left out, and the alignment found below is the one set on Text's state
    // just before.
    cls.call(line, "internalprint", Args{V(10.7), V(20.2), V("Hello"), V(), V(), V(), V(-1)});
    EXPECT_EQ(cls.get(line, "x").asNumber(), 10);
    EXPECT_EQ(cls.get(line, "_y").asNumber(), 20);
    EXPECT_TRUE(cls.get(line, "once").asBool());
    const V field = cls.get(line, "textfield");
    const auto& tf = named("displayobjects.LumenkitTextField");
    ASSERT_TRUE(field.isInstance());
    EXPECT_EQ(tf.get(field, "col").asInt(), 0xFFFFFF) << "an absent colour is white";
    EXPECT_EQ(tf.get(field, "alpha").asNumber(), 1.0);
    EXPECT_EQ(tf.get(field, "textalign").asInt(), lumenkit::Text::CENTER);
    EXPECT_EQ(tf.get(field, "text").asString(), "Hello");
    cls.call(line, "draw", {});
    // Whether the text is on the stage is asked of the kit's own field, so the instance is cast
    // back to its C++ class. The plain pointer is good only while the line still holds that field,
    // and its last use comes before dispose.
    auto* kit = std::dynamic_pointer_cast<displayobjects::LumenkitTextField>(field.instancePtr())
                    ->kitfield();
    EXPECT_TRUE(onscreen(kit));
    // The same name is read twice: a plain get returns the stored field, while Property access
    // runs the getter that measures the text.
    EXPECT_EQ(cls.get(line, "width").asNumber(), 0) << "the storage nothing writes";
    EXPECT_GT(cls.get(line, "width", dyn::Access::Property).asNumber(), 0) << "the measured width";
    EXPECT_EQ(named("displayobjects.PrintCache").get(tf.get(field, "textcache"), "text").asString(),
              "Hello");
    tf.set(field, "font", V());
    EXPECT_TRUE(tf.get(field, "font").isInstance()) << "a text field always has a font";
    EXPECT_THROW(cls.set(line, "textfield", V()), dyn::Error) << "its own part, not replaced";
    cls.set(line, "x", V(300));
    EXPECT_EQ(tf.get(field, "x").asNumber(), 300) << "the setter moves the text field";
    // internalprint has set the once flag, and the first drawonce uses it up. The second finds no
    // new print and takes the text off the stage.
    cls.call(line, "drawonce", {});
    EXPECT_TRUE(onscreen(kit));
    cls.call(line, "drawonce", {});
    EXPECT_FALSE(onscreen(kit)) << "no print since the last drawonce";
    cls.call(line, "dispose", {});
    EXPECT_TRUE(cls.get(line, "textfield").isNull());
}

TEST_F(WidgetByNameTest, PartialLineByNameClampsItsFraction) {
    const auto& cls = named("displayobjects.PartialPrint");
    V line = cls.create({});
    // A fraction above 1 is held at 1, so 1.5 shows the whole text.
    cls.call(line, "drawno_translate_supportsymbols", Args{V(0), V(0), V("Hello"), V(1.5)});
    EXPECT_EQ(cls.get(line, "percent").asNumber(), 1.0);
    cls.call(line, "internalprint", Args{V(0), V(0), V("Hello"), V(0.5)});
    const V field = cls.get(line, "textfield");
    const auto& tf = named("displayobjects.LumenkitTextField");
    // Half of the five letters is 2.5, which is cut to 2, so "He" is shown.
    EXPECT_EQ(tf.get(field, "partialtext").asString(), "He");
    EXPECT_EQ(tf.get(field, "col").asInt(), 0xFFFFFF);
    EXPECT_EQ(cls.get(line, "charindex").asInt(), 0);
    cls.call(line, "dispose", {});
}

TEST_F(WidgetByNameTest, ButtonByNameClicksOnThePressAndShowsItsParts) {
    // The three looks become the frames of the button's sprite in this order, which is why the
    // pressed button reads frame 2 further down.
    for (const char* look : {"_normal", "_hot", "_active"})
        picture(Pal::getbuttontileset(0) + look, 628, 152, 0x808080FF);
    const auto& cls = named("displayobjects.Button");
    V button = cls.create({});
    EXPECT_EQ(cls.get(button, "spamdelay").asNumber(), 0.3);
    EXPECT_TRUE(cls.get(button, "active").asBool());
    auto frame = [&](int left) {
        // The button is placed at (1000, 500) and its picture is 628 x 152, so this point lies
        // well inside it.
        pointer(1100, 550, left);
        lumenkit::Core::state().delta = 1.0 / 60;
        Gui::prepare();
        // showanddraw takes no position of its own but draws where Gui stands, so the move has to
        // come after prepare and before the call.
        Gui::moveto(1000, 500);
        const bool clicked = cls.call(button, "showanddraw", Args{V("Go")}).asBool();
        Gui::finish();
        return clicked;
    };
    EXPECT_FALSE(frame(0));
    EXPECT_TRUE(frame(2)) << "the press is the click";
    EXPECT_EQ(cls.get(button, "spamdelay").asNumber(), 0);
    EXPECT_EQ(cls.get(button, "x").asNumber(), 1000);
    EXPECT_EQ(cls.get(button, "tileset").asString(), Pal::getbuttontileset(0));
    EXPECT_FALSE(cls.get(button, "showreason").asBool()) << "an absent reason is none";
    const auto& sprite = named("displayobjects.LumenkitSprite");
    const V image = cls.get(button, "buttonimage");
    EXPECT_EQ(sprite.get(image, "totalframes").asInt(), 3);
    EXPECT_EQ(sprite.get(image, "frame").asInt(), 2) << "pressed";
    const V label = cls.get(button, "textfield");
    EXPECT_EQ(named("displayobjects.LumenkitTextField").get(label, "text").asString(), "Go");
    EXPECT_THROW(cls.set(button, "buttonimage", V()), dyn::Error);
    cls.call(button, "remove", {});
    // After remove the instance can still be read: it reports that it is not created, and its
    // image is null.
    EXPECT_FALSE(cls.get(button, "created").asBool());
    EXPECT_TRUE(cls.get(button, "buttonimage").isNull());
}

TEST_F(WidgetByNameTest, ShapesByNamePlaceTheirQuads) {
    const auto& prim = named("displayobjects.LumenkitPrimative");
    const auto& rect = named("displayobjects.FillRect");
    V fill = rect.create({});
    rect.set(fill, "visible", V(false));
    rect.call(fill, "show", Args{V(5), V(6), V(70), V(80), V(0x336699)});
    const V quad = rect.get(fill, "quad");
    EXPECT_EQ(prim.get(quad, "width").asNumber(), 70);
    EXPECT_TRUE(prim.get(quad, "attached").asBool());
    EXPECT_FALSE(rect.get(fill, "visible").asBool()) << "the flag is stored, the new quad shows";
    rect.call(fill, "dispose", {});
    EXPECT_FALSE(rect.get(fill, "created").asBool());

    // The thickness is shared Gfx state that show uses when it makes the edges, so it is set
    // first.
    lumenkit::Gfx::set_linethickness(4);
    const auto& box = named("displayobjects.DrawBox");
    V outline = box.create({});
    box.call(outline, "show", Args{V(10), V(20), V(100), V(50), V(0xFFFFFF)});
    struct Edge {
        const char* name;
        double x, y, w, h;
    };
    // The outline lies inside the box of 100 x 50 at (10, 20). The lower edge starts at 20 + 50 -
    // 4 = 66 and the right one at 10 + 100 - 4 = 106. The sides run from 24 for 50 - 2 * 4 = 42,
    // between the other two edges, so no corner is covered twice.
    for (const Edge& e : {Edge{"quad1", 10, 20, 100, 4}, Edge{"quad2", 10, 66, 100, 4},
                          Edge{"quad3", 10, 24, 4, 42}, Edge{"quad4", 106, 24, 4, 42}}) {
        const V q = box.get(outline, e.name);
        EXPECT_EQ(prim.get(q, "x").asNumber(), e.x) << e.name;
        EXPECT_EQ(prim.get(q, "y").asNumber(), e.y) << e.name;
        EXPECT_EQ(prim.get(q, "width").asNumber(), e.w) << e.name;
        EXPECT_EQ(prim.get(q, "height").asNumber(), e.h) << e.name;
        EXPECT_EQ(prim.get(q, "alpha").asNumber(), 1.0) << "an absent alpha is opaque";
    }
    box.call(outline, "dispose", {});
    EXPECT_TRUE(box.get(outline, "quad1").isNull());

    V bare = prim.create({});
    EXPECT_EQ(prim.get(bare, "width").asNumber(), 1);
    EXPECT_EQ(prim.get(bare, "alpha").asNumber(), 1);
    EXPECT_EQ(prim.get(bare, "color").asInt(), 0) << "a bare quad is black";
}

TEST_F(WidgetByNameTest, ImageByNameShowsAlignsAndClicks) {
    picture("ui/blob", 200, 80, 0xFF0000FF);
    const auto& cls = named("displayobjects.DrawImage");
    V image = cls.create({});
    cls.call(image, "show", Args{V(100), V(50), V("ui/blob"), V(), V(), V(), V(0.5), V(1.0)});
    // The two last arguments of show are shares of the picture's size taken off the position: 100
    // - 0.5 * 200 = 0 across and 50 - 1.0 * 80 = -30 down.
    EXPECT_EQ(cls.get(image, "x").asNumber(), 0);
    EXPECT_EQ(cls.get(image, "y").asNumber(), -30);
    EXPECT_EQ(cls.get(image, "width").asInt(), 200);
    const auto& sprite = named("displayobjects.LumenkitSprite");
    const V img = cls.get(image, "img");
    EXPECT_EQ(sprite.get(img, "alpha").asNumber(), 1.0) << "an absent alpha is opaque";
    EXPECT_TRUE(sprite.get(img, "attached").asBool());
    // The first call spends the show above and keeps the picture on; the second has no show behind
    // it and takes the picture off.
    cls.call(image, "drawonce", {});
    cls.call(image, "drawonce", {});
    EXPECT_FALSE(sprite.get(img, "attached").asBool()) << "not shown since the last drawonce";

    auto press = [&](int left) {
        pointer(150, 90, left);
        Gui::prepare();
        const bool clicked =
            cls.call(image, "button", Args{V(100), V(50), V("ui/blob"), V(), V(0.8)}).asBool();
        Gui::finish();
        return clicked;
    };
    EXPECT_FALSE(press(0));
    // Under the pointer the picture is drawn at nine tenths of the alpha asked for, 0.8 * 0.9 =
    // 0.72. The tolerance is for binary fractions.
    EXPECT_NEAR(sprite.get(cls.get(image, "img"), "alpha").asNumber(), 0.72, 1e-9) << "hot";
    EXPECT_TRUE(press(2));
    cls.call(image, "dispose", {});
    // A disposed image can still be read, and its x then lies far outside the stage.
    EXPECT_EQ(cls.get(image, "x").asNumber(), -100000);
}

TEST_F(WidgetByNameTest, SpritesByNameAnimateAndLock) {
    for (const char* n : {"ui/f0", "ui/f1", "ui/f2"}) picture(n, 10, 10, ~0u);
    const auto& cls = named("displayobjects.LumenkitSprite");
    // The image given at creation is frame 0, so the two added after it make three frames.
    V sprite = cls.create(Args{V(), V(), V("ui/f0")});
    cls.call(sprite, "addimageframe", Args{V("ui/f1")});
    cls.call(sprite, "addimageframe", Args{V("ui/f2")});
    EXPECT_EQ(cls.get(sprite, "totalframes").asInt(), 3);
    int completions = 0;
    cls.set(sprite, "onAnimationComplete",
            dyn::HostFunction::make("done", 0, [&](std::span<const V>) {
                ++completions;
                return V();
            }));
    cls.set(sprite, "animated", V(true));
    cls.set(sprite, "loop", V(false));
    cls.set(sprite, "framedelay", V(0.1));
    // One update is worth exactly one frame delay on Game's clock. Two updates reach frame 2, and
    // the other three show that a sprite that does not loop stays there without reporting its end
    // again.
    Game::state().deltatime = 0.1;
    for (int i = 0; i < 5; ++i) cls.call(sprite, "update", {});
    EXPECT_EQ(cls.get(sprite, "frame").asInt(), 2);
    EXPECT_EQ(completions, 1) << "called once on reaching the last frame";
    EXPECT_TRUE(cls.get(sprite, "onAnimationComplete").isFunction());
    cls.call(sprite, "dispose", {});

    const auto& drawable = named("displayobjects.DrawableSprite");
    V disc = drawable.create(Args{V(0), V(0), V(64), V(32)});
    // A lock must come first: unlocking a sprite that is not locked is an error and not an empty
    // step.
    EXPECT_THROW(drawable.call(disc, "unlock", {}), dyn::Error);
    drawable.call(disc, "lock", {});
    EXPECT_TRUE(drawable.get(disc, "locked").asBool());
    drawable.call(disc, "unlock", {});
    // This sprite has a single frame, so asking for frame 5 leaves it at 0.
    drawable.set(disc, "frame", V(5));
    EXPECT_EQ(drawable.get(disc, "frame").asInt(), 0);
    drawable.set(disc, "scale", V(2.0));
    EXPECT_EQ(drawable.get(disc, "width").asNumber(), 128);
    drawable.call(disc, "dispose", {});
    // That would be ten thousand million pixels, some 40 gigabytes at four bytes each, so the size
    // has to be refused before memory is asked for.
    EXPECT_THROW(drawable.create(Args{V(0), V(0), V(100000), V(100000)}), dyn::Error)
        << "a script cannot ask for gigabytes";
}

} // namespace
