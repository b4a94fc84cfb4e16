/*
 * Draws a dark bar, a coloured bar over it whose width follows the hit points, and the numbers on
 * top.
 */
#include "standins/HealthbarStandin.h"

#include <algorithm>
#include <string>

#include "game/locale/MyLocale.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

void HealthbarStandin::draw(double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss,
                            bool warning) {
    // 30 of 40 gives 0.75, a fill 447.75 wide. A maximum of 0 or less gives an empty bar instead
    // of a division by zero. The printed numbers are not clamped.
    const double share = maxhp > 0 ? std::clamp(static_cast<double>(hp) / maxhp, 0.0, 1.0) : 0;
    back.show(x, y, WIDTH, HEIGHT, lumenkit::Col::NIGHTBLUE);
    // A showing loss takes precedence over the low-health warning.
    const int fill = hploss > 0 ? lumenkit::Col::PINK
                     : warning  ? lumenkit::Col::ORANGE
                                : lumenkit::Col::RED;
    front.show(x, y, WIDTH * share, HEIGHT, fill);
    text.internalprint(x + WIDTH / 2, y + 12, std::to_string(hp) + "/" + std::to_string(maxhp),
                       lumenkit::Col::WHITE, 1.0, MyLocale::state().gamefont,
                       lumenkit::Text::CENTER);
    text.draw();
}

void HealthbarStandin::remove() {
    back.remove();
    front.remove();
    text.remove();
}

void HealthbarStandin::dispose() {
    back.dispose();
    front.dispose();
    text.dispose();
}

} // namespace displayobjects
