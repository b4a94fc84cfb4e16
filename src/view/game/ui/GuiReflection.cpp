// "Gui" by name: its state, frame, windows and widgets. Widgets called by name take the
// call site of this table, so repeated calls in a frame are told apart by their order.
#include "dyn/ClassBuilder.h"
#include "game/ui/Gui.h"

namespace {

// Turns a dynamic value into the string list that menubar and menulist take. Anything but an array
// gives an empty list, for which menubar returns an empty string and menulist opens a window
// without entries.
std::vector<std::string> texts(const dyn::Value& list) {
    std::vector<std::string> out;
    if (!list.isArray()) return out;
    // A non-string element becomes an empty string instead of being skipped, so the later ones
    // keep their index, which is what menubar remembers as its open menu. In menulist such an
    // element is drawn as a separator.
    for (const auto& v : list.asArray()) out.push_back(v.isString() ? v.asString() : "");
    return out;
}

} // namespace

// The table is built once, on the first call, and then shared. Containers such as the window list,
// the window memories and the caches are not registered, so code working by name reaches them only
// through the methods.
const dyn::Class& Gui::reflection() {
    // The field addresses taken below are kept for as long as the table lives, so state() must
    // return the same object every time. State::reset() respects this: it assigns new values into
    // the existing object and does not replace it.
    auto& g = state();
    using S = const std::string&;
    using D = double;
    using V = const dyn::Value&;
    // The settings and the style go through functions because resetting the state replaces their
    // shared pointers; each access must fetch the current one. Methods that take a call site are
    // wrapped in lambdas, since a plain function pointer loses default arguments; the site is then
    // the lambda's own line. Each defaults list belongs to the method just above it: texteditor
    // called by name without arguments gets 4 lines, an empty text and width -1, which textbox
    // turns into one and a half button widths. The properties name their accessors as strings,
    // which must match the methods registered below.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Gui>("Gui")
            .staticField("enabled", &g.enabled)
            .staticField("drawnthisframe", &g.drawnthisframe)
            .staticField("id", &g.id)
            .staticField("newid", &g.newid)
            .staticField("previousid_pos", &g.previousid_pos)
            .staticField("idcount", &g.idcount)
            .staticField("elementtype", &g.elementtype)
            .staticField("hotitem", &g.hotitem)
            .staticField("previoushotitem", &g.previoushotitem)
            .staticField("activeitem", &g.activeitem)
            .staticField("_hotchanged", &g._hotchanged)
            .staticField("_changed", &g._changed)
            .staticField("haskeyboardfocus", &g.haskeyboardfocus)
            .staticField("requestingkeyboardfocus", &g.requestingkeyboardfocus)
            .staticField("inputbuffer", &g.inputbuffer)
            .staticField("passwordmode", &g.passwordmode)
            .staticField("value", &g.value)
            .staticField("lastmenuxposition", &g.lastmenuxposition)
            .staticField("alignment", &g.alignment)
            .staticField("internalx", &g.internalx)
            .staticField("internaly", &g.internaly)
            .staticField("currentwindow", &g.currentwindow)
            .staticField("debugmode", &g.debugmode)
            .staticField("guisettings", [] { return state().guisettings; })
            .staticField("style", [] { return state().style; })
            .staticProperty("mousex", "get_mousex")
            .staticProperty("mousey", "get_mousey")
            .staticProperty("x", "get_x", "set_x")
            .staticProperty("y", "get_y", "set_y")
            .staticMethod("enable", &enable)
            .staticMethod("prepare", &prepare)
            .staticMethod("finish", &finish)
            .staticMethod("drawnow", &drawnow)
            .staticMethod("idinuse", &idinuse)
            .staticMethod("updateid", [](S type) { updateid(type, Where::current()); })
            .staticMethod("checkactive", &checkactive)
            .staticMethod("changed", &changed)
            .staticMethod("hotchanged", &hotchanged)
            .staticMethod("hasfocus", &hasfocus)
            .staticMethod("get_mousex", &get_mousex)
            .staticMethod("get_mousey", &get_mousey)
            .staticMethod("setfont", [](S f, D size) { setfont(f, size); })
            .defaults({{}, 1.0})
            .staticMethod("emptycache", &emptycache)
            .staticMethod("getwindow", &getwindow)
            .staticMethod("window", [](S t, D x, D y, int sp) { window(t, x, y, sp); })
            .defaults({{}, -1.0, -1.0, -1})
            .staticMethod("end", &end)
            .staticMethod("mouseoverwindow", &mouseoverwindow)
            .staticMethod("moveto", &moveto)
            .staticMethod("adjustposition", &adjustposition)
            .staticMethod("indent", [](D a) { indent(a); })
            .defaults({-1.0})
            .staticMethod("unindent", [](D a) { unindent(a); })
            .defaults({-1.0})
            .staticMethod("nextrow", &nextrow)
            .staticMethod("shift", &shift)
            .staticMethod("space", &space)
            .staticMethod("align", &align)
            .staticMethod("get_x", &get_x)
            .staticMethod("get_y", &get_y)
            .staticMethod("set_x", &set_x)
            .staticMethod("set_y", &set_y)
            .staticMethod("button", [](S l) { return button(l); })
            .staticMethod("radio", [](S l, bool s) { return radio(l, s); })
            .staticMethod("slider", [](D w, D a, D b, D v) { return slider(w, a, b, v); })
            .staticMethod("scrollbar", [](D h, D a, D b, D v) { return scrollbar(h, a, b, v); })
            .staticMethod("text", [](S l) { text(l); })
            .staticMethod("text_notranslate", [](S l) { text_notranslate(l); })
            .staticMethod("input", [](S t, D w) { return input(t, w); })
            .defaults({{}, -1.0})
            .staticMethod("password", [](S t, D w) { return password(t, w); })
            .defaults({{}, -1.0})
            .staticMethod("texteditor", [](int n, S t, D w) { return texteditor(n, t, w); })
            .defaults({4, {}, -1.0})
            .staticMethod("menubar", [](V titles) { return menubar(texts(titles)); })
            .staticMethod("menulist", [](V entries) { return menulist(texts(entries)); })
            .staticMethod("menuitem", [](S l, D m) { return menuitem(l, m); })
            .defaults({{}, 0.0})
            .build();
    return cls;
}
