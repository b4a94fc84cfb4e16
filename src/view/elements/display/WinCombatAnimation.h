#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

// The fight-won banner: an intro, a loop until hidden and an outro, with the gold and the
// experience popping in and out on the animations' markers.
class WinCombatAnimation : public dyn::Reflected {
public:
    using Sprite = std::shared_ptr<displayobjects::AnimatedAESprite>;
    using Callback = std::function<void()>;
    enum : int { HIDDEN = -1, INTRO = 0, LOOP = 1, OUTRO = 2 };

    // "elements.WinCombatAnimation".
    static const dyn::Class& reflection();

    WinCombatAnimation();
    ~WinCombatAnimation() override;

    // The intro with the two numbers printed but unseen; callback once it has played.
    void show(std::int32_t coins, std::int32_t exp, Callback callback = nullptr);
    // The outro; callback once it has played, then everything rewinds.
    void hide(Callback callback = nullptr);
    void onwinmarker(const std::string& name);
    // Ties the plates to a panel between them whose sides stand at left and right: the coin's
    // plate reaches under its left side, the star's under its right, each count in the room
    // between its medallion and the panel. Untied, each plate holds a three-digit count beside
    // its medallion.
    void tieto(double left, double right);
    void update();
    void draw();
    void remove();
    void dispose();

    Sprite winintro, winloop, winoutro;
    std::shared_ptr<displayobjects::Print> coinstext, exptext;
    // A framed plate under each coin or star and its count, seen as much as its count.
    using Plate = std::shared_ptr<displayobjects::LumenkitSprite>;
    Plate coinsplate, expplate;
    int state = HIDDEN;
    // The sides of the panel the plates are tied to; equal when untied.
    double panelleft = 0, panelright = 0;

private:
    displayobjects::AnimatedAESprite* current() const;
    void printnumber(displayobjects::Print& text, double x, std::int32_t value);
    void endoutro(const Callback& callback);
    // The room for a count: a three-digit one's, or a wider count's; both plates are sized by it.
    double widestcount() const;
    // A plate from left, width wide, its count's middle at mid.
    void drawplate(const Plate& plate, const std::shared_ptr<displayobjects::Print>& text,
                   double left, double width, double mid);
    // Both plates beside their medallions, their counts' room measured once a frame.
    void drawuntied();
    // Both plates reaching under the panel's sides, one width.
    void drawtied();
};

} // namespace elements
