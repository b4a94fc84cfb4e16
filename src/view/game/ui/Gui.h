#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dyn/Value.h"
#include "game/ui/GuiCache.h"
#include "game/ui/GuiPrintCache.h"
#include "game/ui/GuiSettings.h"
#include "game/ui/GuiStyle.h"
#include "game/ui/GuiWindow.h"
#include "game/ui/GuiWindowMemory.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}

// The immediate-mode GUI: a widget is one call per frame that takes an id from its call
// site, lays itself out at the current window's cursor, hit-tests, records its drawing and
// returns its value. Only ids, hot/active items, focus and window memories outlive a frame.
class Gui {
public:
    using Where = kit::SourceLocation;
    using CacheMap = std::map<std::string, std::shared_ptr<guiparts::GuiCache>>;

    struct State {
        bool enabled = false;
        bool drawnthisframe = false;
        // Identity of the widget being processed: window name + "|" + position id.
        std::string id;
        std::string newid;
        // Position ids handed out, the first previousid_pos of them in this frame.
        std::vector<std::string> previousid;
        int previousid_pos = 0;
        // The same ids of this frame as a set, so that a repeat is found at once.
        std::unordered_set<std::string> usedids;
        // How many ids each call site has handed out this frame.
        std::unordered_map<std::string, int> sitecount;
        int idcount = 0;
        std::string elementtype;
        std::string hotitem, previoushotitem;
        // "-" while a press that began over no widget is held.
        std::string activeitem;
        bool _hotchanged = false;
        bool _changed = false;
        std::string haskeyboardfocus, requestingkeyboardfocus;
        std::string inputbuffer;
        bool passwordmode = false;
        dyn::Value value;
        std::shared_ptr<guiparts::GuiWindowMemory> lastmenubar;
        double lastmenuxposition = 0;
        int alignment = 0;
        double internalx = 0, internaly = 0;
        // The text module's state, saved around the GUI's drawing.
        std::string textfont;
        double textsize = 0;
        int textalign = 0;
        // Pooled windows: index 0 is normally the base window "frame".
        std::vector<std::shared_ptr<guiparts::GuiWindow>> windowlist;
        std::vector<int> windowhierarchy;
        int currentwindow = 0;
        std::map<std::string, std::shared_ptr<guiparts::GuiWindowMemory>> guiwindowmemory;
        CacheMap guimenuitemcache, guimenubarcache, guiradiocache, guitextlabelcache;
        std::map<std::string, std::shared_ptr<guiparts::GuiPrintCache>> guiprintcache;
        std::map<std::string, std::shared_ptr<guiparts::GuiPrintCache>> tempprintcache;
        std::shared_ptr<guiparts::GuiSettings> guisettings =
            std::make_shared<guiparts::GuiSettings>();
        std::shared_ptr<guiparts::GuiStyle> style = std::make_shared<guiparts::GuiStyle>();
        bool debugmode = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // Class-initialisation values; an enabled gui also leaves the framework's plug-in list
    // and frame hooks, so that enabling it again registers it once.
    static void reset();

    // --- frame ---
    static void enable();
    static void prepare();
    static void finish();
    static void drawnow() { finish(); }
    static std::string posid(Where where);
    static bool idinuse(const std::string& id);
    static void updateid(const std::string& elementtype, Where where);
    static void checkactive(double w, double h);
    static bool changed() { return state()._changed; }
    static bool hotchanged() { return state()._hotchanged; }
    static bool hasfocus();
    static double get_mousex();
    static double get_mousey();
    static void setfont(const std::string& font, double size = 1.0);
    static void emptycache();
    static guiparts::GuiWindow& current();

    // --- windows and the layout cursor ---
    static int getwindow();
    static void window(const std::string& title, double x = -1, double y = -1, int spacing = -1,
                       Where where = Where::current());
    static void end();
    static bool mouseoverwindow();
    static void moveto(double x, double y);
    static void adjustposition(double dx, double dy);
    static void indent(double amount = -1, Where where = Where::current());
    static void unindent(double amount = -1, Where where = Where::current());
    static void nextrow() { current().nextrow(); }
    static void shift() { current().horizontalmove(); }
    static void space();
    static void align(int a) { state().alignment = a; }
    static double get_x() { return current().x; }
    static double get_y() { return current().y; }
    static double set_x(double v);
    static double set_y(double v);

    // --- widgets ---
    static bool button(const std::string& label, Where where = Where::current());
    static bool radio(const std::string& label, bool selected, Where where = Where::current());
    static double slider(double width, double min, double max, double value,
                         Where where = Where::current());
    static double scrollbar(double height, double min, double max, double value,
                            Where where = Where::current());
    static void text(const std::string& label, Where where = Where::current());
    static void text_notranslate(const std::string& label, Where where = Where::current());

    // --- text input ---
    static std::string input(const std::string& text, double width = -1,
                             Where where = Where::current());
    static std::string password(const std::string& text, double width = -1,
                                Where where = Where::current());
    static std::string texteditor(int lines, const std::string& text, double width = -1,
                                  Where where = Where::current());

    // --- menus ---
    static std::string menubar(const std::vector<std::string>& titles,
                               Where where = Where::current());
    static std::string menulist(const std::vector<std::string>& entries,
                                Where where = Where::current());
    static bool menuitem(const std::string& label, double minwidth = 0,
                         Where where = Where::current());

    // The widget just processed is under the pointer / pressed on.
    // What the text box just drawn (the current id) holds while it has the keyboard: typed,
    // not yet given back. None when another box or none has it.
    static std::optional<std::string> typing();
    // Replaces what the focused box holds, for a page that keeps only some characters.
    static void retype(const std::string& text);
    // The keyboard focus of the text box just drawn (the current id): TAB, focus requests and
    // clicks move it; the focused box edits the shared buffer and, when editing ends, gives
    // back the committed text. Otherwise the text passed in comes back.
    static std::string textboxfocus(const std::string& text, bool editor = false);
    static bool hot() { return state().hotitem == state().id; }
    static bool pressed() { return hot() && state().activeitem == state().id; }
    // The common click rule: the left button went down this frame on this widget.
    static bool clicked();
    // A label's width from a widget's cache; measure runs when the cache cannot answer.
    template <class Measure>
    static double labelwidth(CacheMap& cache, const std::string& label, Measure measure);

    // "Gui" by name.
    static const dyn::Class& reflection();

private:
    static void slideraxis(bool horizontal, double length, double min, double max, double& value,
                           const char* type, Where where);
    static std::string textbox(const char* type, int lines, const std::string& text, double width,
                               Where where);
    static void textlabel(const std::string& label, bool translate, Where where);
    static void overlayid(double x, double y, double w, double h);
    static void windowplacement(guiparts::GuiWindow& w, bool horizontal);
};

template <class Measure>
double Gui::labelwidth(CacheMap& cache, const std::string& label, Measure measure) {
    const std::string& key = state().id;
    double width = -1;
    auto it = cache.find(key);
    if (it != cache.end()) {
        if (it->second->text == label) {
            width = it->second->width;
        } else {
            it->second->volatile_ = true;
            width = measure();
        }
    }
    if (it == cache.end() || width == -1) {
        width = measure();
        auto entry = std::make_shared<guiparts::GuiCache>();
        entry->text = label;
        entry->width = static_cast<int>(width);
        cache[key] = entry;
    }
    return width;
}
