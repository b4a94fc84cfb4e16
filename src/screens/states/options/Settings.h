#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class Button;
class FillRect;
class GuiComponent;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace states {

// The options overlay: no scene, but pages drawn over whatever screen runs, driven by the
// logical screen's frame hooks. While a page that wants the input shows, the screen
// underneath sees no keys or clicks.
class Settings : public GameScreen<Settings> {
public:
    using PrintPtr = std::shared_ptr<displayobjects::Print>;
    using GuiPtr = std::shared_ptr<displayobjects::GuiComponent>;
    struct State {
        bool showsettingsmenu = false;
        bool settingsmenuready = false;
        // The page: "" options, "credits", or a developer page; others draw the options.
        std::string showdebuginfo;
        std::string guilastactive;
        double creditsscrollposition = 0;
        double progressscrollposition = 0;
        std::shared_ptr<displayobjects::FillRect> settingsmenu_background;
        // The options page's framed panel its rows stand on.
        std::shared_ptr<displayobjects::LumenkitSprite> panel;
        // The corner buttons' plates beside it, and the chains the three hang on.
        std::shared_ptr<displayobjects::LumenkitSprite> leftwing, rightwing;
        std::vector<std::shared_ptr<displayobjects::FillRect>> chains;
        // The pace slider's stops where its name changes.
        std::vector<std::shared_ptr<displayobjects::FillRect>> stops;
        std::map<int, GuiPtr> musicslidercontrols;
        GuiPtr use4kassetscontrol;
        GuiPtr animationspeedslider;
        PrintPtr animationspeedlabel;
        // 2c, 2c + 1: label and value of volume row c; 8: the page title; 9: the pace's name.
        std::vector<PrintPtr> text;
        std::vector<PrintPtr> versioninfotext;
        // 0 "Close options", 1 "Back to Title" or "Options", 2 the display mode.
        std::vector<std::shared_ptr<displayobjects::Button>> button;
        std::vector<std::string> states_nosettings{"states.LanguageSelection"};
        std::vector<std::string> states_nobacktotitle{"states.LanguageSelection", "states.Title",
                                                      "states.ViewCutscene"};
        // Also the animation pace and the sound history the overlay shows.
        void reset();
    };
    static State& state();
    // "states.Settings".
    static const dyn::Class& reflection();

    static void init();
    static void startframe();
    static void endframe();
    static void closeoptions();
    static void resetsettingsmenu();
    static void displaysettingsmenu();
    static void showversioninfo();
    static void showvolumemixer(double x, double y, double width, int channel);
    // The options page's panel on the 3840 x 2160 stage: below the corner buttons, down to
    // the stage's floor over the dimmed title; the HD sprites' row makes it taller.
    struct Panel {
        double x, y, width, height;
    };
    static Panel optionspanel(bool hd);
    static void showcredits();
    // The progress tools' two bulk actions.
    static void allbutchallenges();
    static void firstmilestone();

    // "Very Fast", "Fast", "Medium" or "Slow".
    static std::string animationspeedname(double speed);
    // "Combat Animation: " and the pace's name, in the current language.
    static std::string animationspeedtext(double speed);
    // The same phrase's words without the pace: the pace's row's label.
    static std::string animationspeedlabeltext();
    // The line after the version: bit width, renderer and the loaded mods.
    static std::string buildpart(int bits, const std::string& renderer,
                                 const std::vector<std::string>& mods);
    // "GL", "ANGLE", "SW" or empty, from the context type and the GL version string.
    static std::string renderername(const std::string& contexttype, const std::string& glversion);
    // The largest credits scroll position for that many records; 0 with 10 or fewer.
    static double creditsscrollmax(std::size_t records);
    // The text forms of the pooled sound instances in use (every one with showall), in pool
    // order; the music instances made outside the pool likewise.
    static std::vector<std::string> debugaudiopool(bool showall = false);
    static std::vector<std::string> debugaudiolist(bool showall = false);

private:
    static bool currentscenein(const std::vector<std::string>& names);
    static bool currentsceneis(const char* name);
    static void buildwidgets();
    static void showoptions();
    static void showbackground(double alpha);
    static void showtitle(const std::string& title);
    static void showtitle(const std::string& title, double x, double y);
    static void showwings(const Panel& p, bool mods);
    static void showpacestops(double x, double y, double width);
    static void displaymodebutton();
    static void languagebutton();
    static void modsbutton();
    static bool hdshown();
    static void hdtoggle(double x, double y);
    static void closingrow(double cx, double y);
    static void backtotitle();
    static void animationslider(double x, double y, double width);
    static std::string animationspeedtext(const std::string& name);
    // A row's figure or name past its slider's end.
    static void showrowvalue(displayobjects::Print& print, double x, double y, double width,
                             const std::string& value);
    static void optionsbutton();
    static void scrollcredits(std::size_t records);
    static void showprogress();
    static void showprogresseditor();
    static void scrollprogress();
    static void developerkeys();
    static void showequipmentreadout();
    static void showcombatstate();
    static void showcards();
    static void showsound();
};

} // namespace states
