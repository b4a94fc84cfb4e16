/*
 * Holds what shop scenes share: backdrop, status bar, widgets, exit button and the keeper's
 * speech. greet() arms a greeting, and waited(), asked each frame, holds it back for the delay and
 * then lets the voice sound once; free() takes the parts down again.
 */
#include "states/dungeon/ShopScene.h"

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Statusbar.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Text.h"
#include "states/dungeon/NodeVisit.h"

namespace states {

void ShopScene::build(const char* place, bool withstatusbar) {
    Art::initdisplayobjects();
    setbackdrop(place);
    if (withstatusbar) statusbar = std::make_shared<displayobjects::Statusbar>();
}

void ShopScene::setbackdrop(const char* place) {
    background = Art::getanimatedshopbackground(place);
}

void ShopScene::makewidgets() {
    for (auto& b : button) b = std::make_shared<displayobjects::Button>();
    for (auto& t : textfield) t = std::make_shared<displayobjects::Print>();
}

void ShopScene::greet() {
    emote = true;
    textboxdelay = 0.5;
}

void ShopScene::drawbackdrop() const {
    // The backdrop is updated even when backgrounds are switched off, so its animation does not
    // stand still meanwhile.
    if (!background) return;
    background->update();
    if (Screen::state().enabledisplay_backgrounds) background->drawidle();
}

void ShopScene::drawstatusbar() const {
    if (statusbar) statusbar->draw(Game::player().get());
}

// The call that uses up the delay still returns false: with steps of 0.25, a delay of 0.5 gives
// false twice and true from the third call on.
bool ShopScene::waited(const Keeper& keeper) {
    if (textboxdelay > 0) {
        textboxdelay -= Game::state().deltatime;
        return false;
    }
    voice(keeper);
    return true;
}

void ShopScene::voice(const Keeper& keeper) {
    if (!emote) return;
    audio::AudioControl::play(std::string(keeper.chat) + "_voice", std::string("normal"));
    // Cleared after playing, so later calls stay silent until greet() sets it again.
    emote = false;
}

void ShopScene::say(const Keeper& keeper, const std::string& title, double x, double y,
                    const std::vector<std::string>& lines, int halign, bool clicktodismiss) const {
    textbox->pointat = keeper.head;
    textbox->displaytitle(x, y, title, TITLECOL, lines, clicktodismiss, halign,
                          lumenkit::Text::BOTTOM, keeper.chat);
}

void ShopScene::free() {
    if (statusbar) statusbar->remove(Game::player().get());
    if (textbox) textbox->dispose();
    textbox = nullptr;
    gift.dispose();
    // Entries are null until makewidgets() has filled them, hence the tests.
    for (const auto& b : button)
        if (b) b->remove();
    for (const auto& t : textfield)
        if (t) t->remove();
    Art::clearupdisplayobjects();
    if (background) background->remove();
}

// Places, polls and draws the button in one call. EXITRISE counts up from the stage's foot, so the
// button follows the stage's height.
void ShopScene::exitbutton(void (*step)()) {
    Gui::moveto(EXITX, StageSize::current().height - EXITRISE);
    displayobjects::Button& b = Art::getbutton("exitbutton");
    if (b.show("Exit", 0, "", true)) NodeVisit::fadethen(step);
    b.draw();
}

} // namespace states
