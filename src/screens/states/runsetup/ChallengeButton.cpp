#include "states/runsetup/ChallengeButton.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/ChallengeTemplate.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {
// The card's name line: at 115% it read 9 pixels tall on a 1280 x 720 window.
constexpr const char* NAMESIZE = "[160%]";
// The name stays readable on a faded card: only its picture fades.
constexpr double NAMEALPHA = 0.9;
// A hidden card's "???" and, under it, the word for its state; a revealed card's name stands
// on that word's line. The last line of every card keeps one baseline along the strip: the
// selected card's, raised, drops by its raise.
constexpr double NAMEY = 230, STATEY = 310;
// The "New!" tab in the top corner of a card waiting to be collected: as wide as its word and
// a margin, so that the card's number beside it stays in sight, its inset and its ink.
constexpr double NEWPAD = 14, NEWMAXW = 212, NEWIN = 26;
constexpr int NEWINK = 0x2A2238;
// The selected card stands in a gold frame a little outside its rim: pink alone read as the
// mark of a done card, which has its "New!".
constexpr double SELECTMARGIN = 15, SELECTTHICK = 12;
// Every card stands on a solid face inside its panel's rounded rim, so that a locked one
// reads as a card and not as a faint outline on the floor. Its number and its state's mark
// stand well inside the rim: nearer, they sat on the pink card's rounded corner. The selected
// card alone is lit; a done one says so by its "New!" and its gold word, not by a frame that
// vied with the selection's.
constexpr double FACEIN = 18, MARKIN = 48, MARKTOP = 30;
constexpr int GOLD = 0xFFD84A, NUMBERINK = 0xE8E2F0, LOCKEDINK = 0xB8AED0;
// Each hidden card has a face of its own dark hue, so that a row of them reads as eight
// cards and not one stamped eight times; all stay cool and dark under the white "???". A
// card waiting to be collected stands on a lit plum, brighter than any locked one.
constexpr int FACES[] = {0x2E2943, 0x1F3D4A, 0x2A3058, 0x2A4034,
                         0x3B3A2C, 0x223A5C, 0x3A3A4C, 0x1F4440};
constexpr int READYFACE = 0x5C4A86;
constexpr double READYALPHA = 0.85;
// The number and the lock read 14 pixels tall or more, the number on a plate of its own.
constexpr const char* MARKSIZE = "[135%]";
constexpr double PLATEW = 84, PLATEH = 78, PLATEIN = 30;
constexpr int PLATE = 0x17141F;
// The question mark's picture sits low enough to leave the top row to the number and the
// lock or "New!" beside it.
constexpr double PICTUREY = 84;
} // namespace

std::string ChallengeButton::hiddenpicture(const elements::templates::ChallengeTemplate& c) {
    return c.emblem.empty() ? "ui/random" : "ui/emblems/" + c.emblem;
}

int ChallengeButton::face(int number, bool ready) {
    if (ready) return READYFACE;
    constexpr int n = static_cast<int>(sizeof(FACES) / sizeof(FACES[0]));
    return FACES[((number - 1) % n + n) % n];
}

ChallengeButton::ChallengeButton(TemplatePtr t, int place)
    : challenge(std::move(t)), number(place), backingpanel(GameDisplayView::createbackingpanel()),
      charactericon(std::make_unique<displayobjects::DrawImage>()),
      cardname(std::make_unique<displayobjects::Print>()),
      newtext(std::make_unique<displayobjects::Print>()) {}

ChallengeButton::~ChallengeButton() { dispose(); }

void ChallengeButton::updatehotspot(double x, double y, double width, double height) {
    hotspot = {x, y, width, height};
}

double ChallengeButton::contentalpha(bool revealed, bool hovered, bool selected) {
    if (selected) return 1.0;
    if (revealed) return hovered ? 0.9 : 0.7;
    return hovered ? 0.6 : 0.4;
}

double ChallengeButton::panelalpha(bool revealed, bool hovered, bool selected) {
    if (selected) return hovered ? 1.0 : 0.8;
    if (revealed) return hovered ? 0.9 : 0.7;
    return hovered ? 0.6 : 0.4;
}

displayobjects::LumenkitSprite& ChallengeButton::panel(bool selected) {
    if (selected && !highlightedpanel)
        highlightedpanel = GameDisplayView::createbackingpanel("ui/panels/borderless_pink");
    if (selected) backingpanel->remove();
    if (!selected && highlightedpanel) highlightedpanel->remove();
    return selected ? *highlightedpanel : *backingpanel;
}

void ChallengeButton::drawreadypanel(double x, double y, bool ready, double pulse) {
    if (!ready) {
        if (readypanel) readypanel->remove();
        return;
    }
    if (!readypanel) readypanel = GameDisplayView::createbackingpanel("ui/panels/borderless_white");
    readypanel->x = x;
    readypanel->y = y;
    readypanel->set_width(WIDTH);
    readypanel->set_height(HEIGHT);
    readypanel->set_alpha(0.2 + 0.1 * pulse);
    readypanel->draw();
}

void ChallengeButton::drawmarks(double x, double y, bool revealed, bool ready, bool selected) {
    const std::string id = "challengecard" + challenge->challenge;
    const auto& fonts = MyLocale::state();
    Art::getfillrect(id + "plate")
        .show(x + PLATEIN, y + PLATEIN - 6, PLATEW, PLATEH, selected ? lumenkit::Col::WHITE : PLATE,
              selected ? 0.55 : 0.6);
    Art::gettextfield(id + "number")
        .drawno_translate(x + PLATEIN + PLATEW / 2, y + MARKTOP, MARKSIZE + std::to_string(number),
                          selected ? NEWINK : NUMBERINK, 1.0, fonts.headerfont,
                          lumenkit::Text::CENTER);
    // A locked one shows its lock in the corner; a done one has its "New!" tab there.
    auto& mark = Art::gettextfield(id + "lock");
    if (revealed || ready)
        mark.remove();
    else
        mark.drawno_translate(x + WIDTH - MARKIN, y + MARKTOP, std::string(MARKSIZE) + "[lock]",
                              GOLD, 1.0, fonts.headerfont, lumenkit::Text::RIGHT);
    auto& state = Art::gettextfield(id + "state");
    if (revealed) return state.remove();
    // A long translation set smaller on the card's face, not out over its neighbours.
    const std::string word = MyLocale::translate(ready ? "Complete!" : "Locked");
    state.drawno_translate(x + WIDTH / 2, y + STATEY + (selected ? RAISE : 0), word,
                           ready ? GOLD : (selected ? lumenkit::Col::WHITE : LOCKEDINK), 1.0,
                           LineFit::shrunk(word, WIDTH - 2 * FACEIN - 12, fonts.notefont),
                           lumenkit::Text::CENTER);
}

void ChallengeButton::drawnew(double x, double y, bool ready, double pulse) {
    const std::string id = "challengecard" + challenge->challenge + "new";
    auto& plate = Art::getfillrect(id);
    if (!ready) {
        plate.remove();
        newtext->remove();
        return;
    }
    // A gold tab in the card's top corner, beside its number: floating above the strip it
    // read as the neighbour's, on the rim it was cut by the card's edge.
    const double top = y + NEWTOP + 5 * pulse;
    const std::string word = MyLocale::translate("New!");
    const auto font = LineFit::shrunk(word, NEWMAXW - NEWPAD, MyLocale::state().headerfont);
    const double w = std::min(NEWMAXW, Symbol::width(word, font) + NEWPAD);
    const double left = x + WIDTH - NEWIN - w;
    plate.show(left, top, w, NEWH, GOLD);
    newtext->drawno_translate(left + w / 2, top + 4, word, NEWINK, 1.0, font,
                              lumenkit::Text::CENTER);
}

void ChallengeButton::drawselection(double x, double y, bool selected) {
    auto& frame = Art::getdrawbox("challengecard" + challenge->challenge + "selected");
    if (!selected) return frame.remove();
    const double old = lumenkit::Gfx::get_linethickness();
    lumenkit::Gfx::set_linethickness(SELECTTHICK);
    frame.show(x - SELECTMARGIN, y - SELECTMARGIN, WIDTH + 2 * SELECTMARGIN,
               HEIGHT + 2 * SELECTMARGIN, GOLD);
    lumenkit::Gfx::set_linethickness(old);
    frame.draw();
}

void ChallengeButton::draw(double x, double y, bool hovered, bool selected) {
    if (!challenge || !backingpanel) return;
    const bool revealed = challenge->unlocked && challenge->accepted;
    const bool ready = challenge->unlocked && !challenge->accepted;
    const std::string id = "challengecard" + challenge->challenge;
    Art::getfillrect(id + "face")
        .show(x + FACEIN, y + FACEIN, WIDTH - 2 * FACEIN, HEIGHT - 2 * FACEIN, face(number, ready));
    auto& p = panel(selected);
    p.x = x;
    p.y = y;
    p.set_width(WIDTH);
    p.set_height(HEIGHT);
    p.set_alpha(panelalpha(revealed, hovered, selected));
    p.draw();
    drawselection(x, y, selected);
    const double pulse = std::sin(static_cast<double>(lumenkit::Core::gettimer()) / 200.0);
    drawreadypanel(x, y, ready, pulse);
    const double alpha = contentalpha(revealed, hovered, selected);
    const auto& font = MyLocale::state().headerfontsmall;
    const int centre = lumenkit::Text::CENTER;
    if (revealed) {
        charactericon->show(x + 90 + challenge->iconoffset->x, y + 90 + challenge->iconoffset->y,
                            "enemies/" + challenge->iconname + "_01",
                            Art::getspritesoverworldatlas(), alpha, 0.75);
        cardname->drawno_translate(x + 180, y + STATEY + (selected ? RAISE : 0),
                                   NAMESIZE + MyLocale::translate(challenge->name),
                                   lumenkit::Col::WHITE, std::max(alpha, NAMEALPHA), font, centre);
    } else {
        // A done one's picture stays lit: faded like the locked ones' it read as the dimmest.
        charactericon->show(x + 120, y + PICTUREY, hiddenpicture(*challenge), nullptr,
                            ready ? std::max(alpha, READYALPHA) : alpha, 0.75);
        cardname->drawno_translate(x + 180, y + NAMEY, std::string(NAMESIZE) + "???",
                                   lumenkit::Col::WHITE, std::max(alpha, NAMEALPHA), font, centre);
    }
    drawmarks(x, y, revealed, ready, selected);
    drawnew(x, y, ready, pulse);
}

void ChallengeButton::dispose() {
    for (auto* p : {&backingpanel, &highlightedpanel, &readypanel}) {
        if (*p) (*p)->dispose();
        p->reset();
    }
    if (newtext) newtext->dispose();
    if (cardname) cardname->dispose();
    charactericon.reset();
}

} // namespace states
