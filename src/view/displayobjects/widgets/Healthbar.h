#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "dyn/Reflected.h"

namespace displayobjects {

class LumenkitSprite;
class Print;

// A fighter's hit points: the back, the front stretched by the share left and "hp/maxhp"
// centred on the bar's face, white over a dark outline so that it reads on the red front and
// on the dark back alike. A recoil (hploss) shakes the bar down and right; flash blinks the
// number.
class Healthbar : public dyn::Reflected {
public:
    // "displayobjects.Healthbar".
    static const dyn::Class& reflection();

    static constexpr int WIDTH = 597;

    Healthbar();
    ~Healthbar() override;

    void draw(double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss = 0,
              bool flash = false);
    void remove();
    void dispose();
    // The front's width for these hit points: within 0 and the full width whatever the
    // figures, and empty without a maximum.
    static int frontwidth(std::int32_t hp, std::int32_t maxhp);

    int width = WIDTH;
    bool created = false;
    std::unique_ptr<LumenkitSprite> healthbarback, healthbarfront;
    std::unique_ptr<Print> textfield;
    // The number again in the outline's ink, a step off in each direction, under it.
    std::array<std::unique_ptr<Print>, 8> outline;

private:
    void create();
    void drawnumber(double x, std::int32_t hp, std::int32_t maxhp, double hploss, bool flash);
    // How far the number's top goes for its letters' middle to sit on the front's middle.
    double tofacemiddle(double top) const;
    // Takes the number and its outline off the screen and lets go of every part.
    void releaseparts();
};

} // namespace displayobjects
