#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kit/gpu/Rect.h"

namespace displayobjects {
class FillRect;
class Print;
} // namespace displayobjects
namespace dyn {
class Class;
}
namespace kit::display {
class DisplayObject;
class Quad;
class Stage;
} // namespace kit::display

// The logical screen: a fixed 3840 x 2160 stage letterboxed to 16:9 in the window, the
// frame bracket every screen calls, the pointer in logical units, shake and flash, the
// leftover check after a screen change, developer keys and screenshots.
class Screen {
public:
    struct State {
        kit::display::Stage* stage = nullptr;
        int canvaswidth = 3840, canvasheight = 2160;
        // The window's client area, and the letterboxed 16:9 view inside it (window pixels).
        double flashwidth = 3840, flashheight = 2160;
        double windowwidth = 3840, windowheight = 2160;
        int shakeinitialx = 0, shakeinitialy = 0;
        // The GPU view port, window pixels.
        kit::gpu::Rect viewport{0, 0, 3840, 2160};
        // Pointer in logical units, whole numbers; nothing clamps it to the screen.
        double mousex = 0, mousey = 0;
        double previousx = 0, previousy = 0;
        double deltax = 0, deltay = 0;
        bool cursormoved = false;
        // Anchors of widget placement: x from halign * width, y from valign * height.
        double halign = 0, valign = 0;
        double shaketime = 0;
        double flashtime = 0;
        std::shared_ptr<kit::display::Quad> flashlayer;
        bool use4kassets = false;
        double assetscale = 2.0;
        // Drawing units per logical unit for what is drawn as flat shapes: 1 on the game's
        // stage; a smaller test screen draws the logical screen scaled down.
        double drawscale = 1.0;
        bool enabledisplay_backgrounds = true, enabledisplay_metaui = true,
             enabledisplay_cards = true, enabledisplay_dice = true,
             enabledisplay_combatstats = true;
        std::map<const kit::display::DisplayObject*, std::string> debugdisplaylist;

        bool screenshotQueued = false;
        bool canQueueScreenshot = true;
        // Index into the supported languages of the one-screenshot-per-language run.
        std::optional<std::size_t> languageIterator;
        std::string screenshotLanguage, languageBeforeScreenshot;
        // The file the last screenshot went to, empty when none was written.
        std::string lastscreenshot;

        double autoresettime = 0, maxautoresettime = 0;
        double autoresetwarningtime = 0, maxautoresetwarningtime = 0;
        bool autoreset_showwarning = false;
        std::shared_ptr<displayobjects::FillRect> autoreset_warningbackground;
        std::shared_ptr<displayobjects::Print> autoreset_warningtext, autoreset_warningtimer;
        // Screen's listener on the kit's context-created event (0: none).
        std::uint64_t contextlistener = 0;
        // The diagnostics key went down in this frame's startupdate.
        bool liststage = false;
        void reset();
    };
    static State& state();

    // Takes the framework's stage when none is given.
    static void init(kit::display::Stage* stage = nullptr);
    static void onresize();
    static void onContextCreated();
    static kit::display::DisplayObject* addchild(std::shared_ptr<kit::display::DisplayObject> o);
    static void removechild(kit::display::DisplayObject* o);
    static void forcestageclear();
    static void displaylistcheck(int extra = 0);
    static void align(double h, double v);
    static bool changed();
    static double get_scale4kto1080() { return state().use4kassets ? 1.0 : 2.0; }
    static bool get_fullscreen();
    static bool set_fullscreen(bool on);
    static void shake() { state().shaketime = 0.1; }
    static void flasheffect() { state().flashtime = 0.05; }
    static void newflasheffect() { flasheffect(); }
    static void updatemouse();
    static void updateeffects();
    static void startupdate();
    static void endupdate();
    static void startrender() {}
    static void endrender();
    static void takescreenshot() {}
    static void quit(int code = 0);
    // What quitting writes first: pending progress saves, then the language and settings.
    static void savebeforequit();
    static void resetautoresettimes();
    static void showautoresetwarning();
    // "Rollmire " + date (+ " " + language unless English) + ".png".
    static std::string screenshotname(std::int64_t unixtime, const std::string& language);

    // "Screen" by name.
    static const dyn::Class& reflection();
    // Registers every class of the UI layer by name (Screen.init does it).
    static void registerclasses();

private:
    static void applyviewport(const kit::gpu::Rect& r, bool remapmouse);
    static void developerkeys();
    static void languagescreenshots();
    static void diagnostickeys();
    static void nextlanguage(const std::string& language);
    static void writescreenshot();
};
