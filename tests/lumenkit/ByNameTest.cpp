/*
 * Reaches the drawing framework the way a script does, by looking up classes and members as text
 * and passing dynamic values. Results are compared with the C++ side, so a wrong binding shows as
 * a difference between the two. Lookups start in byname(), which has the modules set up their
 * reflection before it asks the global registry. The tests cover calls with missing arguments,
 * errors, a long list of names that must resolve, shared state, and display objects held through
 * handles.
 */
#include <vector>

#include "GfxFixture.h"
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "kit/display/Image.h"
#include "lumenkit/Core.h"
#include "lumenkit/Scene.h"

using lumenkit::Gfx;

namespace {

using ByNameTest = GfxFixture;

// Calls reflection() on the four framework classes at every lookup, so a test finds its class even
// when it runs alone or first. The reference returned points at the registry's own class, not at a
// copy. A name that is not found is reported together with its text.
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
    // The box starts at 1, 2 and is 3 wide and 4 high, so the pixel read below is its top left
    // corner. The colour is given without alpha and comes back as 0x00FF00FF, where the last byte
    // is the full alpha that the missing argument stands for.
    const std::vector<dyn::Value> args{dyn::Value(1), dyn::Value(2), dyn::Value(3), dyn::Value(4),
                                       dyn::Value(0x00FF00)};
    gfx.callStatic("fillbox", args); // alpha missing: opaque
    // Property access goes through the setter instead of writing a field. The setter raises 0.25
    // to 1, which shows that the rule on thickness holds for scripts as well.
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
        // A C++ failure has to cross the call by name as a dyn::Error whose value turns into the
        // complete message. FAIL returns from the test, so a call that throws nothing cannot slip
        // through to the checks below.
        core.callStatic("checkrequirement", args);
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_EQ(
            e.value().toString(),
            "Error: \"x\" plugin requires the plugin \"particles\" to work correctly. If this "
            "plugin is installed, try to .enable() it first!");
    }
    EXPECT_EQ(core.getStatic("version").toString(), "0.12.0");
    // The number 12 is logged and stored as text, so the history holds "12".
    byname("lumenkit.Debug").callStatic("log", std::vector<dyn::Value>{dyn::Value(12)});
    EXPECT_EQ(lumenkit::Debug::state().history.back(), "12");
}

// What the framework's own classes list answers by name; kit objects (stages, textures,
// batches, the window) are not values scripts can hold and stay unnamed.
TEST_F(ByNameTest, EveryListedMemberAnswers) {
    // Each entry pairs a class with the static names it must answer to. The table only catches a
    // listed name that stops resolving; a member added to a class goes unchecked until it is
    // written here too.
    const std::pair<const char*, std::vector<const char*>> classes[] = {
        {"lumenkit.Gfx",
         {"screenwidth",
          "screenheight",
          "screenwidthmid",
          "screenheightmid",
          "devicexres",
          "deviceyres",
          "perfectfit",
          "dynamicwidth",
          "dynamicheight",
          "_keeppixelratio",
          "customresize",
          "_onwindowresized",
          "_fullscreen",
          "gfxinit",
          "drawtolocked",
          "meshbatchcount",
          "clearcolor",
          "screenshotdirty",
          "imageindex",
          "tilesetindex",
          "currenttileset",
          "currenttilesetname",
          "LEFT",
          "TOP",
          "CENTER",
          "RIGHT",
          "BOTTOM",
          "t1",
          "t2",
          "t3",
          "transform",
          "coltransform",
          "imagerotate",
          "imagerotatexpivot",
          "imagerotateypivot",
          "imagexscale",
          "imageyscale",
          "imagescalexpivot",
          "imagescaleypivot",
          "imagextranslate",
          "imageytranslate",
          "imagealphamult",
          "imagecolormult",
          "tempxalign",
          "tempyalign",
          "_linethickness",
          "initgfx",
          "resizescreen",
          "updategraphicsmode",
          "onresize",
          "onwindowresized",
          "fullscreen",
          "startframe",
          "endframe",
          "clearscreen",
          "drawtoscreen",
          "drawtoimage",
          "drawtotile",
          "endmeshbatch",
          "getscreenx",
          "getscreeny",
          "loadimage",
          "loadtiles",
          "createimage",
          "createtiles",
          "addblanktiles",
          "changetileset",
          "numberoftiles",
          "tilewidth",
          "tileheight",
          "imagewidth",
          "imageheight",
          "unloadimage",
          "loadpackedtextures",
          "getpixel",
          "setpixel",
          "reset",
          "reset_ifclear",
          "scale",
          "rotation",
          "translate",
          "imagealpha",
          "imagecolor",
          "resetalpha",
          "resetcolor",
          "imagealignx",
          "imagealigny",
          "imagealignonimagex",
          "imagealignonimagey",
          "tilealignx",
          "tilealigny",
          "tilealignontilex",
          "tilealignontiley",
          "drawimage",
          "drawsubimage",
          "drawtile",
          "drawsubtile",
          "settrect",
          "linethickness",
          "drawline",
          "drawbox",
          "fillbox",
          "drawtri",
          "filltri",
          "drawcircle",
          "fillcircle",
          "drawellipse",
          "fillellipse",
          "drawhexagon",
          "fillhexagon",
          "copytile",
          "grabtilefromscreen",
          "grabtilefromimage",
          "grabimagefromscreen",
          "grabimagefromimage",
          "starstage",
          "flashstage",
          "backbuffer",
          "screen",
          "drawto",
          "meshbatch",
          "screenshot",
          "shapematrix",
          "images",
          "tiles",
          "lumenkitimage",
          "starlingassets",
          "trect",
          "tempquad",
          "templine",
          "temppoly4",
          "tempellipsering",
          "tempellipsedisk",
          "getassetpackedtexture",
          "loadimagefrompackedtexture",
          "promotetorendertarget",
          "addmeshtobatch",
          "endmeshbatchonsurface",
          "internaldrawimage"}},
        {"lumenkit.Debug",
         {"showlogwindow", "limitdrawcalls", "history", "posinfo", "repeatcount", "gui", "log",
          "init", "clear", "update", "render", "positionmatch", "drawwindow", "drawscrollbar",
          "drawicon"}},
        {"lumenkit.Core",
         {"version",
          "WINDOW_WIDTH",
          "WINDOW_HEIGHT",
          "TARGETFRAMERATE",
          "_fps",
          "MAXFRAMESKIP",
          "frameskip",
          "_rate3",
          "_target3",
          "starttime",
          "totaltime",
          "framecount",
          "delta",
          "currentupdateindex",
          "currentupdatecount",
          "enablescreen",
          "_imagesmoothing",
          "texturesmoothing",
          "_showstats",
          "_fullscreenbutton",
          "_fullscreenbuttonx",
          "_fullscreenbuttony",
          "_fullscreenbuttonw",
          "_fullscreenbuttonh",
          "continueloading",
          "onEnterFrame",
          "doupdate",
          "dorender",
          "fps",
          "time",
          "imagesmoothing",
          "showstats",
          "delaycall",
          "quit",
          "mobilebrowser",
          "fullscreenbutton",
          "clickedfullscreenbutton",
          "installedplugins",
          "hasextended_startframe",
          "hasextended_afterupdatebeforerender",
          "hasextended_endframe",
          "registerplugin",
          "checkrequirement",
          "extend_startframe",
          "extend_afterupdatebeforerender",
          "extend_endframe",
          "execute_extendedstartframe",
          "execute_extendedafterupdatebeforerender",
          "execute_extendedendframe",
          "window",
          "loaded",
          "addedtostage"}},
    };
    for (const auto& [name, members] : classes) {
        const dyn::Class& cls = byname(name);
        // Names are only looked up, not called or read, so functions with side effects such as
        // quit can stand in the list. A member may be found by either kind of access, which lets
        // fields like _linethickness and properties like linethickness share one table. The checks
        // are not fatal, so one run reports all the names that fail.
        for (const char* m : members)
            EXPECT_TRUE(cls.findStatic(m) || cls.findStatic(m, dyn::Access::Property))
                << name << "." << m;
    }
}

TEST_F(ByNameTest, StateReadsAndWritesThrough) {
    const auto& gfx = byname("lumenkit.Gfx");
    // A write by name must land in the same state the C++ code reads, not in a copy kept for
    // scripts.
    gfx.setStatic("imagexscale", dyn::Value(2.5));
    EXPECT_EQ(Gfx::state().imagexscale, 2.5);
    Gfx::loadimage("nothing");
    EXPECT_TRUE(gfx.getStatic("imageindex").isMap());
    int resized = 0;
    // A function value is stored in a static that C++ later calls. The counter is captured by
    // reference, so calling onresize by name shows the whole way round: from the script call into
    // C++ and back into the hook, exactly once.
    gfx.setStatic("customresize", dyn::HostFunction::make("r", 0, [&](std::span<const dyn::Value>) {
                      ++resized;
                      return dyn::Value();
                  }));
    gfx.callStatic("onresize", std::vector<dyn::Value>{dyn::Value(10), dyn::Value(10)});
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(gfx.getStatic("customresize").asBool());

    const auto& debug = byname("lumenkit.Debug");
    lumenkit::Debug::log("one", lumenkit::PosInfo{"a.cpp", 3, "A", "f"});
    // New entries go to the end, so back() is the call just logged. The position arrives as a
    // dictionary, with the line under the key lineNumber.
    const dyn::Value pos = debug.getStatic("posinfo").asArray().back();
    EXPECT_EQ(pos.asDict().get("lineNumber").toInt(), 3);
    // The same position passed twice must match itself, which also shows that a dictionary read
    // from the log can be handed back as an argument.
    EXPECT_TRUE(debug.callStatic("positionmatch", std::vector<dyn::Value>{pos, pos}).asBool());
    EXPECT_EQ(debug.getStatic("history").asArray().back().toString(), "one");
    EXPECT_EQ(debug.getStatic("gui").asDict().get("maxlines").toInt(), 8);
}

// The kit objects behind the drawing module read through handles, and the operations that
// take them refuse a value of the wrong kind instead of crashing.
TEST_F(ByNameTest, KitObjectsReadThroughHandles) {
    // Objects are read in two steps: a static of the drawing class gives an instance value, and a
    // class found by name then reads or changes a member of it. The single DisplayObject class
    // serves the stage, its child and the screen image alike.
    const auto& gfx = byname("lumenkit.Gfx");
    const dyn::Value backbuffer = gfx.getStatic("backbuffer");
    ASSERT_TRUE(backbuffer.isInstance());
    // The instance itself names its class, and that name must be one the registry can find, since
    // the next lookup uses it.
    EXPECT_EQ(backbuffer.instancePtr()->reflectedClass()->name(),
              "lumenkit.starlingmods.LumenkitRenderTexture");
    EXPECT_EQ(
        byname("lumenkit.starlingmods.LumenkitRenderTexture").get(backbuffer, "width").toInt(), W);
    const dyn::Class& display = byname("starling.display.DisplayObject");
    const dyn::Value stage = gfx.getStatic("starstage");
    const dyn::Value screen = gfx.getStatic("screen");
    ASSERT_TRUE(stage.isInstance() && screen.isInstance());
    // The screen image is the stage's lowest child.
    const dyn::Value first =
        display.call(stage, "getChildAt", std::vector<dyn::Value>{dyn::Value(0)});
    EXPECT_EQ(display.get(first, "width").toInt(), W);
    EXPECT_TRUE(display.get(screen, "parent").isInstance());
    // The write goes through the handle and is read back from the C++ object, so the handle refers
    // to the live screen image. The value passes from double to float on the way.
    display.set(screen, "alpha", dyn::Value(0.5));
    EXPECT_FLOAT_EQ(Gfx::state().screen->alpha(), 0.5f);

    // Width and height differ, 3 against 2, so the height read below cannot be the width by
    // mistake.
    writepicture("dot", 3, 2, 0xff0000ffu);
    ASSERT_TRUE(Gfx::loadimage("dot"));
    const dyn::Value images = gfx.getStatic("images");
    // This check is fatal because the lines after it index the first element.
    ASSERT_EQ(images.asArray().size(), 1u);
    const dyn::Class& image = byname("lumenkit.LumenkitImage");
    EXPECT_EQ(image.get(images.asArray()[0], "name").toString(), "dot");
    EXPECT_EQ(image.get(images.asArray()[0], "height").toInt(), 2);
    // An unscaled matrix has 1 in its a field, so this reads a real value through the dictionary
    // and not just a default zero.
    EXPECT_TRUE(gfx.getStatic("shapematrix").asDict().get("a").toFloat() == 1.0);

    // A plain number where a surface is expected, and no argument at all, must both end in an
    // error that a script can catch. Without the check on kind, the C++ side would work on an
    // object that is not there.
    EXPECT_THROW(gfx.callStatic("promotetorendertarget", std::vector<dyn::Value>{dyn::Value(3)}),
                 dyn::Error);
    EXPECT_THROW(gfx.callStatic("addmeshtobatch", std::vector<dyn::Value>{}), dyn::Error);
    EXPECT_TRUE(gfx.getStatic("flashstage").isNull()); // no window in tests
}

} // namespace
