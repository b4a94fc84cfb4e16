#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

// The build's identity texts and every developer, cheat and diagnostic switch, at their
// shipped values. The identity constants are fixed at compile time and not reachable by
// name; every switch is, and only the host may change one by name.
class BuildConfig {
public:
    static constexpr const char* versiondate = "21-08-2019";
    static constexpr const char* versionnumber = "v1.2";
    static constexpr const char* modapiversion = "0.11.0";
    static constexpr const char* savefilename = "rollmire";
    static constexpr bool exhibitionmode = false;
    static constexpr bool disableachievements = true;
    static constexpr const char* debug_log_dir = "log";

    struct State {
        // Read by the leftover-display-object check after screen changes.
        std::int32_t displaylistsafety = 0;

        bool debug_enablestarlingpartialdraw = false;
        std::string debug_quickstartas;
        std::int32_t debug_quickstartepisode = -1;
        std::string debug_testenemy;
        std::string debug_setallenemiesto;
        std::string debug_forceboss;
        std::vector<std::string> debug_testequipment;
        // Mods loaded at start-up in addition to those of the command line.
        std::vector<std::string> debug_testmods;
        std::int32_t debug_testjester = -1;
        bool debug_disablescreenshots = true;
        bool debug_alwaysshowlastwords = false;
        bool debug_screenshotlanguages = false;
        bool debug_screenshotskipsavedialog = false;
        bool debug_tracemissingtranslations = false;
        bool debug_pressspacetocontinuecombat = false;
        bool debug_forgetsettingsoneachlaunch = false;
        bool debug_forgetprogressoneachlaunch = false;
        bool debug_disableeditorwarning = false;
        bool debug_traceepisodedetails = false;
        bool debug_showtranslatormode = false;
        bool debug_disablesaving = false;

        // Each makes its developer key live only when on.
        bool visual_pressF2tochangelocation = false;
        bool visual_pressF3totogglemetaui = false;
        bool visual_pressF4totogglecombatstats = false;
        bool visual_pressF5totogglecarddisplay = false;
        bool visual_pressF6totoggledicedisplay = false;
        bool visual_press1to6tochangezizaravamood = false;

        bool show_upgradedandweakenedineditor = false;
        bool show_starlingfps = false;
        bool debug_testingprogress = false;
        // With it, Shift on the title screen shows the editor button.
        bool debug_testingeditor = true;
        bool show_debugreadouts = false;
        bool show_editor = false;
        bool show_progresseditor = false;
        bool show_hdspritesoption = false;
        bool debug_testdiceroll = false;
        std::vector<std::int32_t> debug_testdicerolldice{1, 2, 3, 4, 5, 6};
        bool debug_showtooltipshotspots = false;

        // The modding options file can turn these on (or make the integers non-zero).
        std::int32_t cheat_startwithgold = 0;
        std::int32_t cheat_startwithextrahealth = 0;
        bool cheat_dicecheat = false;
        bool cheat_pressPtotakedamage = false;
        bool cheat_shiftPtodealdamage = false;
        bool cheat_pressOtoheal = false;
        bool cheat_show_winbutton = false;
        bool cheat_teleportindungeon = false;
        bool cheat_turbomode = false;
        // While on, cheats never count as active.
        bool debug_hidecheatmessage = false;

        bool generate_equipmentsoundsjson = false;
        bool generate_checkformissingtranslations = false;
        bool launch_disablesafetychecking = false;
        bool launch_disablemissingsfxchecking = false;
        bool launch_warnaboutunusedequipment = false;
        bool launch_warnaboutmissingsaveflags = false;

        // Animation and tween durations are divided by it.
        double speed = 1.0;

        void reset() { *this = State(); }
    };
    static State& state();
    // "BuildConfig": the switches by name, in declaration order.
    static const dyn::Class& reflection();
    // "v1.2 / 0.11.0 (mod API)": the version text of crash reports.
    static std::string versiontext();
};
