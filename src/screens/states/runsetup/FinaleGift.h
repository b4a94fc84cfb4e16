#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace displayobjects {
class Textbox;
}
namespace elements {
class LevelUpReward;
}

namespace states {

// The finale's scene at the anvil, the trading post and the shop: the keeper talks, slides
// an extra die in, the player takes it with "Ok", the keeper has the last word and the screen
// fades out. One object per screen; step 0 is outside the finale.
class FinaleGift {
public:
    // How the keeper speaks.
    struct Speaker {
        std::string name;  // "Ned", "Val": title and the finale words' speaker
        std::string voice; // the typing sound
        double x = 0, y = 0;
        int halign = 0;
        // The last line said; the ones from 3 up to it go in boxes of their own first.
        std::int32_t lastline = 3;
    };

    // Steps 1 to 5; 0 outside the finale.
    std::int32_t step = 0;
    // The keeper's voice is due at the start of a speech.
    bool emote = true;
    std::shared_ptr<elements::LevelUpReward> dice;
    // The x of the gift card; it slides in from off the screen to rest and out again.
    double x = 0, away = 0, rest = 0;
    std::shared_ptr<displayobjects::Textbox> textbox;

    // From the right, or from the left when fromleft.
    void start(bool fromleft = false);
    // One frame; leave runs once the last line was said and the screen is black.
    void frame(const Speaker& who, void (*leave)());
    // The "Ok" under the gift: one more die, once.
    bool accept();
    void dispose();

private:
    bool say(const Speaker& who, std::int32_t line, bool pooled);
    // The boxes before the last line, each once the one before it finished.
    bool saybefore(const Speaker& who);
    void voice(const Speaker& who);
    void slide(double to, std::function<void()> complete);
};

} // namespace states
