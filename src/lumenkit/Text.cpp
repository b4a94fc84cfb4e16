/*
 * Draws text, measures it and handles a simple text prompt, using fonts loaded on demand. A font
 * name and size together select a typeface: setfont() and changesize() look it up under a combined
 * key, create it when missing and store its index, and current() hands that typeface to the
 * drawing and measuring code. display() puts the text into a text field, works out its position
 * from coordinates or align markers, and draws it to the Gfx target through a matrix. input()
 * builds on display() and is called repeatedly until it returns true, after which
 * get_inputresult() takes the text.
 */
#include "lumenkit/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "kit/app/Clock.h"
#include "kit/display/TextField.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Fontclass.h"
#include "lumenkit/Fontfile.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "kit/log/Log.h"

namespace lumenkit {

namespace {

std::string lowercased(std::string s) {
    // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

Text::State& Text::state() {
    static State s;
    return s;
}

void Text::reset() {
    state() = State{};
    Fontfile::state().reset();
    kit::display::TextField::reset();
    kit::display::TrueTypeFont::reset();
}

// Resets only prompt and wrapping settings; loaded fonts and the current typeface stay.
void Text::init() {
    State& s = state();
    s.inputfocus = false;
    s.wordwrapwidth = 0;
    s.inputmaxlength = 0;
}

void Text::defaultfont() {
    addfont(std::nullopt, std::nullopt, 1);
    setfont("default", "", 1);
}

void Text::setstage(kit::display::Stage* stage) { state().gfxstage = stage; }

void Text::resettextfields() {
    for (auto& t : state().typeface) t->reset();
}

// Up to 15 significant digits, without trailing zeros: size 24 gives "default_24" and 12.5 gives
// "default_12.5". Sizes that differ only beyond that share a key. The buffer is large enough for
// any such number, so the error code is not checked.
std::string Text::typefacekey(const std::string& name, double size) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, size, std::chars_format::general, 15);
    return name + "_" + std::string(buf, r.ptr);
}

void Text::setfont(const std::string& name, const std::string& fallback, double size, bool highres,
                   double extrakerning) {
    State& s = state();
    const std::string key = fallback.empty() ? name : name + "_" + fallback;
    // A TrueType font asked for at high resolution is another load of the same key.
    const std::string memo = highres ? key + "\n" + "highres" : key;
    bool known = s.loadedkeys.count(memo) > 0;
    for (const auto& f : s.fontfile)
        if (f->typename_ && *f->typename_ == key) known = true;
    if (!known) {
        // Recorded before addfont, because addfont can lead back here through changesize while the
        // current font is "null"; the nested call then finds "default" already known.
        s.loadedkeys.insert(memo);
        // "default" names the built-in font, not a file, even before defaultfont ran.
        const bool builtin = key == "default" && !Data::assetexists("data/fonts/default.fnt");
        addfont(builtin ? std::nullopt : std::optional<std::string>(name),
                fallback.empty() ? std::nullopt : std::optional<std::string>(fallback), size,
                highres, extrakerning);
    }
    // The typeface is first selected at the size in use. This is needed because changesize below
    // returns at once when the size is unchanged, and the index would still point to the previous
    // font.
    if (s.currentfont != name) {
        s.currentfont = name;
        const std::string k = typefacekey(name, s.currentsize);
        if (!s.typefaceindex.count(k)) addtypeface(name, s.currentsize);
        s.currentindex = s.typefaceindex[k];
    }
    changesize(size);
}

void Text::addfont(const std::optional<std::string>& name,
                   const std::optional<std::string>& fallback, double size, bool highres,
                   double extrakerning) {
    State& s = state();
    kit::log::Log::trace("Adding font " + name.value_or("null") + " Fallback " +
                         fallback.value_or("null"));
    s.fontfile.push_back(std::make_shared<Fontfile>(name, fallback, highres, extrakerning));
    // A second font file under the same name takes over the index entry; the earlier one stays in
    // the list.
    s.fontfileindex[name.value_or("default")] = static_cast<int>(s.fontfile.size()) - 1;
    // currentfont is not switched here, so the size applies to the font in use at this moment. A
    // size of -1 means 24.
    changesize(size == -1 ? 24 : size);
}

void Text::addtypeface(const std::string& name, double size) {
    State& s = state();
    s.typeface.push_back(std::make_shared<Fontclass>(name, size));
    s.typefaceindex[typefacekey(name, size)] = static_cast<int>(s.typeface.size()) - 1;
}

void Text::changesize(double size) {
    State& s = state();
    if (size == s.currentsize) return;
    // -1 asks for the default size, 24.
    if (size == -1) {
        size = 24;
        if (!s.fontfileindex.count(s.currentfont))
            Debug::log("Error: changesize called on a font that hasn't been loaded yet");
    }
    // Remembered per font, so that set_font() can return to the size a font last had.
    s.fontlastsize[s.currentfont] = size;
    s.currentsize = size;
    // No font has been chosen yet, so the built-in one is loaded. currentsize already holds the
    // new size, which makes the nested changesize calls return at once instead of coming back
    // here.
    if (s.currentfont == "null") {
        addfont(std::nullopt, std::nullopt, size);
        setfont("default", "", size);
        return;
    }
    const std::string k = typefacekey(s.currentfont, size);
    // Typefaces are kept per font and size: going from 24 to 32 creates a second one, and going
    // back to 24 finds the first again.
    if (!s.typefaceindex.count(k)) addtypeface(s.currentfont, size);
    s.currentindex = s.typefaceindex[k];
}

std::string Text::get_font() { return state().currentfont; }

std::string Text::set_font(const std::string& name) {
    State& s = state();
    std::string n = lowercased(name);
    if (n.empty()) n = "default";
    // "null" is the name of no font: restoring it keeps the font in use.
    if (n != s.currentfont && n != "null") {
        auto it = s.fontlastsize.find(n);
        // A font with no remembered size is asked for with -1, which changesize turns into 24.
        setfont(n, "", it == s.fontlastsize.end() ? -1 : it->second);
    }
    return s.currentfont;
}

double Text::get_size() { return state().currentsize; }

double Text::set_size(double size) {
    if (size != state().currentsize) changesize(size);
    // Returns the size actually in effect, so setting -1 yields 24.
    return state().currentsize;
}

int Text::get_wordwrap() { return state().wordwrapwidth; }

int Text::set_wordwrap(int width) {
    if (width < 0) {
        Debug::log("Error: Text.wordwrap must be a number greater than 0.");
        width = 0;
    }
    return state().wordwrapwidth = width;
}

void Text::rotation(double angle, int xpivot, int ypivot) {
    State& s = state();
    s.textrotate = angle;
    s.textrotatexpivot = xpivot;
    s.textrotateypivot = ypivot;
}

// Always gives a usable typeface: it loads the default font when there is none and falls back to
// index 0 when the index is out of range. currenttypeface() loads nothing and gives null instead.
Fontclass& Text::current() {
    State& s = state();
    if (s.typeface.empty()) defaultfont();
    if (s.currentindex < 0 || s.currentindex >= static_cast<int>(s.typeface.size()))
        s.currentindex = 0;
    return *s.typeface[s.currentindex];
}

Fontclass* Text::currenttypeface() {
    State& s = state();
    if (s.currentindex < 0 || s.currentindex >= static_cast<int>(s.typeface.size())) return nullptr;
    return s.typeface[s.currentindex].get();
}

void Text::display(double x, double y, const std::string& text, int colour, double alpha) {
    if (text.empty()) return;
    Gfx::endmeshbatch();
    x = std::floor(x);
    y = std::floor(y);
    State& s = state();
    Fontclass& t = current();
    t.nexttextfield();
    kit::display::TextFormat format = t.tf->format();
    // Keeps the low 24 bits, so 0xFFFF8800 becomes 0xFF8800; transparency comes only from alpha.
    format.color = static_cast<std::uint32_t>(colour) & 0xFFFFFF;
    t.tf->setFormat(format);
    // The text and its bounds must be set before alignx and aligny, which measure the current text
    // field.
    t.tf->setText(text);
    t.updatebounds();
    const double X = alignx(x);
    const double Y = aligny(y);
    // x places the text on the screen, while s.align says which point of the text lies there. For
    // a 100 wide text at x = 300 with centre alignment and no offset, drawing starts at 300 - 50 =
    // 250.
    const double dx = X - aligntextx(text, s.align);
    // The matrix is shared between calls, so the previous text's transform has to be cleared.
    s.fontmatrix.identity();
    if (s.textrotate != 0) {
        if (s.textrotatexpivot != 0) s.tempxpivot = aligntextx(text, s.textrotatexpivot);
        if (s.textrotateypivot != 0) s.tempypivot = aligntexty(text, s.textrotateypivot);
        // The pivot is relative to the text's own corner, so the rotation is applied around it
        // before the text is moved to its place on the screen. The angle is in degrees: 90 becomes
        // about 1.5708 radians.
        s.fontmatrix.translate(-s.tempxpivot, -s.tempypivot);
        s.fontmatrix.rotate(s.textrotate * 3.1415 / 180);
        s.fontmatrix.translate(s.tempxpivot, s.tempypivot);
    }
    s.fontmatrix.translate(dx, Y);
    if (auto& target = Gfx::state().drawto)
        target->draw(*t.tf, &s.fontmatrix, static_cast<float>(alpha));
}

// Measuring puts the text into the current text field and leaves it there.
double Text::width(const std::string& text) {
    Fontclass& t = current();
    t.updatebounds();
    t.tf->setText(text);
    return t.get_width();
}

double Text::height(const std::string& text) {
    Fontclass& t = current();
    t.updatebounds();
    t.tf->setText(text);
    return t.get_height();
}

double Text::currentwidth() { return current().get_width(); }

double Text::currentheight() { return current().get_height(); }

// Splits a marker into an anchor and its offsets. The offsets land in the shared t1, t2 and t3, so
// they hold only for the marker resolved last.
Text::Anchor Text::resolve(double v) {
    State& s = state();
    return AlignMarker::of(v, s.t1, s.t2, s.t3);
}

// Values above -5000 are plain coordinates and are only floored; the rest are treated as markers.
// With mid 640 and a text 101 wide, the centre gives floor(640 - 50.5) = 589 plus the offset; with
// full 1280 and a width of 120, the end gives 1160 plus the offset.
double Text::alignscreen(double v, int mid, int full, double (*size)()) {
    if (v > -5000) return std::floor(v);
    State& s = state();
    switch (resolve(v)) {
    case Anchor::Centre: return std::floor(mid - size() * 0.5) + s.t1;
    case Anchor::Start: return s.t2;
    case Anchor::End: return std::floor(full - size()) + s.t3;
    }
    return v;
}

// Gives a distance within the text, not a screen position: for a width of 120 the centre is 60 and
// the end 120, plus offsets. Plain values pass through without flooring.
double Text::aligninto(double v, const std::string& text, double (*size)(const std::string&)) {
    if (v > -5000) return v;
    const Anchor a = resolve(v);
    State& s = state();
    const double t1 = s.t1, t2 = s.t2, t3 = s.t3;
    switch (a) {
    case Anchor::Centre: return t1 + std::floor(size(text) * 0.5);
    case Anchor::Start: return t2;
    case Anchor::End: return size(text) + t3;
    }
    return v;
}

double Text::alignx(double x) {
    const auto& g = Gfx::state();
    return alignscreen(x, g.screenwidthmid, g.screenwidth, currentwidth);
}

double Text::aligny(double y) {
    const auto& g = Gfx::state();
    return alignscreen(y, g.screenheightmid, g.screenheight, currentheight);
}

double Text::aligntextx(const std::string& text, double x) { return aligninto(x, text, width); }

double Text::aligntexty(const std::string& text, double y) { return aligninto(y, text, height); }

bool Text::input(double x, double y, int colour, double alpha) {
    State& s = state();
    // The first call of a prompt takes the focus and drops leftover text.
    if (!s.inputfocus) {
        s.inputfocus = true;
        s.inputbuffer.clear();
    }
    const auto length = kit::display::Utf8::length(s.inputbuffer);
    // The limit is counted and cut with the Utf8 helpers, since a byte count could split a
    // character.
    if (s.inputmaxlength > 0 && length > static_cast<std::size_t>(s.inputmaxlength))
        s.inputbuffer = kit::display::Utf8::prefix(s.inputbuffer, s.inputmaxlength);
    const auto r = kit::app::Clock::current().timerMs() % 400;
    // Without a limit the cursor blinks, shown for the last 199 of every 400 ms. With a limit it
    // is steady while there is room: at a limit of 5 it shows with 3 characters and disappears at
    // 5.
    const bool cursor =
        (r > 200 && s.inputmaxlength == 0) ||
        kit::display::Utf8::length(s.inputbuffer) < static_cast<std::size_t>(s.inputmaxlength);
    display(x, y, s.inputbuffer, colour, alpha);
    if (cursor) {
        const int a = s.align;
        // The cursor goes right after the text, so it must be drawn from its left edge whatever
        // the caller's alignment, which is put back afterwards. A 40 wide text starting at 80 puts
        // the cursor at 120.
        s.align = LEFT;
        const double px = alignx(x) - aligntextx(s.inputbuffer, a);
        display(px + width(s.inputbuffer), y, "_", colour, alpha);
        s.align = a;
    }
    // An empty buffer does not count as an answer. Nothing is cleared here; get_inputresult() does
    // that.
    return Input::justpressed(Key::ENTER) && !s.inputbuffer.empty();
}

std::string Text::get_inputresult() {
    State& s = state();
    std::string result = s.inputbuffer;
    // Cut again, as the buffer may have grown since input() last trimmed it.
    if (s.inputmaxlength > 0) result = kit::display::Utf8::prefix(result, s.inputmaxlength);
    s.inputbuffer.clear();
    // Giving up the focus makes the next input() call start a new prompt.
    s.inputfocus = false;
    return result;
}

} // namespace lumenkit
