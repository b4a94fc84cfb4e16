/*
 * Draws the credits page of the options overlay and moves its scroll position, which counts
 * records, not pixels. On each draw a fresh walk goes through the credit records: those before the
 * position only update its state, the rest are printed downwards from a fixed top. Scroll input is
 * read after the drawing, so a change shows on the next draw. The page uses widgets that
 * buildwidgets makes, so it has to be reached through displaysettingsmenu.
 */
#include "states/options/Settings.h"

#include <algorithm>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/CreditTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Gui.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// Where the credits are printed, walking the records in order.
struct CreditsWalk {
    double y = 0;
    std::string category;
    bool secondcolumn = false;

    // Carries the state on as show would, but leaves y alone. A page that starts inside a category
    // therefore has no heading for it, and one that starts on a right-hand tester leaves the row's
    // left half blank. The test has to match the two-column case in show.
    void skip(const elements::templates::CreditTemplate& c) {
        category = c.category;
        if (c.role == "Beta Testing" && c.role == c.category) secondcolumn = !secondcolumn;
    }
    void show(const elements::templates::CreditTemplate& c, const std::string& n) {
        const double cx = StageSize::current().widthmid;
        const auto& l = MyLocale::state();
        if (c.category != category) {
            if (!category.empty()) y += 120;
            Art::gettextfield("creditscategory" + n)
                .drawno_translate(cx, y, c.category, 0xFFFFFF, 1.0, l.headerfont,
                                  lumenkit::Text::CENTER);
            y += 120;
            category = c.category;
        }
        auto& name = Art::gettextfield("creditsname" + n);
        // By now category is this record's own, so a role is printed only where it differs from
        // the heading.
        if (c.role != category) {
            Art::gettextfield("creditsrole" + n)
                .drawno_translate(cx - 30, y, c.role, 0xFFFFFF, 1.0, l.captionfont,
                                  lumenkit::Text::RIGHT);
            name.drawno_translate(cx + 30, y - 18, c.name, 0xFFFFFF, 1.0, l.gamefont,
                                  lumenkit::Text::LEFT);
        } else if (c.role == "Beta Testing") {
            // Two columns: a row is done after its right-hand name.
            if (!secondcolumn) {
                name.drawno_translate(cx - 60, y - 18, c.name, 0xFFFFFF, 1.0, l.gamefont,
                                      lumenkit::Text::RIGHT);
            } else {
                name.drawno_translate(cx + 60, y - 18, c.name, 0xFFFFFF, 1.0, l.gamefont,
                                      lumenkit::Text::LEFT);
                y += 108;
            }
            secondcolumn = !secondcolumn;
            return;
        } else {
            name.drawno_translate(cx, y - 18, c.name, 0xFFFFFF, 1.0, l.gamefont,
                                  lumenkit::Text::CENTER);
        }
        y += 108;
    }
};

} // namespace

double Settings::creditsscrollmax(std::size_t records) {
    // The cast comes before the subtraction: as size_t, 4 - 10 would wrap to a huge number. With
    // 12 records the result is 2.
    return std::max(0.0, static_cast<double>(records) - 10);
}

void Settings::showcredits() {
    const double cx = StageSize::current().widthmid, cy = StageSize::current().heightmid;
    showbackground(0.8);
    showversioninfo();
    showtitle("Credits");
    Art::gettextfield().drawtranslate(cx, cy - 864,
                                      "(to do: make these all cool looking and stuff)", 0xFFFFFF,
                                      1.0, MyLocale::state().gamefont, lumenkit::Text::CENTER);
    const auto& credits = Gamedata::state().credits;
    CreditsWalk walk;
    walk.y = cy - 684;
    for (std::size_t n = 0; n < credits.size(); ++n) {
        // A fractional position rounds up: at 2.5, records 0 to 2 are skipped.
        if (static_cast<double>(n) < state().creditsscrollposition)
            walk.skip(*credits[n]);
        else
            walk.show(*credits[n], std::to_string(n));
    }
    scrollcredits(credits.size());
    displaymodebutton();
    optionsbutton();
}

void Settings::scrollcredits(std::size_t records) {
    auto& position = state().creditsscrollposition;
    const double top = creditsscrollmax(records);
    const int wheel = lumenkit::Mouse::state().mousewheel;
    if (wheel > 0)
        position -= 1;
    else if (wheel < 0)
        position += 1;
    // Pulls back a wheel step past either end before the scrollbar gets the position.
    position = std::min(std::max(position, 0.0), top);
    // Ten records or fewer fit the page: nothing to scroll.
    if (top <= 0) return;
    Gui::moveto(StageSize::current().widthmid + 960, 360);
    position = Art::getgui().scrollbar(StageSize::current().height - 600, 0, top, position);
}

} // namespace states
