#pragma once

#include <memory>
#include <string>

namespace displayobjects {
class AnimatedBackground;
class Statusbar;
} // namespace displayobjects

namespace states {

// What a viewer opened from the map shows around its own content, and where leaving goes:
// the floor's backdrop behind it and the status bar over it.
struct ViewerFrame {
    std::string returnscene;
    std::shared_ptr<displayobjects::AnimatedBackground> background;
    std::shared_ptr<displayobjects::Statusbar> statusbar;

    // The current floor's backdrop (none off the map), a fresh widget pool and status bar.
    void build();
    void drawbackground() const;
    void drawstatusbar() const;
    // Takes the frame down around the viewer's own display objects, which content frees.
    void decompose(void (*content)()) const;

    // The viewer's translated title on the game's plate at the top middle, as other screens'
    // headings stand, where it stood bare on the backdrop.
    static void heading(const std::string& id, const std::string& title);
    // The "Back" button at the bottom right; whether it was clicked.
    static bool back();
};

} // namespace states
