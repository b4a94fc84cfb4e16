// The names every cutscene script sees, bound in this order into each new runner.
#include <iterator>

#include "dyn/Class.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "rmscript/ScriptRunner.h"
#include "states/viewers/ViewCutscene.h"
#include "game/state/StageSize.h"

namespace {

// How valueof() gets the value of a binding. The kind also decides which of the optional members
// of Binding is read, so a row has to fill the one that fits its kind.
enum class From {
    Static, // a static operation: source is "class.name"
    Class,  // a class by its registered name
    Number, // a number read at binding time
    Trace,  // writes its argument to the trace
    Field,  // sets a named field of an object
};

// One word of the script vocabulary. Static and Class rows need source, Number rows need number
// and pass nullptr for source, and Trace and Field rows need neither. valueof() reads the member
// without testing it, so a row with the wrong one filled would use a null pointer.
struct Binding {
    const char* name;
    From from;
    const char* source = nullptr;
    int (*number)() = nullptr;
};

// The table is constexpr and can't hold the stage size itself, so it holds functions that are
// called at binding time. The cast drops a fraction: 640.5 would reach the script as 640.
int screenwidth() { return static_cast<int>(StageSize::current().width); }
int screenheight() { return static_cast<int>(StageSize::current().height); }
int screenwidthmid() { return static_cast<int>(StageSize::current().widthmid); }
int screenheightmid() { return static_cast<int>(StageSize::current().heightmid); }
// Wrapped as functions only so that these constants fit the same number column as the sizes.
int left() { return lumenkit::AlignNames::LEFT; }
int right() { return lumenkit::AlignNames::RIGHT; }
int center() { return lumenkit::AlignNames::CENTER; }
int top() { return lumenkit::AlignNames::TOP; }
int bottom() { return lumenkit::AlignNames::BOTTOM; }

// The order of the rows is the order of binding and of words(). The script's word and its source
// may differ: wait calls Cutscene.adddelay, which sets the sleep time and does not add to it, and
// rand and pick are two words for one function. Sources are strings looked up at run time, so
// renaming a class or method means changing its row too; the compiler won't notice.
constexpr Binding kBindings[] = {
    {"test", From::Static, "CutsceneFunctions.test"},
    {"play", From::Static, "CutsceneFunctions.play"},
    {"speak", From::Static, "CutsceneFunctions.speak"},
    {"speakstatecheck", From::Static, "CutsceneFunctions.speakstatecheck"},
    {"updatezizaravatextboxposition", From::Static,
     "CutsceneFunctions.updatezizaravatextboxposition"},
    {"textbox", From::Static, "CutsceneFunctions.textbox"},
    {"screenwidth", From::Number, nullptr, &screenwidth},
    {"screenheight", From::Number, nullptr, &screenheight},
    {"screenwidthmid", From::Number, nullptr, &screenwidthmid},
    {"screenheightmid", From::Number, nullptr, &screenheightmid},
    {"actor", From::Static, "CutsceneFunctions.actor"},
    {"returntotitle", From::Static, "CutsceneFunctions.returntotitle"},
    {"startgame", From::Static, "CutsceneFunctions.startgame"},
    {"startgamefromcutscene", From::Static, "CutsceneFunctions.startgamefromcutscene"},
    {"endingcredits", From::Static, "CutsceneFunctions.endingcredits"},
    {"startfinaleepisode", From::Static, "CutsceneFunctions.startfinaleepisode"},
    {"gamecompletefromcutscene", From::Static, "CutsceneFunctions.gamecompletefromcutscene"},
    {"getlanguage", From::Static, "CutsceneFunctions.getlanguage"},
    {"Col", From::Class, "lumenkit.Col"},
    {"LEFT", From::Number, nullptr, &left},
    {"RIGHT", From::Number, nullptr, &right},
    {"CENTER", From::Number, nullptr, &center},
    {"TOP", From::Number, nullptr, &top},
    {"BOTTOM", From::Number, nullptr, &bottom},
    {"Tutorial", From::Class, "Tutorial"},
    {"wait", From::Static, "Cutscene.adddelay"},
    {"softdelay", From::Static, "Cutscene.softdelay"},
    {"waitforsoftdelay", From::Static, "Cutscene.waitforsoftdelay"},
    {"cleanuptextboxes", From::Static, "CutsceneFunctions.cleanuptextboxes"},
    {"screenshake", From::Static, "CutsceneFunctions.screenshake"},
    {"addbackground", From::Static, "CutsceneFunctions.addbackground"},
    {"changebackground", From::Static, "CutsceneFunctions.changebackground"},
    {"addsprite", From::Static, "CutsceneFunctions.addsprite"},
    {"Actuate", From::Class, "motion.Actuate"},
    {"Back", From::Class, "motion.easing.Back"},
    {"Sine", From::Class, "motion.easing.Sine"},
    {"Bounce", From::Class, "motion.easing.Bounce"},
    {"Expo", From::Class, "motion.easing.Expo"},
    {"sfx", From::Static, "CutsceneFunctions.sfx"},
    {"fadein", From::Static, "FadeControl.fadein"},
    {"fadeout", From::Static, "FadeControl.fadeout"},
    {"isfading", From::Static, "FadeControl.isfading"},
    {"setdatapath", From::Static, "Cutscene.setdatapath"},
    {"getplayername", From::Static, "Game.getplayername"},
    {"impact", From::Static, "CutsceneFunctions.impact"},
    {"trace", From::Trace},
    {"pause", From::Static, "Cutscene.script_pause"},
    {"resume", From::Static, "Cutscene.script_resume"},
    {"ispaused", From::Static, "Cutscene.script_ispaused"},
    {"rand", From::Static, "CutsceneFunctions.pick"},
    {"pick", From::Static, "CutsceneFunctions.pick"},
    {"chance", From::Static, "lumenkit.Random.chance"},
    {"addfield", From::Field},
};

// Null for a name that isn't registered; both callers turn that into a null value, so the word is
// still bound but holds nothing.
const dyn::Class* classnamed(std::string_view name) {
    return dyn::Registry::global().find(name, dyn::Access::Host);
}

// Splits at the last dot, because class names may hold dots themselves: "lumenkit.Random.chance"
// gives the class "lumenkit.Random" and its member "chance".
dyn::Value staticof(const std::string& path) {
    const auto dot = path.rfind('.');
    const dyn::Class* cls = classnamed(path.substr(0, dot));
    return cls ? cls->getStatic(path.substr(dot + 1), dyn::Access::Host) : dyn::Value();
}

// A call without arguments writes "null" instead of reading a[0] from an empty span.
dyn::Value tracer() {
    return dyn::HostFunction::make("trace", 1, [](std::span<const dyn::Value> a) {
        kit::log::Log::trace(a.empty() ? "null" : dyn::Std::string(a[0]));
        return dyn::Value();
    });
}

// Takes object, field name and value, in that order. The name is turned into a string first, and a
// call with any other number of arguments sets nothing.
dyn::Value fieldsetter() {
    return dyn::HostFunction::make("addfield", 3, [](std::span<const dyn::Value> a) {
        if (a.size() == 3) dyn::Reflect::set(a[0], dyn::Std::string(a[1]), a[2]);
        return dyn::Value();
    });
}

dyn::Value valueof(const Binding& b) {
    switch (b.from) {
    case From::Static: return staticof(b.source);
    case From::Class: {
        const dyn::Class* cls = classnamed(b.source);
        return cls ? dyn::Value::ofClass(cls) : dyn::Value();
    }
    // Read now, not when the script uses the word: a stage resized later leaves the running script
    // with the old number, and the next cutscene gets the new one.
    case From::Number: return dyn::Value(static_cast<std::int32_t>(b.number()));
    case From::Trace: return tracer();
    case From::Field: return fieldsetter();
    }
    return dyn::Value();
}

// The classes the table reaches must be registered before they are looked up.
void registerbound() {
    // The returned classes are dropped, as the calls are made for the registration alone. A new
    // row that names another class of this kind needs its call here, or the word would be bound to
    // null.
    Cutscene::reflection();
    CutsceneFunctions::reflection();
    Tutorial::reflection();
    TextboxCommand::reflection();
    FadeControl::reflection();
    Game::reflection();
    lumenkit::Col::reflection();
    lumenkit::Random::reflection();
    states::ViewCutscene::reflection();
}

} // namespace

// Makes the runner and the shared state ready for a new script. begin() calls it right after
// creating the runner, which must exist by then. Variables of one cutscene's own come after it, as
// run() does with "variables".
void Cutscene::resetvariables() {
    auto& s = state();
    // Has to come before the loop, where valueof() looks the classes up by name.
    registerbound();
    s.scriptrunner->reset();
    for (const Binding& b : kBindings) s.scriptrunner->addvar(b.name, valueof(b));
    // What the previous cutscene left behind must not leak into this one: its art prefix, its
    // scripts' pause flag, its boxes and its speakers. The host's own paused flag is left alone,
    // so a paused host stays paused.
    s.datapath.clear();
    s.script_paused = false;
    // Disposes each box before dropping it; clearing the vector alone would skip dispose().
    disposetextboxes();
    s.speakermap.clear();
}

// Reads only the names and looks nothing up, so it works with no runner and before the classes are
// registered.
std::vector<std::string> Cutscene::words() {
    std::vector<std::string> out;
    for (const Binding& b : kBindings) out.emplace_back(b.name);
    return out;
}
