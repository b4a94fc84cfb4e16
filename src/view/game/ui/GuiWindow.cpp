/*
 * Lays out a window's contents, records what they draw and measures the area they cover. init ties
 * the window to the memory kept under its id; widgets then move the cursor and call the drawing
 * methods, which all end in record. In a layout pass record also feeds updateboundary, and
 * finishboundary turns that measurement into the boundary in use. Fonts, sizes and spacing come
 * from the shared GUI state.
 */
#include "game/ui/GuiWindow.h"

#include "dyn/ClassBuilder.h"
#include "game/ui/Gui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace guiparts {

// An id seen for the first time gets new memory, whose layoutpass is true; the next init with that
// id turns it off. Ids must therefore differ between windows, or they share one boundary and a
// second init ends the measuring early. lastrendercommand is not rewound here.
void GuiWindow::init(double x_, double y_, const std::string& id_) {
    auto& g = Gui::state();
    id = id_;
    auto it = g.guiwindowmemory.find(id);
    if (it != g.guiwindowmemory.end()) {
        windowmemory = it->second;
        windowmemory->layoutpass = false;
    } else {
        windowmemory = std::make_shared<GuiWindowMemory>();
        g.guiwindowmemory[id] = windowmemory;
    }
    windowmemory->boundaryx = x = x_;
    windowmemory->boundaryy = y = y_;
    windowmemory->newboundaryx = x_;
    windowmemory->newboundaryy = y_;
    // Only the measurement restarts from zero size. boundaryw and boundaryh keep the result of the
    // last finishboundary.
    windowmemory->newboundaryw = 0;
    windowmemory->newboundaryh = 0;
    boundaryspacing = g.guisettings->buttonspacing;
    active = true;
}

// Steps below an item and remembers the step for horizontalmove. A 693 by 163 button with spacing
// 68 stores offsets 761 and 231 and moves y down by 231.
void GuiWindow::verticalmove(double w, double h) {
    const int s = Gui::state().guisettings->buttonspacing;
    lastoffsetx = s + w;
    lastoffsety = s + h;
    y += lastoffsety;
}

// Takes back the last verticalmove and goes right instead, placing the next item beside the
// previous one. The offsets are not cleared, so a second call without a verticalmove between them
// would climb again.
void GuiWindow::horizontalmove() {
    y -= lastoffsety;
    x += lastoffsetx;
}

// Resets x only; y is already below the last item through its verticalmove.
void GuiWindow::nextrow() { x = windowmemory->boundaryx + boundaryspacing; }

void GuiWindow::record(int kind, double x_, double y_, double w, double h, int col, double alpha,
                       const std::string& text, const std::string& font, double size, int align,
                       double coveredw, double coveredh) {
    // The count is also the index of the next free slot. The pool grows by one command when that
    // slot is missing; otherwise an existing command is overwritten, so a pointer kept to it sees
    // the new contents.
    const auto n = static_cast<std::size_t>(lastrendercommand);
    if (rendercommand.size() <= n) rendercommand.push_back(std::make_shared<Rendercommandclass>());
    rendercommand[n]->setto(kind, x_, y_, w, h, col, alpha, text, font, size, align);
    ++lastrendercommand;
    // Past this point the frame is a layout pass: the flag is used up by one drawing, and the
    // covered size is separate from w and h because text commands store 0 for both.
    if (!windowmemory->layoutpass) return;
    if (skipboundarycheck)
        skipboundarycheck = false;
    else
        updateboundary(x_, y_, coveredw, coveredh);
}

void GuiWindow::fillbox(double x_, double y_, double w, double h, int col, double alpha) {
    record(0, x_, y_, w, h, col, alpha, "", "", 1, 0, w, h);
}

void GuiWindow::drawbox(double x_, double y_, double w, double h, int col, double alpha) {
    record(1, x_, y_, w, h, col, alpha, "", "", 1, 0, w, h);
}

void GuiWindow::drawimage(double x_, double y_, int w, int h, const std::string& imagename,
                          double alpha) {
    // The image name travels in the font slot of the command.
    record(4, x_, y_, w, h, lumenkit::Col::WHITE, alpha, "", imagename, 1, 0, w, h);
}

void GuiWindow::drawtile(double x_, double y_, int w, int h, const std::string& tileset, int tile,
                         double alpha) {
    // The tileset name takes the font slot and the tile index the align slot, so a reader must
    // check the kind first.
    record(5, x_, y_, w, h, lumenkit::Col::WHITE, alpha, "", tileset, 1, tile, w, h);
}

// Kind 2 is translated text and kind 6 untranslated. The flag is tested here before record clears
// it, under the same condition by which record would use the width; the covered height is the
// GUI's text height whatever the size.
void GuiWindow::printkind(int kind, double x_, double y_, const std::string& text, int col,
                          double alpha, std::optional<std::string> font, std::optional<double> size,
                          int align) {
    const auto& s = *Gui::state().guisettings;
    const std::string f = font.value_or(s.font);
    const double z = size.value_or(s.size);
    // Only a layout pass needs the measured width.
    const double w = windowmemory->layoutpass && !skipboundarycheck ? textwidth(text, f, z) : 0;
    record(kind, x_, y_, 0, 0, col, alpha, text, f, z, align, w, s.textheight);
}

void GuiWindow::print(double x_, double y_, const std::string& text, int col, double alpha,
                      std::optional<std::string> font, std::optional<double> size, int align) {
    printkind(2, x_, y_, text, col, alpha, std::move(font), size, align);
}

void GuiWindow::print_notranslate(double x_, double y_, const std::string& text, int col,
                                  double alpha, std::optional<std::string> font,
                                  std::optional<double> size, int align) {
    printkind(6, x_, y_, text, col, alpha, std::move(font), size, align);
}

double GuiWindow::textwidth(const std::string& text, std::optional<std::string> font,
                            std::optional<double> size) {
    using lumenkit::Text;
    const auto& s = *Gui::state().guisettings;
    // Font, alignment and size are copied before the change and put back after measuring.
    // Text::align() hands out the setting itself, so the old value must be held in a plain int.
    const std::string oldfont = Text::get_font();
    const int oldalign = Text::align();
    const double oldsize = Text::get_size();
    Text::set_font(font.value_or(s.font));
    Text::set_size(size.value_or(s.size));
    Text::align() = Text::LEFT;
    const double w = Text::width(text);
    Text::set_font(oldfont);
    Text::align() = oldalign;
    Text::set_size(oldsize);
    return w;
}

// The left and top edges move first, because the width and height are counted from them. With a
// left edge of 100, spacing 68 and a box at 168 that is 693 wide, the right edge is 929 and the
// width 829.
void GuiWindow::updateboundary(double x_, double y_, double w, double h) {
    auto& m = *windowmemory;
    const double s = boundaryspacing;
    if (x_ < m.newboundaryx) m.newboundaryx = x_;
    if (y_ < m.newboundaryy) m.newboundaryy = y_;
    if (m.newboundaryx + m.newboundaryw < x_ + w + s) m.newboundaryw = x_ + w + s - m.newboundaryx;
    if (m.newboundaryy + m.newboundaryh < y_ + h + s) m.newboundaryh = y_ + h + s - m.newboundaryy;
}

// Call it after a layout pass: in other frames record adds nothing, and the zero size set by init
// would be copied over the boundary.
void GuiWindow::finishboundary() {
    auto& m = *windowmemory;
    m.boundaryx = m.newboundaryx;
    m.boundaryy = m.newboundaryy;
    m.boundaryw = m.newboundaryw;
    m.boundaryh = m.newboundaryh;
}

const dyn::Class& GuiWindow::reflection() {
    using W = GuiWindow;
    using O = std::optional<std::string>;
    using V = const dyn::Value&;
    // Turns a value that is not a number into "no size given", so the GUI's own size applies.
    auto num = [](V v) {
        return v.isNumber() ? std::optional<double>(v.asNumber()) : std::nullopt;
    };
    // C++ default arguments do not belong to a function's type, so the defaults are repeated here
    // and must be kept equal to those in the header.
    static const dyn::Class& cls =
        dyn::ClassBuilder<W>("_Gui.GuiWindow")
            .constructor<>()
            .field("lastrendercommand", &W::lastrendercommand)
            .field("boundaryspacing", &W::boundaryspacing)
            .field("skipboundarycheck", &W::skipboundarycheck)
            .field("x", &W::x)
            .field("y", &W::y)
            .field("type", &W::type)
            .field("lastoffsetx", &W::lastoffsetx)
            .field("lastoffsety", &W::lastoffsety)
            .field("active", &W::active)
            .field("id", &W::id)
            .field("windowmemory", [](W& w) { return w.windowmemory; })
            .method("init", &W::init)
            .method("verticalmove", &W::verticalmove)
            .method("horizontalmove", &W::horizontalmove)
            .method("nextrow", &W::nextrow)
            .method("fillbox", &W::fillbox)
            .defaults({{}, {}, {}, {}, {}, 1.0})
            .method("drawbox", &W::drawbox)
            .defaults({{}, {}, {}, {}, {}, 1.0})
            .method("print",
                    [num](W& w, double x, double y, const std::string& t, int c, double a, O f, V z,
                          int al) { w.print(x, y, t, c, a, std::move(f), num(z), al); })
            .defaults({{}, {}, {}, 0xFFFFFF, 1.0})
            .method("print_notranslate",
                    [num](W& w, double x, double y, const std::string& t, int c, double a, O f, V z,
                          int al) { w.print_notranslate(x, y, t, c, a, std::move(f), num(z), al); })
            .defaults({{}, {}, {}, 0xFFFFFF, 1.0})
            .method("textwidth", [num](W&, const std::string& t, O f,
                                       V z) { return textwidth(t, std::move(f), num(z)); })
            .method("updateboundary", &W::updateboundary)
            .method("finishboundary", &W::finishboundary)
            .build();
    return cls;
}

} // namespace guiparts
