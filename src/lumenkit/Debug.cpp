/*
 * Collects messages in three lists that run in step (text, position, repeat count) and shows them
 * in a window at the top of the screen. log writes the line out, then either raises the last
 * entry's count or appends a new one, and opens the window. render draws it through drawwindow,
 * which also reads the mouse: the scroll bar and the "clear" button act while they are drawn. All
 * of this shares the State behind state(), where mousefocus says which part of the bar holds the
 * mouse. The last part offers the same calls to scripts by name.
 */
#include "lumenkit/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "lumenkit/DebugMouse.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "kit/log/Log.h"

namespace lumenkit {

namespace {

constexpr int WINDOWCOLOUR = 0x272822;
constexpr int LINECOLOUR = 0xCACACA;

int entries() { return static_cast<int>(Debug::state().history.size()); }

void append(const std::string& text, const PosInfo& pos) {
    auto& s = Debug::state();
    s.posinfo.push_back(pos);
    s.history.push_back(text);
    s.repeatcount.push_back(1);
    // A flood of messages must not grow memory without end: the oldest lines go.
    if (s.history.size() >= Debug::MAXHISTORY + Debug::TRIMBATCH) {
        // One n serves all three lists, since entry k of each describes the same message. The
        // check passes at 1250 entries and leaves the newest 1000, so the next trim is 250 new
        // entries away.
        const auto n = static_cast<std::ptrdiff_t>(Debug::TRIMBATCH);
        s.posinfo.erase(s.posinfo.begin(), s.posinfo.begin() + n);
        s.history.erase(s.history.begin(), s.history.begin() + n);
        s.repeatcount.erase(s.repeatcount.begin(), s.repeatcount.begin() + n);
    }
    // This is one past the last entry; log then pulls it back to entries() - height, which shows
    // the newest lines.
    s.gui.scrollpos = entries();
}

} // namespace

// Built at the first call and kept at one address for the whole run, which reflection relies on
// when it hands out a pointer to showlogwindow.
Debug::State& Debug::state() {
    static State s;
    return s;
}

std::string Debug::outputline(const std::string& message, const PosInfo& pos) {
    return pos.fileName + ":" + std::to_string(pos.lineNumber) + ": " + message;
}

void Debug::log(const std::string& message, const PosInfo& pos) {
    // Written before any folding, so a repeated message still gives a line of output each time.
    kit::log::Log::write(outputline(message, pos));

    auto& s = state();
    // Only the last entry is compared, so a, a, b, a gives three entries with counts 2, 1 and 1.
    // The empty test must come first, as back() on an empty list is undefined.
    if (s.history.empty() || !positionmatch(s.posinfo.back(), pos) || s.history.back() != message)
        append(message, pos);
    else
        s.repeatcount.back() += 1;
    auto& g = s.gui;
    // The window grows with the list up to maxlines. With 20 entries and a maxlines of 8, height
    // is 8 and the next line brings a scrollpos of 20 back to 12, so entries 12 to 19 show.
    if (g.height < entries()) g.height = std::min(entries(), g.maxlines);
    if (g.scrollpos > entries() - g.height) g.scrollpos = entries() - g.height;
    s.showlogwindow = true;
}

bool Debug::positionmatch(const PosInfo& a, const PosInfo& b) {
    return a.fileName == b.fileName && a.className == b.className && a.lineNumber == b.lineNumber &&
           a.methodName == b.methodName;
}

// Resets only the window, not the messages: height goes back to 0 and the next log call grows it
// again.
void Debug::init() { state().gui = Window(); }

void Debug::clear() {
    auto& s = state();
    s.history.clear();
    s.posinfo.clear();
    s.repeatcount.clear();
    s.showlogwindow = false;
    init();
}

bool Debug::update() {
    auto& s = state();
    if (!s.showlogwindow) return false;
    const MouseView m = DebugMouse::view();
    return Geom::inbox(m.x, m.y, 0, 0, Gfx::state().screenwidth,
                       s.gui.height * s.gui.scale * 10 + 2);
}

void Debug::render() {
    auto& s = state();
    auto& g = Gfx::state();
    // Never into an image, and never into a back buffer that does not exist.
    if (!s.showlogwindow || g.backbuffer == nullptr || g.drawto != g.backbuffer) return;
    // Text settings are shared with other drawing, so they are kept here and put back below, also
    // when drawwindow leaves early after a clear.
    const double oldsize = Text::get_size();
    const std::string oldfont = Text::get_font();
    const int oldalign = Text::align();
    s.gui.scale = std::floor(g.screenheight / 300) + 1;
    Text::set_font("default");
    Text::set_size(s.gui.scale);
    Gfx::endmeshbatch();
    drawwindow();
    Text::set_font(oldfont);
    Text::set_size(oldsize);
    Text::align() = oldalign;
}

void Debug::drawwindow() {
    auto& st = state();
    auto& g = st.gui;
    const double s = g.scale;
    const int W = Gfx::state().screenwidth;
    const MouseView m = DebugMouse::view();
    const int h = static_cast<int>(g.height * s * 10);
    Gfx::fillbox(0, 0, W, h, WINDOWCOLOUR, 0.75);

    const int b = static_cast<int>(Text::width("clear") + s * 16);
    const int iconx = static_cast<int>(W - b + s * 2), icony = static_cast<int>(h + s * 2);
    const double textx = W - b + s * 12, texty = static_cast<int>(h + s);
    if (Geom::inbox(m.x, m.y, W - b, h, b, s * 10)) {
        Gfx::fillbox(W - b, h, b, s * 10, WINDOWCOLOUR, 1);
        drawicon(iconx, icony, 0xFFFFFF, "close");
        Text::display(textx, texty, "clear", 0xFFFFFF);
        // A drag that began on the scroll bar keeps its focus while the button is held, so sliding
        // onto "clear" does not wipe the log.
        if (g.mousefocus == "none" && m.leftheld) {
            clear();
            return;
        }
    } else {
        Gfx::fillbox(W - b, h, b, s * 10, WINDOWCOLOUR, 0.5);
        drawicon(iconx, icony, LINECOLOUR, "close");
        Text::display(textx, texty, "clear", LINECOLOUR);
    }

    // The bar's range is the number of lines that do not fit: 20 entries in 8 rows give positions
    // 0 to 12. The result is written back, so a click or wheel turn moves the lines drawn just
    // below in this same frame.
    g.scrollpos = drawscrollbar(static_cast<int>(W - s * 12), 0, static_cast<int>(s * 10), h,
                                static_cast<int>(g.scrollpos), entries() - g.height, true, 1);

    for (int i = 0; i < g.height; ++i) {
        const int k = static_cast<int>(g.scrollpos + i);
        // Tested for each row because a message logged while drawing can change both scrollpos and
        // the list.
        if (k < 0 || k >= entries()) continue;
        // Copies: drawing text may log, and a log line may move the lists.
        const std::string line = st.history[k];
        const int repeats = st.repeatcount[k];
        Text::align() = Text::LEFT;
        Text::display(s * 2, s * 2 + s * 10 * i, line, LINECOLOUR);
        if (repeats > 1) {
            const double right = g.showscrollbar ? std::trunc(W - s * 14) : std::trunc(W - s * 2);
            Text::align() = Text::RIGHT;
            std::string times = "x";
            times += std::to_string(repeats);
            Text::display(right, s * 10 * i, times, 0xFFBABA);
            Text::align() = Text::LEFT;
        }
    }
}

// One scroll arrow: steps at once, then every scrollspeed + 1 frames while held.
bool Debug::scrollarrow(bool hit, const char* focus, int& p, int delta, int max) {
    auto& g = state().gui;
    // A hit takes hold only when nothing else has the mouse; once held, the arrow goes on working
    // even if the pointer slides off it.
    if (!((hit && g.mousefocus == "none") || g.mousefocus == focus)) return false;
    if (g.scrolldelay > 0) {
        g.scrolldelay -= 1;
    } else {
        g.scrolldelay = g.scrollspeed;
        p = delta < 0 ? std::max(0, p + delta) : std::min(max, p + delta);
    }
    g.mousefocus = focus;
    // True also on frames that only wait, which stops the caller from treating the press as one on
    // the track.
    return true;
}

int Debug::drawscrollbar(int x, int y, int width, int height, int position, int max, bool usewheel,
                         int step) {
    auto& g = state().gui;
    const MouseView m = DebugMouse::view();
    // Everything fits, so no bar is drawn. The focus is let go only once the button is up, as at
    // the end of a normal drag.
    if (max < 1) {
        if (!m.leftheld) g.mousefocus = "none";
        g.scrolldelay = 0;
        g.showscrollbar = false;
        return 0;
    }
    int p = position;
    if (usewheel && m.wheel != nullptr && *m.wheel != 0) {
        p = *m.wheel > 0 ? std::max(0, position - step) : std::min(max, position + step);
        *m.wheel = 0;
    }
    if (m.leftheld) {
        // The order matters: the top arrow, then the bottom one, and the track only if neither
        // took the press, since the track's box covers both arrows as well.
        if (!scrollarrow(Geom::inbox(m.x, m.y, x, y, width, 10), "topbutton", p, -step, max) &&
            !scrollarrow(Geom::inbox(m.x, m.y, x, y + height - 10, width, 10), "bottombutton", p,
                         step, max)) {
            if ((Geom::inbox(m.x, m.y, x, y, width, height) && g.mousefocus == "none") ||
                g.mousefocus == "scrollbar") {
                const double track = height - 35.0;
                if (track > 0) {
                    // The arrows take 10 each and the thumb 15, hence 35. In a bar 160 high with
                    // max 12, a mouse 70 below the top gives 62.5 * 12 / 125 + 0.5 = 6.5, so
                    // position 6.
                    const double at = ((m.y - y) - 7.5) * max / track + 0.5;
                    // Bounded before the cast, since casting a double that does not fit an int is
                    // undefined; the clamp further down then brings it into 0 to max.
                    p = static_cast<int>(std::floor(std::clamp(at, -1.0, max + 1.0)));
                }
                g.mousefocus = "scrollbar";
            }
        }
    } else {
        g.mousefocus = "none";
        g.scrolldelay = 0;
    }
    p = std::clamp(p, 0, max);
    const double s = g.scale;
    // max is at least 1 here, as smaller values returned above. At scale 2, height 160 and p 6 of
    // 12 the offset is 105 * 6 / 12 + 0.5 = 53.
    const int o = static_cast<int>(std::floor((height - s * 20 - 15) * p / max + 0.5));
    Gfx::fillbox(x, y, width, height, 0x2A282F, 1);
    Gfx::fillbox(x + 1, y + s * 10 + o, width - 1, 15, 0xB9BCC1, 1);
    drawicon(x + 2, y + 1, 0x828085, "arrowup");
    drawicon(x + 2, static_cast<int>(y + height - s * 7), 0x828085, "arrowdown");
    g.showscrollbar = true;
    return p;
}

// An icon name other than the three below draws nothing. Line thickness is shared drawing state,
// so the old value is put back at the end.
void Debug::drawicon(int x, int y, int colour, const std::string& icon) {
    const double s = state().gui.scale;
    const double old = Gfx::get_linethickness();
    Gfx::set_linethickness(s);
    if (icon == "arrowdown") {
        Gfx::filltri(x, y + s, x + 4 * s, y + 7 * s, x + 8 * s, y + s, colour, 1);
    } else if (icon == "arrowup") {
        Gfx::filltri(x, y + 7 * s, x + 4 * s, y + s, x + 8 * s, y + 7 * s, colour, 1);
    } else if (icon == "close") {
        Gfx::drawline(x + 1, y + 1, x + 6 * s, y + 6 * s, colour, 1);
        Gfx::drawline(x + 1, y + 6 * s, x + 6 * s, y + 1, colour, 1);
    }
    Gfx::set_linethickness(old);
}

// ---- By name ----------------------------------------------------------------------------

namespace {

dyn::Value positionvalue(const PosInfo& p) {
    dyn::Value o = dyn::Value::object();
    o.asDict().set("fileName", dyn::Value(p.fileName));
    o.asDict().set("lineNumber", dyn::Value(p.lineNumber));
    o.asDict().set("className", dyn::Value(p.className));
    o.asDict().set("methodName", dyn::Value(p.methodName));
    return o;
}

PosInfo positionof(const dyn::Value& v) {
    // Anything but a record becomes an empty position, so two such values match each other in
    // positionmatch.
    if (!v.isDict()) return {};
    const dyn::Dict& d = v.asDict();
    return {dyn::Std::string(d.get("fileName")), dyn::Std::toInt(d.get("lineNumber")),
            dyn::Std::string(d.get("className")), dyn::Std::string(d.get("methodName"))};
}

// The log window's state as a record (a copy: writing it changes nothing).
dyn::Value windowvalue(const Debug::Window& w) {
    dyn::Value o = dyn::Value::object();
    o.asDict().set("maxlines", dyn::Value(w.maxlines));
    o.asDict().set("height", dyn::Value(w.height));
    o.asDict().set("scrollpos", dyn::Value(w.scrollpos));
    o.asDict().set("scrollspeed", dyn::Value(w.scrollspeed));
    o.asDict().set("scrolldelay", dyn::Value(w.scrolldelay));
    o.asDict().set("mousefocus", dyn::Value(w.mousefocus));
    o.asDict().set("showscrollbar", dyn::Value(w.showscrollbar));
    o.asDict().set("scale", dyn::Value(w.scale));
    return o;
}

} // namespace

const dyn::Class& Debug::reflection() {
    using I = int;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Debug>("lumenkit.Debug")
            .staticField("showlogwindow", &state().showlogwindow)
            .staticField("history", [] { return state().history; })
            .staticField("repeatcount", [] { return state().repeatcount; })
            .staticField("posinfo",
                         [] {
                             dyn::Value a = dyn::Value::array();
                             for (const auto& p : state().posinfo)
                                 a.asArray().push_back(positionvalue(p));
                             return a;
                         })
            .staticField("gui", [] { return windowvalue(state().gui); })
            .staticField(
                "limitdrawcalls", [] { return state().limitdrawcalls; },
                [](int n) { state().limitdrawcalls = n; })
            // Calls by name come from scripts, which have no source position of their own.
            .staticMethod("log",
                          [](dyn::Value m) {
                              // Each script message has this same position, so two equal ones in a
                              // row fold into one entry whichever scripts sent them.
                              log(dyn::Std::string(m), PosInfo{"script", 0, "", ""});
                          })
            .staticMethod("clear", [] { clear(); })
            .staticMethod("init", [] { init(); })
            .staticMethod("update", [] { return update(); })
            .staticMethod("render", [] { render(); })
            .staticMethod("positionmatch",
                          [](dyn::Value a, dyn::Value b) {
                              return positionmatch(positionof(a), positionof(b));
                          })
            .staticMethod("drawwindow", [] { drawwindow(); })
            .staticMethod("drawscrollbar",
                          [](I x, I y, I w, I h, I p, I max, bool wheel, I step) {
                              return drawscrollbar(x, y, w, h, p, max, wheel, step);
                          })
            .defaults({dyn::Value(), dyn::Value(), dyn::Value(), dyn::Value(), dyn::Value(),
                       dyn::Value(), dyn::Value(), dyn::Value(1)})
            .staticMethod("drawicon",
                          [](I x, I y, I c, std::string icon) { drawicon(x, y, c, icon); })
            .build();
    return cls;
}

} // namespace lumenkit
