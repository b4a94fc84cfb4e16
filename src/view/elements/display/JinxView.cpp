/*
 * Passes a jinx's calls on to its card panel; createpanel must come first, because draw and remove
 * use the panel without a null check.
 */
#include "elements/display/JinxView.h"

#include <memory>

#include "displayobjects/cards/JinxPanel.h"
#include "elements/statuses/Jinx.h"

namespace elements {

void JinxView::createpanel(Jinx& jinx) {
    jinx.jinxpanel = std::make_shared<displayobjects::JinxPanel>();
    jinx.jinxpanel->create(11, jinx);
}

void JinxView::draw(Jinx& jinx) { jinx.jinxpanel->draw(jinx, jinx.x, jinx.y); }

void JinxView::remove(Jinx& jinx) { jinx.jinxpanel->remove(); }

} // namespace elements
