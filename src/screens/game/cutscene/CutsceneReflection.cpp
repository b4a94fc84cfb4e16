// "Cutscene" by name.
#include "dyn/ClassBuilder.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Introduction.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "rmscript/ScriptRunner.h"

const dyn::Class& Cutscene::reflection() {
    // The static fields below are bound by the addresses of this object's members, and the class
    // is built a single time. state() therefore has to go on returning the same object, or scripts
    // would read and write one the game no longer uses.
    auto& s = state();
    using S = const std::string&;
    // The speakers, boxes and introductions that Cutscene hands to scripts are classes of their
    // own. Asking for their reflections here makes sure they are built before the class whose
    // fields and methods refer to them.
    Introduction::reflection();
    TextboxSpeaker::reflection();
    TextboxCommand::reflection();
    // Built on the first call and kept, so later calls cost nothing more than the three lookups
    // above. The lambda gives "run" a fixed form of two arguments, a name and the variables; a new
    // static field or method of Cutscene can be reached by name once it is added to this chain.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Cutscene>("Cutscene")
            .staticField("scriptrunner", &s.scriptrunner)
            .hostWritesOnly()
            .staticField("loadedscript", &s.loadedscript)
            .staticField("runningscript", &s.runningscript)
            .staticField("paused", &s.paused)
            .staticField("script_paused", &s.script_paused)
            .staticField("scriptsleeptime", &s.scriptsleeptime)
            .staticField("softdelaytime", &s.softdelaytime)
            .staticField("activescript", &s.activescript)
            .staticField("currentscriptname", &s.currentscriptname)
            .staticField("datapath", &s.datapath)
            .staticField("textboxes", &s.textboxes)
            .staticField("introductions", &s.introductions)
            .staticMethod("init", &init)
            .staticMethod("run", [](S name, const dyn::Value& v) { run(name, v); })
            .staticMethod("runstring", &runstring)
            .staticMethod("update", &update)
            .staticMethod("cancel", &cancel)
            .staticMethod("onfinish", &onfinish)
            .staticMethod("pause", &pause)
            .staticMethod("resume", &resume)
            .staticMethod("script_pause", &script_pause)
            .staticMethod("script_resume", &script_resume)
            .staticMethod("script_ispaused", &script_ispaused)
            .staticMethod("adddelay", &adddelay)
            .staticMethod("softdelay", &softdelay)
            .staticMethod("waitforsoftdelay", &waitforsoftdelay)
            .staticMethod("setdatapath", &setdatapath)
            .staticMethod("process_script", &process_script)
            .staticMethod("changezizarava", &changezizarava)
            .staticMethod("loadintroductions", &loadintroductions)
            .staticMethod("getintroductionlist", &getintroductionlist)
            .staticMethod("getintroduction", &getintroduction)
            .build();
    return cls;
}
