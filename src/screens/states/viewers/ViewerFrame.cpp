/*
 * Builds, draws and takes down the backdrop and status bar around a viewer's own content, and
 * supplies its heading and "Back" button. build() has to run before the frame can show; drawing
 * and taking down skip a part that is null.
 */
#include "states/viewers/ViewerFrame.h"

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/PlatedLine.h"
#include "displayobjects/widgets/Statusbar.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "states/dungeon/Dungeon.h"

namespace states {

void ViewerFrame::build() {
    const auto floor = Dungeon::currentfloor();
    // Stays null without a floor or when the floor has no style, and drawbackground() then draws
    // nothing.
    background = floor && floor->style ? Art::getanimateddungeonbackground(*floor->style) : nullptr;
    Art::initdisplayobjects();
    statusbar = std::make_shared<displayobjects::Statusbar>();
}

void ViewerFrame::drawbackground() const {
    if (background) background->updateanddraw(Screen::state().enabledisplay_backgrounds);
}

void ViewerFrame::drawstatusbar() const {
    if (statusbar) statusbar->draw(Game::player().get());
}

void ViewerFrame::decompose(void (*content)()) const {
    if (background) background->remove();
    // The shared widgets are cleared before content() runs, so content() should free just what the
    // viewer itself holds.
    Art::clearupdisplayobjects();
    content();
    if (statusbar) statusbar->remove(Game::player().get());
}

void ViewerFrame::heading(const std::string& id, const std::string& title) {
    // The line's top where the bare title's stood.
    constexpr double LINETOP = 120;
    displayobjects::PlatedLine::show(id, StageSize::current().widthmid,
                                     LINETOP - displayobjects::PlatedLine::PADY, "[huge]" + title);
}

// Draws the button as well as reading it, so a viewer calls it in each frame.
bool ViewerFrame::back() {
    Gui::moveto(2350, StageSize::current().height - 192);
    return Art::getbutton().showanddraw("Back");
}

} // namespace states
