#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kit::app {
class Window;
}
namespace kit::display {
class GlBackend;
class Painter;
class Stage;
} // namespace kit::display

namespace dyn {
class Class;
}

namespace lumenkit {

// A function of no arguments and no result, run by the frame loop at a fixed point.
using Hook = std::function<void()>;

// What one display frame does under the fixed-step rule: whether it runs at all, how many
// updates it runs and where the next-update time stands before those updates add their steps.
struct FramePlan {
    bool run = false;
    int updates = 0;
    std::int64_t target3 = 0;
};

// The application object and main loop: module start-up, the fixed-step frame loop in
// thirds of a millisecond, the plug-in registry and frame hooks. All state is class-level.
class Core {
public:
    static inline const std::string version = "0.12.0";
    static inline const std::string WINDOW_WIDTH = "1280";
    static inline const std::string WINDOW_HEIGHT = "720";
    static constexpr int MAXFRAMESKIP = 4;

    struct State {
        int TARGETFRAMERATE = 60;
        int _fps = 0;
        bool frameskip = false;
        // Time in thirds of a millisecond is kept in 64 bits: 32 bits run out after 8.3 days.
        int rate3 = 0;
        std::int64_t target3 = 0;
        std::int64_t starttime = 0;
        double totaltime = 0.0;
        int framecount = 0;
        double delta = 0.0;
        int currentupdateindex = 0;
        int currentupdatecount = 0;
        bool enablescreen = false;
        bool _imagesmoothing = false;
        std::string texturesmoothing = "none";
        bool _showstats = false;
        bool _fullscreenbutton = false;
        double _fullscreenbuttonx = 0, _fullscreenbuttony = 0;
        double _fullscreenbuttonw = 0, _fullscreenbuttonh = 0;
        int clicklistener = 0;
        bool loaded = false;
        bool running = false;

        std::optional<std::map<std::string, std::string>> installedplugins;
        std::vector<Hook> extended_startframe;
        bool hasextended_startframe = false;
        std::vector<Hook> extended_afterupdatebeforerender;
        bool hasextended_afterupdatebeforerender = false;
        std::vector<Hook> extended_endframe;
        bool hasextended_endframe = false;

        kit::display::Stage* stage = nullptr;
        kit::app::Window* window = nullptr;
        // Where quit goes; the program entry installs its own ending.
        std::function<void(int)> onquit;
        // Where a new frame rate goes; the program paces its frame loop by it.
        std::function<void(int)> onframerate;
        // Where a frame's error goes instead of ending the process; the game's crash
        // reporter installs itself here.
        std::function<void(const std::exception&)> onerror;

        void reset() { *this = State(); }
    };
    static State& state();
    // The application core by name: "lumenkit.Core".
    static const dyn::Class& reflection();
    // The core's and every other framework class's by-name class. Repeated calls change
    // nothing.
    static void registerclasses();

    // Plug-in registry and frame hooks.
    static void registerplugin(const std::string& name, const std::string& version);
    static void checkrequirement(const std::string& pluginname, const std::string& requirementname,
                                 const std::string& requirementversion);
    // Forgets a plug-in and the frame hooks (plain functions) it added, so that it may
    // register again: the plug-in's own reset, which leaves no registration behind.
    static void withdrawplugin(const std::string& name, std::initializer_list<void (*)()> hooks);
    static void extend_startframe(Hook f);
    static void extend_afterupdatebeforerender(Hook f);
    static void extend_endframe(Hook f);
    static void execute_extendedstartframe();
    static void execute_extendedafterupdatebeforerender();
    static void execute_extendedendframe();

    // Start-up: construct reads the platform frame rate; loaded starts the modules and
    // arms the 1 ms timer whose firing runs continueloading.
    static void construct(double stageframerate);
    static void loaded(kit::display::Stage* stage, kit::app::Window* window,
                       kit::display::Painter* painter = nullptr,
                       kit::display::GlBackend* gl = nullptr);
    static void continueloading();

    // The frame loop. passedTime: seconds since the previous display frame.
    static void onEnterFrame(double passedTime);
    static FramePlan planframe(std::int64_t now3, std::int64_t target3, int rate3, bool frameskip);
    // One fixed step at a frame rate, in thirds of a millisecond: 50 at 60, 21 at 144.
    static int steplength(int framerate);
    static void doupdate(int updateindex, int updatecount);
    static void dorender();

    static int get_fps();
    static int set_fps(int n);
    static double get_time();
    static double set_time(double t);
    static double get_delta();
    static double set_delta(double d);
    static bool get_imagesmoothing();
    static bool set_imagesmoothing(bool b);
    static bool get_showstats();
    static bool set_showstats(bool b);
    static kit::app::Window* get_window();
    static void delaycall(std::function<void()> f, double seconds);
    static void quit(int code = 0);
    static bool mobilebrowser() { return false; }
    static void fullscreenbutton(double x = 0, double y = 0, double width = 0, double height = 0);
    static void clickedfullscreenbutton(double mousex, double mousey);

    // Milliseconds of the platform timer.
    static std::int64_t gettimer();

    // Runs f; an error raised in it goes to onerror (or ends the program with code 1).
    static void guarded(const std::function<void()>& f);

private:
    static void runhooks(const std::vector<Hook>& list, bool flag);
    static void addtoaverage(double passedTime);
    static void frame(double passedTime);
    static void runafterupdate(int updateindex, int updatecount);
    // Shows or hides the stage's statistics overlay as the flag says.
    static void showstats();
};

} // namespace lumenkit
