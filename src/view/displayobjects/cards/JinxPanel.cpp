#include "displayobjects/cards/JinxPanel.h"

#include <algorithm>

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/statuses/Jinx.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

// Each side of the description keeps this far from the card's edge.
constexpr double MARGIN = 54;

} // namespace

JinxPanel::JinxPanel() = default;

JinxPanel::~JinxPanel() { remove(); }

void JinxPanel::create(int c, const elements::Jinx&) {
    if (created) return;
    col = c;
    panelimage = std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign,
                                                  Pal::getsolidpaneltileset(c));
    panelimage->scale9grid(116, 171, 604, 319);
    titletext = CardTitle::make(MyLocale::translate("Jinx"));
    description = std::make_unique<Print>();
    created = true;
}

void JinxPanel::paneldraw(const elements::Jinx&, double px, double py, double alpha) {
    panelimage->x = px;
    panelimage->y = py;
    panelimage->set_width(WIDTH);
    panelimage->set_height(height());
    panelimage->set_alpha(alpha);
    panelimage->draw();
}

void JinxPanel::draw(const elements::Jinx& jinx, double px, double py, double alpha) {
    if (!created) create(11, jinx);
    // Fitted first: a long description makes the panel taller.
    lines = descriptionfit.fitted({MyLocale::translate(jinx.carddescription)},
                                  WIDTH - 24 - 2 * MARGIN, MyLocale::state().readablefont);
    paneldraw(jinx, px, py, alpha);
    const double mid = px + 20 + static_cast<int>((panelimage->get_width() - 24) * 0.5);
    CardTitle::draw(*titletext, mid, py + 50, jinx.name, alpha);
    drawdescription(mid, py + HEIGHT - 168 - 20, alpha);
}

double JinxPanel::height() const {
    return HEIGHT + LINESTEP * static_cast<double>(std::max<std::size_t>(lines.size(), 2) - 2);
}

// In the readable face (the small one is 8 pixels tall on a 1280 x 720 window), wrapped
// inside the card: a long text takes more lines rather than running off its sides.
void JinxPanel::drawdescription(double mid, double top, double alpha) {
    const auto& font = MyLocale::state().readablefont;
    while (morelines.size() + 1 < lines.size()) morelines.push_back(std::make_unique<Print>());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Print& line = i == 0 ? *description : *morelines[i - 1];
        line.internalprint(mid, top + LINESTEP * static_cast<double>(i), lines[i],
                           lumenkit::Col::WHITE, alpha, font, lumenkit::Text::CENTER);
        line.draw();
    }
    // Lines a longer description printed earlier leave the screen.
    for (std::size_t i = std::max<std::size_t>(lines.size(), 1); i <= morelines.size(); ++i)
        morelines[i - 1]->remove();
}

void JinxPanel::remove() {
    if (!created) return;
    if (panelimage) {
        panelimage->remove();
        panelimage->dispose();
    }
    if (titletext) {
        titletext->remove();
        titletext->dispose();
    }
    if (description) {
        description->remove();
        description->dispose();
    }
    for (auto& line : morelines) {
        line->remove();
        line->dispose();
    }
    morelines.clear();
    created = false;
}

} // namespace displayobjects
