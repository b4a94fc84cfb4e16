/*
 * Draws a speech panel that pops open, types its lines out and closes on a click or a timer,
 * driven by one call per frame. The first display or displaytitle call measures the text in create
 * and starts the opening tween; later calls place the panel, advance the typing, draw, play the
 * voice and read the mouse. cursorline carries the progress: at -1 no words are drawn, a lower
 * index than the line count names the line being typed, and the count itself means typing is over.
 * The tweens write through this and the backing sprite, so they are stopped on anchor_ before
 * either goes away.
 */
#include "displayobjects/widgets/Textbox.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "game/config/BuildConfig.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Utf8.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace displayobjects {

namespace {

using kit::tween::Tweens;
// MARGIN is the gap kept between the box and the stage's edges; LINEPITCH is the least step
// between the lines of a titled box.
constexpr double MARGIN = 60, LINEPITCH = 90;
// The name's tab: how far it reaches round the name, and its shade of the speaker's colour.
constexpr double TABPADX = 24, TABTOP = 30, TABHEIGHT = 90, TABSHADE = 0.3;
// The first line's top with the name's tab over the box: under the tab's lower half.
constexpr double TOPLINEY = 96;

double speed() { return BuildConfig::state().speed; }

// A line of this frame's texts; a caller passing fewer texts than the box was built with
// (scripts may) gets empty lines, never a read past the end.
const std::string& lineof(const std::vector<std::string>& lines, int i) {
    // Static because the function returns a reference: a local empty string would be gone by the
    // time the caller read it.
    static const std::string none;
    return i >= 0 && i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : none;
}

// The backing sprite's width and height tweened together.
std::vector<Tweens::Property> size(LumenkitSprite& s, double w, double h) {
    // The lambdas hold the sprite by reference, so a tween made from these must be stopped before
    // the sprite is freed or replaced.
    return {{"width", [&s] { return s.get_width(); }, [&s](double v) { s.set_width(v); }, w},
            {"height", [&s] { return s.get_height(); }, [&s](double v) { s.set_height(v); }, h}};
}

} // namespace

Textbox::~Textbox() {
    // Needed besides the stop in dispose, which returns early once remove has cleared created; a
    // tween still running would write into a destroyed box.
    Tweens::shared().stop(anchor_.get());
    dispose();
}

// The dismissed test comes first, so the call that reports true draws nothing. Nothing here sets
// dismissed back to false: a closed box goes on answering true.
bool Textbox::display(double x, double y, const std::vector<std::string>& lines, bool dismiss,
                      int halign, int valign, const std::string& v) {
    if (dismissed) return true;
    clicktodismiss = dismiss;
    internaldisplay(x, y, "", "", 0, lines, halign, valign, v, false);
    return false;
}

bool Textbox::displaytitle(double x, double y, const std::string& t, int titlecol,
                           const std::vector<std::string>& lines, bool dismiss, int halign,
                           int valign, const std::string& v, const std::string& icon,
                           bool symbols) {
    if (dismissed) return true;
    clicktodismiss = dismiss;
    internaldisplay(x, y, icon, t, titlecol, lines, halign, valign, v, symbols);
    return false;
}

// Builds the parts and fixes width and height once, from the texts of the first call; later calls
// may change the words but not the size or the number of lines.
void Textbox::create(const std::string& icon, const std::string& t,
                     const std::vector<std::string>& lines) {
    created = true;
    voicerate = 0;
    // A box taken off the screen and shown again: the old panel's tweens go with it.
    Tweens::shared().stop(anchor_.get());
    backing = GameDisplayView::createbackingpanel(backingtexture);
    title = std::make_unique<Print>();
    contents.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        contents.push_back(std::make_unique<PartialPrint>());
    showcharactericon = !icon.empty();
    iconwidth = iconheight = 0;
    if (showcharactericon) {
        charactericon = icon + (Screen::state().use4kassets ? "_4k" : "_1080");
        charicon = std::make_unique<DrawImage>();
        // Set before the measuring below, since titlex and firstliney both read the portrait's
        // drawn size.
        iconwidth = lumenkit::Gfx::imagewidth(charactericon) * iconscale();
        iconheight = lumenkit::Gfx::imageheight(charactericon) * iconscale();
    }
    const auto& l = MyLocale::state();
    const double titlewidth =
        t.empty() ? 0 : Symbol::bounds(MyLocale::translate(t), l.labelfont).width;
    // The wider of the title and the longest line decides. A 300 wide title with no portrait asks
    // for 300 + 60 - 50 = 310; a 500 wide line beats it, and the 240 added below makes the box
    // 740, leaving 120 on either side of that line.
    width = static_cast<int>(std::ceil(titlewidth + titlex() - 50));
    const auto& font = shownfont();
    if (font) font->change();
    for (const auto& line : lines) {
        const std::string shown =
            t.empty() ? MyLocale::translate(line) : MyLocale::translate_minwidth(line, l.minwidth);
        width = std::max(width, static_cast<int>(Symbol::bounds(shown, font).width));
    }
    const int n = static_cast<int>(lines.size());
    // As much room right of the longest line as left of it (a titled box's lines stand 120
    // in), where they ran up to the frame's right side.
    width += t.empty() ? 150 : 240;
    // Three plain lines give 102 * 3 + 66 = 372. With a title in the corner, no portrait and the
    // 90 pitch they give 270 + 108 + 132 = 510.
    height = t.empty() ? 102 * n + 66 : static_cast<int>(linepitch() * n + 108 + firstliney());
    backing->set_width(width);
    backing->set_height(height);
    animate_in();
}

void Textbox::internaldisplay(double x, double y, const std::string& icon, const std::string& t,
                              int titlecol, const std::vector<std::string>& lines, int halign,
                              int valign, const std::string& v, bool symbols) {
    voice = v;
    if (!created) create(icon, t, lines);
    // x and y name the point the box is aligned to; from here on they are its top left corner.
    if (halign == lumenkit::Gfx::RIGHT) x -= width;
    if (halign == lumenkit::Gfx::CENTER) x -= std::trunc(width * 0.5);
    if (valign == lumenkit::Gfx::BOTTOM) y -= height;
    if (valign == lumenkit::Gfx::CENTER) y -= std::trunc(height * 0.5);
    x = std::max(x, MARGIN);
    y = std::max(y, MARGIN);
    // On a stage 1920 wide, a 600 wide box asked for at 1500 would end at 2100, past 1860, so it
    // moves to 1920 - 600 - 60 = 1260.
    if (x + width > StageSize::current().width - MARGIN)
        x = StageSize::current().width - width - MARGIN;
    if (y + height > StageSize::current().height - MARGIN)
        y = StageSize::current().height - height - MARGIN;
    shownx = x;
    showny = y;
    if (showbacking && backing) {
        // Keeps the panel centred on its final place while its size is tweened: at 300 of 600 wide
        // it is drawn at x + 300 - 150.
        backing->x = x + std::trunc(width * 0.5) - std::trunc(backing->get_width() * 0.5);
        backing->y = y + std::trunc(height * 0.5) - std::trunc(backing->get_height() * 0.5);
        backing->set_alpha(alpha * 0.9);
        backing->draw();
    }
    drawtail();
    const int n = static_cast<int>(contents.size());
    // cursorchar is the typed share of the current line, 0 to 1. At a ticker speed of 2, a line of
    // 40 characters gains 0.05 a call and takes about 20 calls. An empty line counts as typed at
    // once, which also avoids dividing by zero.
    if (cursorline >= 0 && cursorline < n) {
        const auto chars = kit::display::Utf8::length(lineof(lines, cursorline));
        cursorchar +=
            chars > 0 ? MyLocale::state().tickertextspeed / static_cast<double>(chars) : 1;
        if (cursorchar >= 1) {
            cursorchar = 0;
            ++cursorline;
        }
    }
    if (alpha > 0 && cursorline >= 0) drawtext(x, y, t, titlecol, lines, symbols);
    chatter(n);
    // The first click while text is still typing only completes it; closing takes another click,
    // and only where clicktodismiss allows it.
    if (lumenkit::Mouse::leftclick()) {
        if (cursorline < n)
            cursorline = n;
        else if (clicktodismiss)
            animate_out();
    }
    // The timer runs only after the last line is typed, so dismiss_in is reading time, not total
    // time. A negative value leaves it off.
    if (!requestdismissed && cursorline >= n && dismiss_in >= 0) {
        dismiss_in -= Game::state().deltatime;
        if (dismiss_in <= 0) animate_out();
    }
}

// The -1 of an opening or closing box fails the last test even when there are no lines.
bool Textbox::awaitsclick() const {
    return clicktodismiss && !requestdismissed && cursorline >= static_cast<int>(contents.size());
}

void Textbox::drawtext(double x, double y, const std::string& t, int titlecol,
                       const std::vector<std::string>& lines, bool symbols) {
    const bool titled = !t.empty();
    if (titled) {
        title->set_alpha(alpha);
        if (showcharactericon)
            charicon->show(x + 60, y + 24, charactericon, nullptr, alpha, iconscale());
        drawname(x, y, MyLocale::translate(t), titlecol);
    }
    // Lines before the cursor are drawn whole and the cursor's own in part. Once cursorline equals
    // the count no line matches it, so the whole text shows.
    for (int o = 0; o < static_cast<int>(contents.size()) && o <= cursorline; ++o) {
        auto& line = *contents[static_cast<std::size_t>(o)];
        line.set_alpha(alpha);
        const double fraction = o == cursorline ? cursorchar : 1.0;
        const double lx = titled ? x + 120 : x + 72;
        const double ly = titled ? y + firstliney() + linepitch() * o : y + 90 * o;
        const std::string text = MyLocale::translate(lineof(lines, o));
        if (symbols) {
            line.drawno_translate_supportsymbols(lx, ly, text, fraction, lumenkit::Col::WHITE, 1.0,
                                                 shownfont(), lumenkit::Text::LEFT);
        } else {
            line.internalprint(lx, ly, text, fraction, lumenkit::Col::WHITE, 1.0, shownfont(),
                               lumenkit::Text::LEFT);
            line.draw();
        }
    }
}

void Textbox::drawname(double x, double y, const std::string& shown, int titlecol) {
    const auto& font = MyLocale::state().labelfont;
    const double w = Symbol::bounds(shown, font).width + 2 * TABPADX;
    // A 200 wide name makes a 248 wide tab. Over a 600 wide box it starts at x + 176, with half
    // its height above the top edge; in the corner it starts TABPADX early so that the name itself
    // lands on titlex.
    const double left = nameabove() ? x + std::trunc((width - w) * 0.5) : x + titlex() - TABPADX;
    const double top = nameabove() ? y - TABHEIGHT * 0.5 : y + TABTOP;
    if (!nametab) nametab = std::make_unique<LumenkitPrimative>();
    nametab->setto(left, top, w, TABHEIGHT);
    nametab->color = lumenkit::Col::multiplylightness(titlecol, TABSHADE);
    nametab->alpha = alpha * 0.95;
    nametab->compose();
    nametab->draw();
    title->internalprint(left + TABPADX, top, shown, titlecol, 1.0, font, lumenkit::Text::LEFT);
    title->draw();
}

bool Textbox::nameabove() const { return nameontop && !showcharactericon; }

void Textbox::drawtail() {
    // The tail is shaped from the panel's present bounds, so it needs a panel already drawn this
    // frame; internaldisplay calls this after backing->draw().
    const bool shown = showbacking && backing && backing->attached && backing->image;
    if (!shown || !pointat) {
        if (tail) tail->remove();
        return;
    }
    if (!tail) tail = std::make_unique<SpeechTail>();
    tail->show(backing->image->bounds(nullptr), *pointat, alpha * 0.9);
}

// Halves the larger art so that the layout is the same for both sets: 600 pixels at 0.5 take the
// room of 300 at 1.0.
double Textbox::iconscale() const { return Screen::state().use4kassets ? 0.5 : 1.0; }

// Right of the portrait with its name's tab a gap clear of it (the tab reaching TABPADX
// round the name stood pressed against the portrait), else where the lines' margin is.
double Textbox::titlex() const { return showcharactericon ? 60 + iconwidth + 60 : 60; }

// Under the title, and under the portrait when it reaches lower.
double Textbox::firstliney() const {
    if (nameabove()) return TOPLINEY;
    // A portrait 200 high pushes the lines to 24 + 200 + 24 = 248; one up to 84 high leaves them
    // at 132.
    return showcharactericon ? std::max(132.0, 24 + iconheight + 24) : 132;
}

const std::shared_ptr<LocaleFont>& Textbox::shownfont() const {
    return linefont ? linefont : MyLocale::state().readablefont;
}

double Textbox::linepitch() const {
    const auto& readable = MyLocale::state().readablefont;
    // Without a face of its own, or a readable size to compare with, the box keeps the plain
    // pitch. Otherwise a face of 60 against a readable 48 gives 102, and a smaller face still gets
    // 90.
    if (!linefont || !readable || readable->size <= 0) return LINEPITCH;
    return std::max(LINEPITCH, LINEPITCH + linefont->size - readable->size);
}

void Textbox::chatter(int n) {
    if (voice.empty()) return;
    if (lumenkit::S::isinstring(voice, "chat_")) {
        if (voicerate <= 0) {
            audio::AudioControl::play(voice);
            // A chat_ voice repeats at this interval while text remains. When the wait runs out
            // after typing has ended it sounds once more, then the long wait keeps it quiet. Other
            // voices use voicerate as a played flag, which create resets.
            voicerate = cursorline < n ? 0.05 / speed() : 10000;
        } else {
            voicerate -= Game::state().deltatime;
        }
    } else if (voicerate == 0) {
        audio::AudioControl::play(voice);
        voicerate = 1;
    }
}

void Textbox::animate_in() {
    alpha = 0;
    backing->set_width(width * 0.5);
    backing->set_height(height * 0.5);
    auto& tweens = Tweens::shared();
    tweens.to(
        anchor_, {{"alpha", [this] { return alpha; }, [this](double v) { alpha = v; }, 1.0}},
        {.seconds = 0.2 / speed(), .curve = lumenkitaddons::Easing::easeOutSine, .complete = {}});
    // Typing starts from this tween's completion, so no line is drawn over a half-open panel
    // unless a click has moved the cursor. width and height must be final by now.
    tweens.to(anchor_, size(*backing, width, height),
              {.seconds = 0.15 / speed(),
               .curve = lumenkitaddons::Easing::easeInSine,
               .complete = [this] { cursorline = 0; }});
}

void Textbox::animate_out() {
    if (requestdismissed) return;
    requestdismissed = true;
    // Hides the words at once, while the empty panel shrinks.
    cursorline = -1;
    // Nothing to shrink (never shown, or freed): closed at once, so no owner waits forever.
    if (!backing) {
        dismissed = true;
        return;
    }
    Tweens::shared().to(anchor_, size(*backing, width * 0.1, height * 0.1),
                        {.seconds = 0.15 / speed(),
                         .curve = lumenkitaddons::Easing::easeOutSine,
                         .complete = [this] { dismissed = true; }});
}

// Takes the parts off the screen and clears created, so the next display call goes through create
// and opens the box afresh.
void Textbox::remove() {
    if (!created) return;
    created = false;
    if (backing) backing->remove();
    if (title) title->remove();
    if (nametab) nametab->remove();
    for (auto& line : contents) line->remove();
    if (showcharactericon && charicon) charicon->remove();
    if (tail) tail->remove();
}

void Textbox::dispose() {
    if (!created) return;
    created = false;
    // Must precede backing.reset(), as the size tweens refer to that sprite.
    Tweens::shared().stop(anchor_.get());
    if (backing) {
        backing->remove();
        backing->dispose();
        backing.reset();
    }
    if (title) {
        title->remove();
        title->dispose();
        title.reset();
    }
    if (nametab) nametab->dispose();
    nametab.reset();
    for (auto& line : contents) {
        line->remove();
        line->dispose();
    }
    contents.clear();
    if (showcharactericon && charicon) charicon->dispose();
    charicon.reset();
    tail.reset();
}

} // namespace displayobjects
