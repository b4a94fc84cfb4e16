/*
 * Builds and draws a card's header line, and picks the type size for it as a "[N%]" mark set
 * before the name. The caller keeps the field that make returns and hands it to draw for each
 * frame. fitted writes the mark and unmarked takes it off again.
 */
#include "displayobjects/cards/CardTitle.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

std::unique_ptr<LumenkitTextField> CardTitle::make(const std::string& text) {
    auto title = std::make_unique<LumenkitTextField>(0, 0, text, lumenkit::Col::WHITE, 1.0,
                                                     MyLocale::state().headerfont);
    title->textalign = lumenkit::Text::CENTER;
    return title;
}

void CardTitle::draw(LumenkitTextField& title, double x, double y, const std::string& text,
                     double alpha) {
    title.screenalign(Screen::state().halign, Screen::state().valign);
    // While no header font is loaded the field keeps the font it has.
    if (const auto& font = MyLocale::state().headerfont) title.font = font;
    title.x = x;
    title.y = y;
    title.alpha = alpha;
    title.set_text(text);
    title.draw();
}

std::string CardTitle::fitted(const std::string& name, double width) {
    const auto& font = MyLocale::state().headerfont;
    const double natural = font ? Symbol::bounds(name, font).width : 0;
    auto marked = [&name](int percent) {
        std::string mark = "[";
        mark.append(std::to_string(percent)).append("%]").append(name);
        return mark;
    };
    // With no font or no measurable width there is nothing to divide by, so the name gets the full
    // size. Otherwise a font of size 48 gives a least of 75, and a name 380 wide in a room of 400
    // starts at 105. The least wins over both the full size and the width, so a very long name can
    // still overrun.
    if (natural <= 0 || font->size <= 0) return marked(FULLSIZE);
    // Type of 12 window pixels is 36 logical units of the 3840 x 2160 screen.
    const int least = static_cast<int>(std::ceil(100 * 36 / font->size / 5 - 1e-9)) * 5;
    // The guess from the natural width, then down a step while the set line is still wider:
    // glyphs do not all grow alike.
    int percent =
        std::max(least, std::min(FULLSIZE, static_cast<int>(100 * width / natural / 5) * 5));
    while (percent > least && Symbol::bounds(marked(percent), font).width > width) percent -= 5;
    return marked(percent);
}

std::string CardTitle::unmarked(const std::string& title) {
    // "[115%]Axe" has its "%]" at 4, so the name starts at 6.
    const auto end = title.find("%]");
    if (title.rfind('[', 0) != 0 || end == std::string::npos) return title;
    return title.substr(end + 2);
}

} // namespace displayobjects
