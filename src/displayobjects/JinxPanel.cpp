/*
 * Draws a jinx card from a panel sprite, a title and a text, which are built on the first draw and
 * reused until remove disposes them. Position, name and card text are passed anew with every draw,
 * so one panel can show different jinxes in turn.
 */
#include "displayobjects/JinxPanel.h"

#include "displayobjects/CardTitle.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/LumenkitTextField.h"
#include "displayobjects/Print.h"
#include "elements/statuses/Jinx.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique pointers hold, and deleting those needs the full types.
JinxPanel::JinxPanel() = default;

JinxPanel::~JinxPanel() { remove(); }

void JinxPanel::create(int c, const elements::Jinx&) {
    // A second call changes nothing, the colour included, until remove has run.
    if (created) return;
    col = c;
    panelimage = std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign,
                                                  Pal::getsolidpaneltileset(c));
    panelimage->scale9grid(116, 171, 604, 319);
    titletext = CardTitle::make("Jinx");
    description = std::make_unique<Print>();
    created = true;
}

// Call create first: panelimage is null until then.
void JinxPanel::paneldraw(const elements::Jinx&, double px, double py, double alpha) {
    panelimage->x = px;
    panelimage->y = py;
    panelimage->set_width(WIDTH);
    panelimage->set_height(HEIGHT);
    panelimage->set_alpha(alpha);
    panelimage->draw();
}

void JinxPanel::draw(const elements::Jinx& jinx, double px, double py, double alpha) {
    if (!created) create(11, jinx);
    paneldraw(jinx, px, py, alpha);
    // With a width of 792 the offset is (792 - 24) * 0.5 = 384, so title and text are both placed
    // at px + 404.
    const double mid = px + 20 + static_cast<int>((panelimage->get_width() - 24) * 0.5);
    CardTitle::draw(*titletext, mid, py + 50, jinx.name, alpha);
    description->internalprint(mid, py + panelimage->get_height() - 168 - 20,
                               MyLocale::translate(jinx.carddescription), lumenkit::Col::WHITE,
                               alpha, MyLocale::state().gamefontsmall, lumenkit::Text::CENTER);
    description->draw();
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
    // Clearing the flag lets the next draw build the parts again, and makes a repeated remove,
    // such as the destructor's, do nothing.
    created = false;
}

} // namespace displayobjects
