/*
 * Runs an immediate-mode GUI: widgets are called anew each frame and recognised by the source
 * position of their call. prepare opens the frame by retiring the old windows and draw commands
 * and setting up a base window. Widget calls then take an id, claim a place at the layout cursor
 * and test the pointer, while drawing is recorded in the current window; finish replays it at the
 * end of the frame. window and end must be paired, since they push and pop the stack that decides
 * which window is current.
 */
#include "game/state/StageSize.h"
#include "game/ui/Gui.h"

#include <cmath>

#include "game/ui/Profiler.h"
#include "game/ui/Screen.h"
#include "game/ui/ShownButtons.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Core.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

using lumenkit::Text;

namespace {

// The call site's file, from the source root on, so that ids read the same on every
// machine.
std::string sitefile(const char* path) {
    // The last "src/" counts, so "/work/src/app/src/view/A.cpp" becomes "view/A.cpp"; a path
    // without it is kept whole.
    std::string p = path;
    const auto at = p.rfind("src/");
    return at == std::string::npos ? p : p.substr(at + 4);
}

bool pointerin(double x, double y, double w, double h) {
    return lumenkit::Geom::inbox(Gui::get_mousex(), Gui::get_mousey(), x, y, w, h);
}

} // namespace

// The registration enable made goes with the state: a later enable registers afresh.
void Gui::reset() {
    if (state().enabled) lumenkit::Core::withdrawplugin("gui", {&Gui::prepare, &Gui::finish});
    state().reset();
}

// ---- frame ------------------------------------------------------------------------------

void Gui::enable() {
    auto& g = state();
    if (g.enabled) return;
    lumenkit::Core::registerplugin("gui", "0.1.0");
    lumenkit::Core::checkrequirement("gui", "lumenkit", "0.12.0");
    lumenkit::Core::extend_startframe(&Gui::prepare);
    lumenkit::Core::extend_endframe(&Gui::finish);
    // The settings must exist before prepare runs below, because it reads the button spacing from
    // them.
    g.guisettings = std::make_shared<guiparts::GuiSettings>("default", 1.0);
    g.style = std::make_shared<guiparts::GuiStyle>("dark");
    g.enabled = true;
    g.hotitem = g.activeitem = g.id = g.haskeyboardfocus = g.requestingkeyboardfocus =
        g.previoushotitem = "";
    g.idcount = 0;
    g.previousid.clear();
    g.previousid_pos = 0;
    g.windowlist.clear();
    g.windowhierarchy.clear();
    g.guiwindowmemory.clear();
    g.guimenuitemcache.clear();
    g.guimenubarcache.clear();
    g.guiradiocache.clear();
    g.guitextlabelcache.clear();
    g.guiprintcache.clear();
    // A widget may be what enabled the GUI, in the middle of a frame, so the base window is made
    // now and not at the next frame start.
    prepare();
}

// Windows and their commands are marked inactive and kept, so later frames can reuse the objects.
void Gui::prepare() {
    ShownButtons::startframe();
    auto& g = state();
    g.id = g.hotitem = "";
    g.previousid_pos = 0;
    g.usedids.clear();
    g.sitecount.clear();
    g.idcount = 0;
    g.drawnthisframe = false;
    for (auto& w : g.windowlist) {
        w->active = false;
        for (auto& c : w->rendercommand) c->active = false;
        w->lastrendercommand = 0;
    }
    // Every window is inactive at this point, so this yields slot 0. end relies on that when it
    // falls back to window 0.
    const int i = getwindow();
    const int bs = g.guisettings->buttonspacing;
    g.windowlist[static_cast<std::size_t>(i)]->init(bs, bs, "frame");
    g.windowlist[static_cast<std::size_t>(i)]->type = 0;
    g.currentwindow = i;
    g.windowhierarchy.assign(1, i);
    g.alignment = Text::LEFT;
}

void Gui::finish() {
    auto& g = state();
    // A second call in the same frame does nothing until prepare clears the flag.
    if (g.drawnthisframe) return;
    Profiler::startframe(Profiler::PROFILE_GUI);
    g.drawnthisframe = true;
    // Replayed commands may change the text settings, so they are saved here and put back after
    // the loop for code outside the GUI.
    g.textfont = Text::get_font();
    g.textalign = Text::align();
    g.textsize = Text::get_size();
    for (const auto& w : g.windowlist) {
        if (w->windowmemory && w->windowmemory->layoutpass) continue;
        for (const auto& c : w->rendercommand) {
            // Commands are taken from the front each frame, so the first inactive one ends the
            // list.
            if (!c->active) break;
            c->draw();
        }
    }
    Text::set_font(g.textfont);
    Text::align() = g.textalign;
    Text::set_size(g.textsize);
    if (g.hotitem != g.previoushotitem) g._hotchanged = true;
    g.previoushotitem = g.hotitem;
    if (lumenkit::Mouse::leftheld()) {
        // A press that no widget claimed is marked "-". checkactive claims only while activeitem
        // is empty, so dragging a held button onto a widget does not activate it.
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        if (g.activeitem.empty()) g.activeitem = "-";
        KIT_STRING_FALSE_POSITIVE_END
    } else {
        // Cleared only after the frame's widgets have run, so clicked can still see which one was
        // pressed in the frame of the release.
        g.activeitem = "";
    }
    Profiler::endframe(Profiler::PROFILE_GUI);
}

std::string Gui::posid(Where where) {
    auto& g = state();
    g.newid = sitefile(where.file_name()) + "_" + std::to_string(where.line());
    // A site's id ends in a digit and its repeats in "_", so the n-th call from a site gets
    // n - 1 more "_" without probing each of them.
    int& repeats = g.sitecount[g.newid];
    g.newid.append(static_cast<std::size_t>(repeats++), '_');
    while (idinuse(g.newid)) g.newid += "_";
    const auto pos = static_cast<std::size_t>(g.previousid_pos);
    if (pos < g.previousid.size())
        g.previousid[pos] = g.newid;
    else
        g.previousid.push_back(g.newid);
    ++g.previousid_pos;
    g.usedids.insert(g.newid);
    return g.newid;
}

bool Gui::idinuse(const std::string& id) { return state().usedids.count(id) > 0; }

// The window's id is put in front, so the same call site gives different ids in different windows.
// Enabling comes first because it clears the ids.
void Gui::updateid(const std::string& elementtype, Where where) {
    auto& g = state();
    if (!g.enabled) enable();
    const std::string p = posid(where);
    g.id = current().id + "|" + p;
    g.elementtype = elementtype;
    g._changed = false;
}

// The position is worked out before verticalmove advances the cursor past the widget. Centred at
// ox = 400 with w = 101, the widget starts at 400 - 50 = 350. Where widgets overlap, the last one
// called becomes the hot item.
void Gui::checkactive(double w, double h) {
    auto& g = state();
    auto& win = current();
    const auto& s = Screen::state();
    const double ox = s.halign * StageSize::current().width + win.x;
    if (g.alignment == Text::LEFT)
        g.internalx = std::trunc(ox);
    else if (g.alignment == Text::CENTER)
        g.internalx = std::trunc(ox - std::trunc(w / 2));
    else if (g.alignment == Text::RIGHT)
        g.internalx = std::trunc(ox - std::trunc(w));
    g.internaly = std::trunc(s.valign * StageSize::current().height + win.y);
    win.verticalmove(w, h);
    if (pointerin(g.internalx, g.internaly, w, h) && !lumenkit::Input::suppress()) {
        g.hotitem = g.id;
        if (g.activeitem.empty() && lumenkit::Mouse::leftheld()) g.activeitem = g.id;
    }
}

// Needs checkactive to have run for this id: the press must have been claimed by this widget and
// the pointer must still be over it.
bool Gui::clicked() {
    const auto& g = state();
    return lumenkit::Mouse::leftclick() && g.hotitem == g.id && g.activeitem == g.id;
}

// Keyboard focus, or a widget or window being held, counts at once. With nothing held, or a press
// that began elsewhere, the pointer has to be over a window.
bool Gui::hasfocus() {
    const auto& g = state();
    if (!g.haskeyboardfocus.empty() || !g.requestingkeyboardfocus.empty()) return true;
    if (g.activeitem.empty() || g.activeitem == "-") return mouseoverwindow();
    return true;
}

double Gui::get_mousex() { return Screen::state().mousex; }
double Gui::get_mousey() { return Screen::state().mousey; }

void Gui::setfont(const std::string& font, double size) {
    // Enabling installs the default settings, so it has to happen before they are replaced.
    if (!state().enabled) enable();
    state().guisettings = std::make_shared<guiparts::GuiSettings>(font, size);
}

// Each entry is destroyed before its map is dropped. Window memory is not touched, so dragged
// windows keep their offsets.
void Gui::emptycache() {
    auto& g = state();
    if (!g.enabled) return;
    for (CacheMap* m :
         {&g.guimenuitemcache, &g.guimenubarcache, &g.guiradiocache, &g.guitextlabelcache}) {
        for (auto& [id, entry] : *m) entry->destroy();
        *m = CacheMap();
    }
    for (auto& [id, entry] : g.guiprintcache) entry->destroy();
    g.guiprintcache.clear();
}

guiparts::GuiWindow& Gui::current() {
    auto& g = state();
    // Widgets and cursor moves before the GUI's first frame get the base window.
    if (g.windowlist.empty()) enable();
    return *g.windowlist[static_cast<std::size_t>(g.currentwindow)];
}

// ---- windows and the layout cursor ------------------------------------------------------

int Gui::getwindow() {
    // Reuses the first inactive slot or adds one. Growing the list leaves GuiWindow references
    // valid, since it holds shared pointers.
    auto& g = state();
    for (std::size_t i = 0; i < g.windowlist.size(); ++i)
        if (!g.windowlist[i]->active) return static_cast<int>(i);
    g.windowlist.push_back(std::make_shared<guiparts::GuiWindow>());
    return static_cast<int>(g.windowlist.size() - 1);
}

// Resolves one axis. With a 1920 wide screen and a 400 wide window, RIGHT gives 1520 and CENTER
// 760. The boundary includes the drag offset, but the cursor left in x or y does not, only the
// inner spacing.
void Gui::windowplacement(guiparts::GuiWindow& w, bool horizontal) {
    auto& g = state();
    auto& m = *w.windowmemory;
    const auto& gfx = lumenkit::Gfx::state();
    double& pos = horizontal ? w.x : w.y;
    const double size = horizontal ? m.boundaryw : m.boundaryh;
    const int full = horizontal ? gfx.screenwidth : gfx.screenheight;
    const int mid = horizontal ? gfx.screenwidthmid : gfx.screenheightmid;
    if (pos == Text::RIGHT)
        pos = full - std::trunc(size);
    else if (pos == Text::CENTER)
        pos = mid - std::trunc(size * 0.5);
    else
        (horizontal ? g.internalx : g.internaly) = pos;
    const double off = horizontal ? m.windowxoff : m.windowyoff;
    (horizontal ? m.boundaryx : m.boundaryy) = pos + off;
    (horizontal ? m.newboundaryx : m.newboundaryy) = pos + off;
    pos += w.boundaryspacing;
}

void Gui::window(const std::string& title, double x, double y, int spacing, Where where) {
    auto& g = state();
    // Runs before a slot is taken: it may enable the GUI, which empties the window list, and it
    // sets the newid that names this window.
    updateid("window", where);
    const int i = getwindow();
    g.windowhierarchy.push_back(i);
    auto& w = *g.windowlist[static_cast<std::size_t>(i)];
    w.init(x == -1 ? Text::CENTER : x, y == -1 ? Text::CENTER : y, g.newid);
    w.type = 1;
    g.currentwindow = i;
    const auto& set = *g.guisettings;
    const auto& st = *g.style;
    w.boundaryspacing = spacing == -1 ? set.buttonspacing : spacing;
    windowplacement(w, true);
    windowplacement(w, false);
    Text::setfont(set.font, "", set.size);
    const auto& m = *w.windowmemory;
    w.skipboundarycheck = true;
    w.fillbox(m.boundaryx, m.boundaryy, m.boundaryw, m.boundaryh, st.border);
    if (w.boundaryspacing == 0) {
        w.skipboundarycheck = true;
        w.drawbox(m.boundaryx - 1, m.boundaryy - 1, m.boundaryw + 2, m.boundaryh + 2, st.button);
    }
    // Gives the cursor the drag offset that windowplacement put only into the boundary, so the
    // content moves with the frame.
    adjustposition(m.windowxoff, m.windowyoff);
    if (!title.empty()) {
        // The title is a widget of its own, so the window's id is kept and restored around it.
        const std::string keep = g.id;
        w.skipboundarycheck = true;
        w.fillbox(m.boundaryx, m.boundaryy, m.boundaryw, set.textheight, st.windowheader);
        w.y -= set.buttonspacing;
        w.skipboundarycheck = true;
        text(title, where);
        w.y += set.buttonspacing;
        g.id = keep;
    }
    if (g.debugmode) {
        w.skipboundarycheck = true;
        w.fillbox(g.internalx, g.internaly, m.boundaryw, m.boundaryh, 0x000000, 0.5);
        w.skipboundarycheck = true;
        w.print(g.internalx, g.internaly, w.id, 0xFFFFFF, 1, set.font, std::trunc(set.size * 0.5));
    }
}

void Gui::end() {
    auto& g = state();
    auto& w = current();
    auto& m = *w.windowmemory;
    if (m.layoutpass) w.finishboundary();
    if (w.type == 1 && pointerin(m.boundaryx, m.boundaryy, m.boundaryw, m.boundaryh)) {
        g.hotitem = w.id;
        // The window's widgets have already run, so a press on one of them has set activeitem, and
        // only a press on bare window area starts a drag.
        if (g.activeitem.empty() && lumenkit::Mouse::leftheld()) g.activeitem = w.id;
    }
    if (g.activeitem == w.id) {
        // The offset is used when window next places this window, so a drag shows from then on.
        m.windowxoff += lumenkit::Mouse::deltax();
        m.windowyoff += lumenkit::Mouse::deltay();
    }
    if (!g.windowhierarchy.empty()) g.windowhierarchy.pop_back();
    g.currentwindow = g.windowhierarchy.empty() ? 0 : g.windowhierarchy.back();
}

// Skips the base window, which would otherwise count as a hit, and windows still in their layout
// pass.
bool Gui::mouseoverwindow() {
    for (const auto& w : state().windowlist) {
        if (!w->active || w->type == 0 || !w->windowmemory || w->windowmemory->layoutpass) continue;
        const auto& m = *w->windowmemory;
        if (pointerin(m.newboundaryx, m.newboundaryy, m.newboundaryw, m.newboundaryh)) return true;
    }
    return false;
}

// Coordinates count from the window's boundary inside an opened window, and from the screen's own
// origin in the base window.
void Gui::moveto(double x, double y) {
    auto& w = current();
    if (w.type == 1) {
        w.x = w.windowmemory->boundaryx + x;
        w.y = w.windowmemory->boundaryy + y;
    } else {
        w.x = x;
        w.y = y;
    }
}

void Gui::adjustposition(double dx, double dy) {
    auto& w = current();
    w.x += dx;
    w.y += dy;
}

// -1 stands for the standard button spacing, so it cannot be used as a real distance. To return to
// the same column, unindent needs the same amount.
void Gui::indent(double amount, Where where) {
    if (!state().enabled) enable();
    state().id = posid(where);
    current().x += amount == -1 ? state().guisettings->buttonspacing : amount;
}

void Gui::unindent(double amount, Where where) {
    if (!state().enabled) enable();
    state().id = posid(where);
    current().x -= amount == -1 ? state().guisettings->buttonspacing : amount;
}

void Gui::space() { current().y += state().guisettings->buttonspacing; }

// Takes an offset from the window's boundary and returns that offset, not the resulting position.
double Gui::set_x(double v) {
    auto& w = current();
    w.x = w.windowmemory->boundaryx + v;
    return v;
}

double Gui::set_y(double v) {
    auto& w = current();
    w.y = w.windowmemory->boundaryy + v;
    return v;
}
