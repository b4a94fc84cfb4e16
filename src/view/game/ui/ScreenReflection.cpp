// "Screen" by name.
#include "game/state/StageSize.h"
#include "dyn/ClassBuilder.h"
#include "game/art/GfxHack.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/FutureDraw.h"
#include "game/ui/Gui.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"

// Runs the class builders for the screen and the UI types around it, dropping the classes they
// return. Screen's own is kept in a function static, so running this a second time builds no
// second Screen class. A new UI class that is to be built at the same point needs its line here.
void Screen::registerclasses() {
    // Unqualified inside a Screen method, so this is Screen::reflection() below.
    reflection();
    Gui::reflection();
    FadeControl::reflection();
    FutureDraw::reflection();
    ExtendedGui::reflection();
    Pal::reflection();
    GfxHack::reflection();
    guiparts::GuiSettings::reflection();
    guiparts::GuiStyle::reflection();
    guiparts::GuiWindow::reflection();
    guiparts::GuiWindowMemory::reflection();
    guiparts::Rendercommandclass::reflection();
    guiparts::GuiCache::reflection();
    guiparts::GuiPrintCache::reflection();
}

// Builds the description of Screen on the first call and hands back that same description
// afterwards. Fields are bound by address, taken during the first call, so the objects behind
// state() and StageSize::current() must exist by then and must stay in place for as long as the
// class is used. UiContext::reset clears the screen's state in place, which leaves these addresses
// valid; replacing the State object with one elsewhere would not.
const dyn::Class& Screen::reflection() {
    // Fetched on each call, but used only while the static below is being initialised.
    auto& s = state();
    using D = double;
    // The chain runs once. Width, height and their midpoints are offered under Screen although
    // their storage is in StageSize. The two properties name their accessors as strings, which
    // match static methods registered further down, so a rename has to change both places;
    // scale4kto1080 names a getter only. The position of defaults matters, as it follows the
    // method it completes: align without arguments becomes align(0.0, 0.0), and quit without one
    // becomes quit(0).
    static const dyn::Class& cls =
        dyn::ClassBuilder<Screen>("Screen")
            .staticField("canvaswidth", &s.canvaswidth)
            .staticField("canvasheight", &s.canvasheight)
            .staticField("width", &StageSize::current().width)
            .staticField("height", &StageSize::current().height)
            .staticField("widthmid", &StageSize::current().widthmid)
            .staticField("heightmid", &StageSize::current().heightmid)
            .staticField("flashwidth", &s.flashwidth)
            .staticField("flashheight", &s.flashheight)
            .staticField("windowwidth", &s.windowwidth)
            .staticField("windowheight", &s.windowheight)
            .staticField("shakeinitialx", &s.shakeinitialx)
            .staticField("shakeinitialy", &s.shakeinitialy)
            .staticField("mousex", &s.mousex)
            .staticField("mousey", &s.mousey)
            .staticField("previousx", &s.previousx)
            .staticField("previousy", &s.previousy)
            .staticField("deltax", &s.deltax)
            .staticField("deltay", &s.deltay)
            .staticField("cursormoved", &s.cursormoved)
            .staticField("halign", &s.halign)
            .staticField("valign", &s.valign)
            .staticField("shaketime", &s.shaketime)
            .staticField("flashtime", &s.flashtime)
            .staticField("use4kassets", &s.use4kassets)
            .staticField("assetscale", &s.assetscale)
            .staticField("enabledisplay_backgrounds", &s.enabledisplay_backgrounds)
            .staticField("enabledisplay_metaui", &s.enabledisplay_metaui)
            .staticField("enabledisplay_cards", &s.enabledisplay_cards)
            .staticField("enabledisplay_dice", &s.enabledisplay_dice)
            .staticField("enabledisplay_combatstats", &s.enabledisplay_combatstats)
            .staticField("screenshotQueued", &s.screenshotQueued)
            .staticField("canQueueScreenshot", &s.canQueueScreenshot)
            .staticField("autoresettime", &s.autoresettime)
            .staticField("maxautoresettime", &s.maxautoresettime)
            .staticField("autoresetwarningtime", &s.autoresetwarningtime)
            .staticField("maxautoresetwarningtime", &s.maxautoresetwarningtime)
            .staticField("autoreset_showwarning", &s.autoreset_showwarning)
            .staticProperty("fullscreen", "get_fullscreen", "set_fullscreen")
            .staticProperty("scale4kto1080", "get_scale4kto1080")
            .staticMethod("displaylistcheck", [](int extra) { displaylistcheck(extra); })
            .defaults({0})
            .staticMethod("forcestageclear", &forcestageclear)
            .staticMethod("align", [](D h, D v) { align(h, v); })
            .defaults({0.0, 0.0})
            .staticMethod("changed", &changed)
            .staticMethod("get_scale4kto1080", &get_scale4kto1080)
            .staticMethod("get_fullscreen", &get_fullscreen)
            .staticMethod("set_fullscreen", &set_fullscreen)
            .staticMethod("shake", &shake)
            .staticMethod("flasheffect", &flasheffect)
            .staticMethod("newflasheffect", &newflasheffect)
            .staticMethod("updatemouse", &updatemouse)
            .staticMethod("startupdate", &startupdate)
            .staticMethod("endupdate", &endupdate)
            .staticMethod("startrender", &startrender)
            .staticMethod("endrender", &endrender)
            .staticMethod("takescreenshot", &takescreenshot)
            .staticMethod("resetautoresettimes", &resetautoresettimes)
            .staticMethod("showautoresetwarning", &showautoresetwarning)
            // Ends the program: the host's, not the scripts'.
            .staticMethod("quit", [](int code) { quit(code); })
            .defaults({0})
            .hidden()
            .build();
    // The object is static, so a caller may keep the reference.
    return cls;
}
