// Text boxes of the GUI: one box at a time owns the keyboard; its text is edited in the
// framework's shared buffer and handed back to the caller when the box gives the focus up.
#include <cmath>

#include "game/ui/Gui.h"
#include "kit/app/Clock.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Input.h"
#include "lumenkit/Key.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

using lumenkit::Input;
using lumenkit::Key;
using lumenkit::Text;

namespace {

// Gives the current widget the keyboard and loads its text into both buffers. They must start
// equal: textboxfocus copies the shared buffer over g.inputbuffer in the same call, so stale
// shared text would replace this box's own.
void takefocus(const std::string& text) {
    auto& g = Gui::state();
    g.haskeyboardfocus = g.id;
    Text::inputbuffer() = g.inputbuffer = text;
}

} // namespace

// Draws the box before textboxfocus handles the input, so a focused box shows the buffer as its
// previous call left it.
std::string Gui::textbox(const char* type, int lines, const std::string& text, double width,
                         Where where) {
    auto& g = state();
    updateid(type, where);
    const bool editor = lines > 0;
    const auto& s = *g.guisettings;
    const auto& st = *g.style;
    const double w = width < 0 ? std::trunc(s.buttonwidth * 1.5) : width;
    const double h = s.inputboxsize * (editor ? lines : 1);
    checkactive(w, h);
    const double x = g.internalx, y = g.internaly;
    const bool focused = g.haskeyboardfocus == g.id;
    std::string shown = focused ? g.inputbuffer : text;
    // Masks only the drawn copy, with one asterisk per byte; the buffer keeps the real text.
    if (g.passwordmode) shown = std::string(shown.size(), '*');
    auto& win = current();
    win.fillbox(x, y, w, h, st.border);
    const int outline = focused || pressed() ? st.activehighlight
                        : hot()              ? st.highlight
                                             : st.button;
    win.drawbox(x, y, w, h, outline);
    // The cursor shows in the later half of a 400 ms cycle: at 1100 ms the remainder is 300 and it
    // is drawn, at 1350 ms it is 150 and it is not. It is added after the masking, so it stays an
    // underscore.
    if (focused && kit::app::Clock::current().timerMs() % 400 > 200) shown += "_";
    win.print(x + 3, y + s.inboxboxtextyoffset, shown, st.textcol);

    return textboxfocus(text, editor);
}

// Focus passes through a request. With A focused and B after it, TAB sets the request to "-"
// during A's call; A commits because a request is pending, and B, finding the focus free, takes it
// later in the same frame. A box cannot retake the focus in the call that commits, since the
// taking is tested first.
std::string Gui::textboxfocus(const std::string& text, bool editor) {
    auto& g = state();
    if (Input::justpressed(Key::TAB)) {
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        g.requestingkeyboardfocus = "-";
        KIT_STRING_FALSE_POSITIVE_END
        Input::forcerelease(Key::TAB);
    }
    const bool asked = g.requestingkeyboardfocus == g.id || g.requestingkeyboardfocus == "-";
    if (asked && g.haskeyboardfocus.empty()) {
        g.requestingkeyboardfocus = "";
        takefocus(text);
    }
    // If another box owns the keyboard, the click only leaves a request: the owner commits when it
    // next runs, and this box takes over in a later call.
    if (clicked()) {
        if (g.haskeyboardfocus.empty())
            takefocus(text);
        else
            g.requestingkeyboardfocus = g.id;
    }
    if (g.haskeyboardfocus != g.id) return text;
    // A click on the box that already has the focus requests itself; without this line that
    // request would end the editing.
    if (g.requestingkeyboardfocus == g.id) g.requestingkeyboardfocus = "";
    g.inputbuffer = Text::inputbuffer();
    const bool enter = Input::justpressed(Key::ENTER);
    // The newline goes into the shared buffer after the copy above, so g.inputbuffer receives it
    // on the next call.
    if (editor && enter) Text::inputbuffer() += "\n";
    // ESCAPE commits the typed text just as ENTER does; it does not restore the old one.
    const bool commit = (!editor && enter) || Input::justpressed(Key::ESCAPE) ||
                        (lumenkit::Mouse::leftclick() && !hot()) ||
                        !g.requestingkeyboardfocus.empty();
    if (!commit) return text;
    std::string result = g.inputbuffer;
    g.value = dyn::Value(result);
    g.inputbuffer.clear();
    Text::inputbuffer().clear();
    g.haskeyboardfocus.clear();
    // Set on every commit, even when the text is the same as before.
    g._changed = true;
    return result;
}

std::optional<std::string> Gui::typing() {
    const auto& g = state();
    // The empty test keeps an empty id from matching when no box has the focus.
    if (g.haskeyboardfocus.empty() || g.haskeyboardfocus != g.id) return std::nullopt;
    return g.inputbuffer;
}

void Gui::retype(const std::string& text) {
    auto& g = state();
    // Acts on whichever box has the focus, not on the current id.
    if (g.haskeyboardfocus.empty()) return;
    Text::inputbuffer() = g.inputbuffer = text;
}

std::string Gui::input(const std::string& text, double width, Where where) {
    return textbox("inputbox", 0, text, width, where);
}

std::string Gui::password(const std::string& text, double width, Where where) {
    state().passwordmode = true;
    std::string result = input(text, width, where);
    state().passwordmode = false;
    return result;
}

std::string Gui::texteditor(int lines, const std::string& text, double width, Where where) {
    // At least one line, because textbox treats zero lines as a single-line input box.
    return textbox("texteditor", lines < 1 ? 1 : lines, text, width, where);
}
