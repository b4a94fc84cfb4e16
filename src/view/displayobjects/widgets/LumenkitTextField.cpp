/*
 * Lays out and places text on the screen, keeping the composed text, format and measured size for
 * a text and face in a class-wide cache. A draw first asks drawntop for the top, which composes
 * and measures when there is no layout yet or the entry is flagged, then shifts the field for its
 * alignment and adds it to the screen. Fields with the same text and face share an entry through
 * shared pointers, so one dropped from the cache lives on while a field still holds it.
 */
#include "displayobjects/widgets/LumenkitTextField.h"

#include <cmath>
#include <vector>

#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "kit/display/TextField.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

constexpr float UNBOUNDED = 100000;

LumenkitTextField::State& cachestate() { return LumenkitTextField::state(); }

const char* horizontal(int textalign) {
    if (textalign == lumenkit::Text::CENTER) return "center";
    if (textalign == lumenkit::Text::RIGHT) return "right";
    return "left";
}

// Before a language is loaded (tools, tests) text is set in the built-in font.
std::shared_ptr<LocaleFont> orgamefont(std::shared_ptr<LocaleFont> font) {
    if (font) return font;
    if (!MyLocale::state().gamefont)
        MyLocale::state().gamefont = std::make_shared<LocaleFont>("default", "", 24, "game", 24);
    return MyLocale::state().gamefont;
}

} // namespace

LumenkitTextField::LumenkitTextField(double x_, double y_, const std::string& text, int col,
                                     double alpha_, std::shared_ptr<LocaleFont> font_)
    : _col(col), _text(text), x(x_), y(y_), textalign(lumenkit::Text::align()), alpha(alpha_),
      font(orgamefont(std::move(font_))), halign(Screen::state().halign),
      valign(Screen::state().valign) {}

LumenkitTextField::~LumenkitTextField() { dispose(); }

// Starts an empty cache. Fields that hold an entry of the old map keep it alive through their own
// pointer.
void LumenkitTextField::init() { cachestate().map = std::make_unique<CacheMap>(); }

LumenkitTextField::CacheMap& LumenkitTextField::printcache() {
    if (!cachestate().map) init();
    return *cachestate().map;
}

std::string LumenkitTextField::cachekey(const std::string& text, const LocaleFont& font) {
    // A role's English alternate shares its cache name: the face tells them apart.
    return text + "_" + font.get_fullname() + "_" + font.cachename;
}

std::shared_ptr<PrintCache> LumenkitTextField::compose(const std::string& text, LocaleFont& font,
                                                       int textalign) {
    auto& cache = printcache();
    const std::string key = cachekey(text, font);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    font.change();
    auto entry = std::make_shared<PrintCache>();
    entry->text =
        font.uppercaseonly ? MyLocale::uppercase(text, MyLocale::state().currentlanguage) : text;
    auto format = std::make_shared<kit::display::TextFormat>();
    format->font = font.fallback.empty() ? font.font : font.font + "_" + font.fallback;
    format->size = font.size;
    // White is just a starting value: the entry is shared and its key holds no colour, so
    // localcompose puts the field's own colour into a copy of the format.
    format->color = 0xFFFFFF;
    format->horizontalAlign = horizontal(textalign);
    format->verticalAlign = "top";
    entry->format = format;
    cache[key] = entry;
    return entry;
}

void LumenkitTextField::clearcache() {
    if (!cachestate().map) return;
    auto& cache = *cachestate().map;
    // Keys are copied out first because erasing an entry invalidates the iterator a loop over the
    // map would stand on.
    std::vector<std::string> keys;
    keys.reserve(cache.size());
    for (const auto& [k, v] : cache) keys.push_back(k);
    for (const auto& k : keys) {
        auto& entry = cache[k];
        if (entry->skipclear) continue;
        // Destroying flags the entry and erasing frees its key, so a field still holding it
        // composes again on its next draw and gets a fresh entry.
        entry->destroy();
        cache.erase(k);
    }
}

void LumenkitTextField::screenalign(double h, double v) {
    halign = h;
    valign = v;
}

void LumenkitTextField::localcompose() {
    textcache = compose(_text, font->fortext(_text), textalign);
    textcache->skipclear = skipclear;
    kit::display::TextFormat format =
        textcache->format ? *textcache->format : kit::display::TextFormat{};
    if (!textfield) {
        // Laid out unbounded from the left edge: draw does the alignment with the measured size.
        textfield = std::make_shared<kit::display::TextField>(UNBOUNDED, UNBOUNDED, "", format);
        textfield->setWordWrap(false);
    }
    format.color = static_cast<std::uint32_t>(_col);
    format.horizontalAlign = "left";
    format.verticalAlign = "top";
    textfield->setFormat(format);
    textfield->setText(textcache->text.value_or(""));
    const auto bounds = textfield->textBounds();
    textcache->width = static_cast<int>(std::ceil(bounds.width));
    // Rounded up twice: a measured width of 100.2 becomes 101, and its half, 50.5, becomes 51.
    textcache->halfwidth = static_cast<int>(std::ceil(textcache->width * 0.5));
    textcache->height = static_cast<int>(std::ceil(bounds.height));
    width = textcache->width;
    height = textcache->height;
}

void LumenkitTextField::draw() {
    // Comes first, since it creates textfield and textcache where needed and the lines below use
    // both unchecked.
    const double fy = drawntop();
    double fx = std::trunc(halign * StageSize::current().width + x + font->xoffset);
    if (partial && textfield->percent() != percent) textfield->setPercent(percent);
    if (textalign == lumenkit::Text::CENTER)
        fx -= textcache->halfwidth;
    else if (textalign == lumenkit::Text::RIGHT)
        fx -= textcache->width;
    textfield->setPosition(static_cast<float>(fx), static_cast<float>(fy));
    textfield->setAlpha(static_cast<float>(alpha));
    Screen::addchild(textfield);
    attached = true;
}

double LumenkitTextField::drawntop() {
    if (!textfield || !textcache || textcache->forceredraw) {
        localcompose();
        textcache->forceredraw = false;
    }
    // With valign 0, y 100 and no offsets the top is trunc(98) + 12 = 110.
    return std::trunc(valign * StageSize::current().height + y - 2.0 + font->yoffset +
                      textcache->yadjust) +
           12;
}

void LumenkitTextField::remove() {
    if (!attached) return;
    Screen::removechild(textfield.get());
    attached = false;
}

void LumenkitTextField::dispose() {
    remove();
    // Anything still holding the kit field (a stage that was never told) lets go with it.
    if (textfield) {
        if (auto* parent = textfield->parent()) parent->removeChild(textfield.get());
        textfield.reset();
    }
    // Lets the next clearcache drop the entry this field had kept.
    if (textcache && textcache->skipclear) textcache->skipclear = false;
}

// The colour is part of the kit field's format, so a change has to pass through localcompose. The
// draw follows at once and puts the field on screen; an equal value does neither.
int LumenkitTextField::set_col(int value) {
    if (value == _col) return _col;
    _col = value;
    if (textcache) textcache->forceredraw = true;
    draw();
    return _col;
}

const std::string& LumenkitTextField::set_text(const std::string& value) {
    if (value == _text) return _text;
    _text = value;
    // The flag goes on the old text's entry; the draw then composes and points textcache at the
    // entry for the new text.
    if (textcache) textcache->forceredraw = true;
    draw();
    return _text;
}

} // namespace displayobjects
