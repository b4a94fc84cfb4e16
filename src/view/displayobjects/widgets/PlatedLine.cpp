/*
 * Shows a line of text centred on a plate sized to it. The plate goes up before the text, and the
 * line is measured and printed in the same header font, so that the two fit.
 */
#include "displayobjects/widgets/PlatedLine.h"

#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/Print.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

// The face's small letters stand low: the line sits this much under the plate's middle.
constexpr double DESCENT = 18;

} // namespace

double PlatedLine::height(const std::string& line) {
    return Symbol::bounds(line, MyLocale::state().headerfont).height + 2 * PADY + DESCENT;
}

void PlatedLine::show(const std::string& id, double mid, double top, const std::string& line) {
    const auto& font = MyLocale::state().headerfont;
    const double width = Symbol::bounds(line, font).width + 2 * PADX;
    Art::getplate(id).show(mid - width / 2, top, width, height(line));
    Art::gettextfield(id).drawno_translate(mid, top + PADY, line, lumenkit::Col::WHITE, 1.0, font,
                                           lumenkit::Text::CENTER);
}

} // namespace displayobjects
