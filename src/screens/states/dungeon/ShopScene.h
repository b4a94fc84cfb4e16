#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "displayobjects/widgets/SpeechTail.h"
#include "states/runsetup/FinaleGift.h"

namespace displayobjects {
class AnimatedShopBackground;
class Button;
class Print;
class Statusbar;
class Textbox;
} // namespace displayobjects

namespace states {

// What every shop's state holds besides its own, and the steps over it: the keeper's
// scenery and the status bar over it, the speech box and its delay, the keeper's voice once
// per entry, and the finale's gift. A shop without a keeper leaves the keeper's parts empty.
class ShopScene {
public:
    // The name over the speech box and the typing sound of the lines; the voice played once
    // per entry is the typing sound's "_voice". The speech box's tail points at the keeper's
    // head, where the scene's art stands it (stage units).
    struct Keeper {
        const char* name;
        const char* chat;
        displayobjects::SpeechTail::Point head;
    };

    static constexpr double EXITX = 2350, EXITRISE = 192;
    static constexpr int TITLECOL = 0xA2D6D3;

    std::shared_ptr<displayobjects::AnimatedShopBackground> background;
    std::shared_ptr<displayobjects::Statusbar> statusbar;
    std::shared_ptr<displayobjects::Textbox> textbox;
    // The keeper's voice is due once per entry, after textboxdelay seconds.
    bool emote = true;
    double textboxdelay = 0.5;
    // The finale's scene instead of the shop's own.
    FinaleGift gift;
    // The anvil's and the copy shop's own buttons and text fields; the other shops take
    // theirs from the pools.
    std::array<std::shared_ptr<displayobjects::Button>, 5> button;
    std::array<std::shared_ptr<displayobjects::Print>, 5> textfield;

    // Fresh pooled widgets over the scenery of the place, with a status bar when asked.
    void build(const char* place, bool withstatusbar);
    // The scenery of the place ("shop", "trading_post", "blacksmith"), shared by the shops.
    void setbackdrop(const char* place);
    void makewidgets();
    // A new entry: the delay runs again and the voice is due.
    void greet();
    // The scenery's step, drawn idle while backgrounds are shown.
    void drawbackdrop() const;
    void drawstatusbar() const;
    // Counts the delay down; once it is over the keeper's voice plays, once. True from then.
    bool waited(const Keeper& keeper);
    void voice(const Keeper& keeper);
    // The keeper's lines in the speech box, under the title, its tail toward the keeper.
    void say(const Keeper& keeper, const std::string& title, double x, double y,
             const std::vector<std::string>& lines, int halign, bool clicktodismiss) const;
    // The status bar, the speech box, the gift and the widgets freed; the scenery leaves the
    // stage.
    void free();

    // The Exit button at the bottom right: a click fades out into the step.
    static void exitbutton(void (*step)());
};

} // namespace states
