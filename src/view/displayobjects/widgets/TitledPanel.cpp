#include "displayobjects/widgets/TitledPanel.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/ui/GameDisplayView.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {
constexpr int GREY = 0xC8C0D8;
// The subtitle tells what a click does: a light ink at the choices' size, not a faint caption.
constexpr int SUBTITLEGREY = 0xDCD6EA;
// The notice's lines, as far apart as list rows.
constexpr double NOTICESTEP = TitledPanel::LINESTEP;
// The prints the header keeps; the notice's follow.
constexpr std::size_t TITLE = 0, SUBTITLE = 1, NOTICE = 2;
} // namespace

TitledPanel::TitledPanel()
    : backing(GameDisplayView::createbackingpanel()), rule(std::make_unique<FillRect>()) {}

TitledPanel::~TitledPanel() {
    remove();
    if (backing) backing->dispose();
    rule->dispose();
    for (auto& p : prints) p->dispose();
}

Print& TitledPanel::print(std::size_t i) {
    while (prints.size() <= i) prints.push_back(std::make_unique<Print>());
    return *prints[i];
}

void TitledPanel::draw(double x, double y, double width, double height, const std::string& title,
                       const std::string& subtitle) {
    x_ = x, y_ = y, width_ = width, height_ = height;
    backing->x = x;
    backing->y = y;
    backing->set_width(width);
    backing->set_height(height);
    // Solid: the curtains and the spotlights behind would run through its lines.
    backing->set_alpha(1.0);
    backing->draw();
    const auto& fonts = MyLocale::state();
    print(TITLE).drawtranslate(titlecentred_ ? centre() : left(), y + 42, title,
                               lumenkit::Col::WHITE, 1.0, fonts.barfont,
                               titlecentred_ ? lumenkit::Text::CENTER : lumenkit::Text::LEFT);
    const double header = subtitle.empty() ? SHORTHEADER : HEADER;
    if (subtitle.empty())
        print(SUBTITLE).remove();
    else
        print(SUBTITLE).drawtranslate(left(), y + 112, subtitle, SUBTITLEGREY, 1.0,
                                      fonts.choicefont, lumenkit::Text::LEFT);
    rule->show(left(), y + header - 12, width - 2 * PADDING, 4, lumenkit::Col::WHITE, 0.25);
    contenttop_ = y + header + 20;
    for (std::size_t i = NOTICE; i < prints.size(); ++i) prints[i]->remove();
}

// Its hints in grey under it, as large: a player reads them to know what to do.
void TitledPanel::notice(const std::vector<std::string>& lines, bool lead) {
    centredlines(lines, MyLocale::state().readablefont, !lead, top() + 120);
}

void TitledPanel::figures(const std::vector<std::string>& lines) {
    // Their rows' middle on the content box's, not hung from its top.
    const double rows = NOTICESTEP * static_cast<double>(lines.size());
    centredlines(lines, MyLocale::state().notefont, true, (top() + bottom() - rows) / 2);
}

const std::vector<std::pair<std::string, int>>&
TitledPanel::wrapped(const std::vector<std::string>& lines, const std::shared_ptr<LocaleFont>& font,
                     bool allwhite) {
    std::vector<std::string> asked;
    for (const auto& line : lines) asked.push_back(MyLocale::translate(line));
    Wrapped& w = wrapped_;
    if (w.asked == asked && w.width == width() && w.font.lock() == font && w.allwhite == allwhite)
        return w.shown;
    w = {asked, width(), font, allwhite, {}};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const int colour = i == 0 || allwhite ? lumenkit::Col::WHITE : GREY;
        for (const auto& line : LineFit::wrapped({asked[i]}, width(), font))
            w.shown.emplace_back(line, colour);
    }
    return w.shown;
}

void TitledPanel::centredlines(const std::vector<std::string>& lines,
                               const std::shared_ptr<LocaleFont>& font, bool allwhite, double y) {
    const auto& shown = wrapped(lines, font, allwhite);
    // A long translation's lines close up and stand in the box's middle rather than run past
    // its foot; no closer than the face's own height.
    double step = NOTICESTEP;
    const double rows = static_cast<double>(shown.size());
    if (!shown.empty() && y + rows * step > bottom()) {
        step = std::max(font ? font->size * 1.2 : 0.0, (bottom() - top()) / rows);
        y = top() + (bottom() - top() - rows * step) / 2;
    }
    std::size_t at = NOTICE;
    for (const auto& [line, colour] : shown) {
        print(at++).drawno_translate(centre(), y, line, colour, 1.0, font, lumenkit::Text::CENTER);
        y += step;
    }
}

void TitledPanel::remove() {
    if (backing) backing->remove();
    rule->remove();
    for (auto& p : prints) p->remove();
}

} // namespace displayobjects
