#pragma once

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace rmscript {
class ScriptRunner;
}
class Introduction;
class TextboxCommand;
class TextboxSpeaker;

// The host of cutscene scripts: it expands a cutscene's includes, binds the cutscene
// vocabulary into a fresh runner and steps it once at the end of every frame, except
// while a speech box is open, a wait runs or the host is paused. It also keeps the
// character introductions.
class Cutscene {
public:
    static constexpr const char* FOLDER = "data/text/cutscenes/";
    // The longest cutscene script, its includes in place: a script, not a data dump.
    static constexpr std::size_t MAXSCRIPTBYTES = 1u << 20;
    static constexpr const char* NOTFOUND = "File not found";

    // An include that cannot be read, or a cutscene file that is missing.
    class IncludeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct State {
        std::shared_ptr<rmscript::ScriptRunner> scriptrunner;
        bool loadedscript = false;  // started, not finished or cancelled
        bool runningscript = false; // the runner's running state, refreshed each frame
        bool paused = false;        // the host's pause: no steps
        bool script_paused = false; // the scripts' own flag; steps go on
        double scriptsleeptime = 0; // seconds the script still waits
        double softdelaytime = 0;   // a moment on the millisecond clock
        std::string activescript;   // the text handed to the runner
        std::string currentscriptname;
        std::string datapath; // prefix of the stage's art files
        // Started on a screen held black: the stage comes up once the first step has set it.
        bool uncover = false;
        std::map<std::string, std::shared_ptr<TextboxSpeaker>> speakermap;
        std::vector<std::shared_ptr<TextboxCommand>> textboxes;
        std::vector<std::shared_ptr<Introduction>> introductions;
        void reset();
    };
    static State& state();

    static void init();
    static void run(const std::string& name, const dyn::Value& variables = dyn::Value());
    static void runstring(const std::string& script);
    static void update();
    static void cancel();
    static void onfinish();
    static void pause() { state().paused = true; }
    static void resume() { state().paused = false; }
    static void script_pause() { state().script_paused = true; }
    static void script_resume() { state().script_paused = false; }
    static bool script_ispaused() { return state().script_paused; }
    static void adddelay(double seconds) { state().scriptsleeptime = seconds; }
    static void softdelay(double ms);
    static void waitforsoftdelay();
    static void setdatapath(const std::string& path) { state().datapath = path; }
    // The script with its include lines replaced by the named files of its folder;
    // throws IncludeError for a missing file, a name without extension or one that leaves
    // the folder.
    static std::string process_script(const std::string& script, const std::string& path);
    // Reads a cutscene or include file into text; else what is wrong: NOTFOUND, or its size
    // past MAXSCRIPTBYTES, naming it.
    static std::string readscript(const std::string& id, std::string& text);
    static void resetvariables();
    // The names a cutscene script may call, in their binding order.
    static std::vector<std::string> words();
    // A name that stays inside its folder: no "..", no root, no drive.
    static bool safename(const std::string& name);
    static void changezizarava(const std::string& expression);

    static void loadintroductions();
    static std::vector<std::shared_ptr<Introduction>> getintroductionlist(int intensity,
                                                                          const std::string& who);
    static std::shared_ptr<Introduction> getintroduction(int intensity, const std::string& who);

    // "Cutscene" by name.
    static const dyn::Class& reflection();

private:
    static void begin(const std::string& name, const std::string& where);
    static void step();
    // The first step's end: a stage still held black fades in, unless the script did.
    static void uncoverstage();
    // After a step: the script waits for the next frame (a box came or went, a wait, the pause).
    static bool held(std::size_t boxesbefore);
    static void reportfailure(std::exception_ptr error);
    static void describe(std::exception_ptr error);
    static void disposetextboxes();
};
