// "Tutorial" by name: cutscene scripts reach the whole class.
#include "dyn/ClassBuilder.h"
#include "elements/dungeon/GraphNode.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/TutorialSwitches.h"

// Builds the run-time description through which scripts read, set and call the tutorial by name.
// It joins two separate state objects, the tutorial's own and the switches, into one class, so a
// script does not see which of them holds a field. Fields are bound by address and methods by
// function pointer or by a small lambda that fixes the signature. Optional arguments are listed by
// position after the method they belong to.
const dyn::Class& Tutorial::reflection() {
    // These two references serve to take the field addresses. The addresses are kept in the class,
    // so both state objects must stay where they are for as long as scripts can use it.
    auto& s = state();
    auto& sw = TutorialSwitches::state();
    using D = double;
    using V = const dyn::Value&;
    // Built on the first call and then reused, so later calls return the same class and the chain
    // below does not run again. Each list of defaults belongs to the method just before it and
    // must match its parameters in number and order. For showsmoke, a call with x and y alone gets
    // 350 and 500 as width and height.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Tutorial>("Tutorial")
            .staticField("waitingforevent", &sw.waitingforevent)
            .staticField("eventlog", &sw.eventlog)
            .staticField("tutorialactive", &s.tutorialactive)
            .staticField("state", &s.state)
            .staticField("delay", &s.delay)
            .staticField("textboxes", &s.textboxes)
            .staticField("tempx", &s.tempx)
            .staticField("tempy", &s.tempy)
            .staticField("show_statusbar", &sw.show_statusbar)
            .staticField("show_endturn", &sw.show_endturn)
            .staticField("show_flee", &sw.show_flee)
            .staticField("show_enemymovepreview", &sw.show_enemymovepreview)
            .staticField("show_playerstats", &sw.show_playerstats)
            .staticField("show_floorcounter", &sw.show_floorcounter)
            .staticField("show_levelupinfo", &sw.show_levelupinfo)
            .staticField("show_equipmentbutton", &sw.show_equipmentbutton)
            .staticField("wait_beforeendturn", &sw.wait_beforeendturn)
            .staticField("wait_beforediceassign", &sw.wait_beforediceassign)
            .staticField("wait_ondescend", &sw.wait_ondescend)
            .staticField("debug_showtextboxesabovefade", &sw.debug_showtextboxesabovefade)
            .staticField("prevent_dicerolls", &sw.prevent_dicerolls)
            .staticField("shoptext", &s.shoptext)
            .staticField("blacksmithtext", &s.blacksmithtext)
            .staticField("tradertext", &s.tradertext)
            .staticMethod("init", &init)
            .staticMethod("update", &update)
            .staticMethod("showall", &TutorialSwitches::showall)
            .staticMethod("hideall", &TutorialSwitches::hideall)
            .staticMethod("playwarriortutorial", &playwarriortutorial)
            .staticMethod("due", &due)
            .staticMethod("changemap", [](int map) { changemap(map); })
            .staticMethod("reportevent", &TutorialSwitches::reportevent)
            .staticMethod("listenforevent", &TutorialSwitches::listenforevent)
            .staticMethod("clearevents", &TutorialSwitches::clearevents)
            .staticMethod(
                "textbox",
                [](D x, D y, V contents, int h, int v, bool click, const std::string& voice,
                   bool symbols) { textbox(x, y, contents, h, v, click, voice, symbols); })
            .defaults({{}, {}, {}, 0, 0, true, "chat_jester", false})
            .staticMethod("showarrow", &showarrow)
            .staticMethod("addsinglesmoke", &addsinglesmoke)
            .staticMethod("addfastsinglesmoke", &addfastsinglesmoke)
            .staticMethod("showsmoke", [](D x, D y, D w, D h) { showsmoke(x, y, w, h); })
            .defaults({{}, {}, 350.0, 500.0})
            .staticMethod("showfastsmoke", [](D x, D y, D w, D h) { showfastsmoke(x, y, w, h); })
            .defaults({{}, {}, 350.0, 500.0})
            .staticMethod("showsmokeonnode",
                          [](const std::shared_ptr<elements::GraphNode>& node) {
                              // A script may pass a null node; it is ignored here because the
                              // method takes a reference.
                              if (node) showsmokeonnode(*node);
                          })
            .staticMethod("smokesound", &smokesound)
            .staticMethod("alltextboxesfinished", &alltextboxesfinished)
            .staticMethod("closealltextboxes", &closealltextboxes)
            .staticMethod("clearalltextboxes", &clearalltextboxes)
            .build();
    return cls;
}
