#include "elements/display/LockedBoxView.h"

#include <map>
#include <memory>
#include <string>

#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// How far a plate's lines stay inside its edges.
constexpr double PLATEMARGIN = 70;

std::shared_ptr<LocaleFont> fontnamed(const std::string& name) {
    const auto& locale = MyLocale::state();
    if (name == "headerfont") return locale.headerfont;
    if (name == "labelfont") return locale.labelfont ? locale.labelfont : locale.headerfont;
    if (name == "gamefontsmall") return locale.gamefontsmall;
    // No language applied (a bare test screen) leaves no readable face: the small one then.
    if (name == "readablefont")
        return locale.readablefont ? locale.readablefont : locale.gamefontsmall;
    return locale.gamefont;
}

// A plate's heading's face fitted to its room, by the piece's id: the box is drawn every
// frame, its heading measured only when its text, room or face changes.
struct Fitted {
    std::string text;
    double room = -1;
    std::weak_ptr<LocaleFont> font;
    std::shared_ptr<LocaleFont> fitted;
};

std::shared_ptr<LocaleFont> fittedfont(const Locked::Piece& p, double room,
                                       const std::shared_ptr<LocaleFont>& font) {
    static std::map<std::string, Fitted> last;
    Fitted& f = last[p.id];
    if (f.text != p.text || f.room != room || f.font.lock() != font)
        f = {p.text, room, font, LineFit::shrunk(p.text, room, font)};
    return f.fitted;
}

} // namespace

// Through the widget pools under each piece's id, so a box drawn every frame from one place
// reuses its plate, rectangles and prints.
void LockedBoxView::draw(const std::vector<Locked::Piece>& pieces) {
    // A plate's lines keep inside its rim: a long translation of its heading is set smaller.
    double room = 0;
    for (const Locked::Piece& p : pieces) {
        if (p.kind == Locked::Piece::RECT) {
            Art::getfillrect(p.id).show(p.x, p.y, p.w, p.h, p.colour, p.alpha);
        } else if (p.kind == Locked::Piece::PLATE) {
            Art::getplate(p.id).show(p.x, p.y, p.w, p.h, p.alpha);
            room = p.w - 2 * PLATEMARGIN;
        } else {
            displayobjects::Print& print = Art::gettextfield(p.id);
            const auto font = fontnamed(p.font);
            print.internalprint(p.x, p.y, p.text, p.colour, 1.0,
                                room > 0 ? fittedfont(p, room, font) : font,
                                lumenkit::Text::CENTER);
            print.draw();
        }
    }
}

} // namespace elements
