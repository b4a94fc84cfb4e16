/*
 * Describes the build's switches to scripts and makes the version text. reflection creates the
 * class once: addswitches names every member of the shared State, and add registers each one as a
 * static field by its address. The State object must therefore stay where it is for as long as the
 * class is in use.
 */
#include "game/config/BuildConfig.h"

#include "dyn/ClassBuilder.h"

// The first part is made a std::string because two plain character pointers cannot be joined with
// +; the rest is then appended to it.
std::string BuildConfig::versiontext() {
    return std::string(versionnumber) + " / " + modapiversion + " (mod API)";
}

namespace {

using Builder = dyn::ClassBuilder<BuildConfig>;

// Every switch is readable by scripts; changing one is the host's business.
template <class F>
void add(Builder& b, const char* name, F* variable) {
    // F follows the member's type, so one helper serves the bools, integers, strings, lists and
    // the double. The address is handed over, not the value, so the variable must outlive the
    // class description.
    b.staticField(name, variable).hostWritesOnly();
}

// A new member of State is not reachable by name until it has a line here, and nothing ties the
// string to the member's name, so a misspelt one still compiles. State::reset assigns over the
// members in place, so the addresses registered here stay valid after it.
void addswitches(Builder& b, BuildConfig::State& s) {
    add(b, "displaylistsafety", &s.displaylistsafety);
    add(b, "debug_enablestarlingpartialdraw", &s.debug_enablestarlingpartialdraw);
    add(b, "debug_quickstartas", &s.debug_quickstartas);
    add(b, "debug_quickstartepisode", &s.debug_quickstartepisode);
    add(b, "debug_testenemy", &s.debug_testenemy);
    add(b, "debug_setallenemiesto", &s.debug_setallenemiesto);
    add(b, "debug_forceboss", &s.debug_forceboss);
    add(b, "debug_testequipment", &s.debug_testequipment);
    add(b, "debug_testmods", &s.debug_testmods);
    add(b, "debug_testjester", &s.debug_testjester);
    add(b, "debug_disablescreenshots", &s.debug_disablescreenshots);
    add(b, "debug_alwaysshowlastwords", &s.debug_alwaysshowlastwords);
    add(b, "debug_screenshotlanguages", &s.debug_screenshotlanguages);
    add(b, "debug_screenshotskipsavedialog", &s.debug_screenshotskipsavedialog);
    add(b, "debug_tracemissingtranslations", &s.debug_tracemissingtranslations);
    add(b, "debug_pressspacetocontinuecombat", &s.debug_pressspacetocontinuecombat);
    add(b, "debug_forgetsettingsoneachlaunch", &s.debug_forgetsettingsoneachlaunch);
    add(b, "debug_forgetprogressoneachlaunch", &s.debug_forgetprogressoneachlaunch);
    add(b, "debug_disableeditorwarning", &s.debug_disableeditorwarning);
    add(b, "debug_traceepisodedetails", &s.debug_traceepisodedetails);
    add(b, "debug_showtranslatormode", &s.debug_showtranslatormode);
    add(b, "debug_disablesaving", &s.debug_disablesaving);
    add(b, "visual_pressF2tochangelocation", &s.visual_pressF2tochangelocation);
    add(b, "visual_pressF3totogglemetaui", &s.visual_pressF3totogglemetaui);
    add(b, "visual_pressF4totogglecombatstats", &s.visual_pressF4totogglecombatstats);
    add(b, "visual_pressF5totogglecarddisplay", &s.visual_pressF5totogglecarddisplay);
    add(b, "visual_pressF6totoggledicedisplay", &s.visual_pressF6totoggledicedisplay);
    add(b, "visual_press1to6tochangezizaravamood", &s.visual_press1to6tochangezizaravamood);
    add(b, "show_upgradedandweakenedineditor", &s.show_upgradedandweakenedineditor);
    add(b, "show_starlingfps", &s.show_starlingfps);
    add(b, "debug_testingprogress", &s.debug_testingprogress);
    add(b, "debug_testingeditor", &s.debug_testingeditor);
    add(b, "show_debugreadouts", &s.show_debugreadouts);
    add(b, "show_editor", &s.show_editor);
    add(b, "show_progresseditor", &s.show_progresseditor);
    add(b, "show_hdspritesoption", &s.show_hdspritesoption);
    add(b, "debug_testdiceroll", &s.debug_testdiceroll);
    add(b, "debug_testdicerolldice", &s.debug_testdicerolldice);
    add(b, "debug_showtooltipshotspots", &s.debug_showtooltipshotspots);
    add(b, "cheat_startwithgold", &s.cheat_startwithgold);
    add(b, "cheat_startwithextrahealth", &s.cheat_startwithextrahealth);
    add(b, "cheat_dicecheat", &s.cheat_dicecheat);
    add(b, "cheat_pressPtotakedamage", &s.cheat_pressPtotakedamage);
    add(b, "cheat_shiftPtodealdamage", &s.cheat_shiftPtodealdamage);
    add(b, "cheat_pressOtoheal", &s.cheat_pressOtoheal);
    add(b, "cheat_show_winbutton", &s.cheat_show_winbutton);
    add(b, "cheat_teleportindungeon", &s.cheat_teleportindungeon);
    add(b, "cheat_turbomode", &s.cheat_turbomode);
    add(b, "debug_hidecheatmessage", &s.debug_hidecheatmessage);
    add(b, "generate_equipmentsoundsjson", &s.generate_equipmentsoundsjson);
    add(b, "generate_checkformissingtranslations", &s.generate_checkformissingtranslations);
    add(b, "launch_disablesafetychecking", &s.launch_disablesafetychecking);
    add(b, "launch_disablemissingsfxchecking", &s.launch_disablemissingsfxchecking);
    add(b, "launch_warnaboutunusedequipment", &s.launch_warnaboutunusedequipment);
    add(b, "launch_warnaboutmissingsaveflags", &s.launch_warnaboutmissingsaveflags);
    add(b, "speed", &s.speed);
}

} // namespace

const dyn::Class& BuildConfig::reflection() {
    // The lambda gives addswitches a named builder to fill and runs on the first call only. The
    // class that build returns has to outlive this local builder, as just a reference to it is
    // kept.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        Builder b("BuildConfig");
        addswitches(b, state());
        return b.build();
    }();
    return cls;
}
