#include "displayobjects/cards/CardTitle.h"

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/locale/MyLocale.h"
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
    if (const auto& font = MyLocale::state().headerfont) title.font = font;
    title.x = x;
    title.y = y;
    title.alpha = alpha;
    title.set_text(text);
    title.draw();
}

} // namespace displayobjects
