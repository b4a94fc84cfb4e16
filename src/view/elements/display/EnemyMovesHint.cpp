#include "elements/display/EnemyMovesHint.h"

#include <algorithm>
#include <string>

#include "displayobjects/cards/CardEmblem.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaCommands.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/state/Game.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// More cards than this share the row, overlapping as a fanned hand does.
constexpr int MOSTCARDS = 8;
// The small card's outline and title band are the card face's dark rims; under them the
// picture of what the card is, as the big card's face shows it, or for a card with none a
// die slot, a dark square with a grey rim. The picture fills the face under the band, large
// enough to tell one move from another at a glance.
constexpr double LINE = 6, BAND = 24, SLOT = 60, SLOTRIM = 6, EMBLEM = 114;
constexpr int OUTLINE = 0x1E1A24, TITLEBAND = 0x2A2433, SLOTFACE = 0x16121C, SLOTEDGE = 0x9A98A8;
constexpr int PARTS = 6;
// The plate's rim, inside which the stone lights warm under the pointer.
constexpr double RIM = 9;
constexpr int GLOW = 0xFFE7A8;
// A card's name stands this far under it, in at least this much room, at most two lines.
constexpr double NAMEGAP = 2, NAMEROOM = 150, NAMEPAD = 12;
constexpr std::size_t NAMELINES = 2;
constexpr int NAMECOLOUR = 0xFFFFFF;

std::string id(int card, int part) {
    return "enemymovescard" + std::to_string(card) + "_" + std::to_string(part);
}

std::string emblemid(int card) { return "enemymovesemblem" + std::to_string(card); }

std::string nameid(int card) { return "enemymovesname" + std::to_string(card); }

// The card's picture centred on (x, y); false when it has none to show.
bool showemblem(int i, const Equipment& card, double x, double y, double alpha) {
    auto& emblem = Art::getdrawimage(emblemid(i));
    const std::string image = card.blackedout ? "" : displayobjects::CardEmblem::of(card);
    const double w = image.empty() ? 0 : lumenkit::Gfx::imagewidth(image);
    const double h = image.empty() ? 0 : lumenkit::Gfx::imageheight(image);
    if (w <= 0 || h <= 0) {
        emblem.remove();
        return false;
    }
    const double scale = EMBLEM / std::max(w, h);
    emblem.show(x - 0.5 * scale * w, y - 0.5 * scale * h, image, nullptr, alpha, scale);
    emblem.draw();
    return true;
}

void showslot(int i, double x, double y, double alpha) {
    const double sx = x - SLOT / 2, sy = y - SLOT / 2;
    Art::getfillrect(id(i, 3)).show(sx, sy, SLOT, SLOT, SLOTEDGE, alpha);
    Art::getfillrect(id(i, 4)).show(sx + SLOTRIM, sy + SLOTRIM, SLOT - 2 * SLOTRIM,
                                    SLOT - 2 * SLOTRIM, SLOTFACE, alpha);
}

// A card blacked out on the board shows so in small, its picture hidden too.
constexpr int BLACKEDOUT = 0x232323;

// The card face's bright fill, from the palette row the card is drawn in.
int facecolour(const Equipment& card) {
    if (card.blackedout) return BLACKEDOUT;
    const int face = ExtendedGui::shade(std::max(card.equipmentcol, 0), 0);
    return face != 0 ? face : Equipment::colourof(card.equipmentcol);
}

using H = EnemyMovesHint;

// The furthest right the plate may reach: short of the foe's plate where it stands.
double mostright() {
    const auto foe = Game::monster();
    const double left = foe ? EnemyLedge::plate(*foe, foe->combatstatoffset).left : 0;
    return left > H::RIGHT ? left - H::FOEGAP : H::MOSTRIGHT;
}

// The columns share what the widest plate leaves beside the arrow, none wider than COLUMN.
double column(int count) {
    const double room = mostright() - H::LEFT - 2 * H::CAPTIONMARGIN - H::ARROWGAP - H::ARROW;
    return count > 0 ? std::min(H::COLUMN, room / count) : 0;
}

double rowwidth(int count) {
    if (count <= 0) return H::ARROW;
    return column(count) * count + H::ARROWGAP + H::ARROW;
}

double rowleft(int count) { return H::captionx(count) - rowwidth(count) / 2; }

// The card's name under it in the notes' face, broken over two lines at most in its column: in
// the readable one it stood smaller than every other name on the board.
void showname(int i, const Equipment& card, double cx, double top, double width, double alpha) {
    const auto& font = MyLocale::state().notefont;
    const std::string name =
        card.blackedout ? std::string("?") : displayobjects::EquipmentPanel::shownname(card);
    auto lines = LineFit::wrapped({name}, width, font);
    if (lines.size() > NAMELINES) lines.resize(NAMELINES);
    std::string shown;
    for (const auto& line : lines) shown += (shown.empty() ? "" : "\n") + line;
    Art::gettextfield(nameid(i)).drawno_translate(cx, top, shown, NAMECOLOUR, alpha, font,
                                                  lumenkit::Text::CENTER);
}

void showcard(int i, const Equipment& card, double x, double y, double alpha) {
    Art::getfillrect(id(i, 0)).show(x, y, H::CARDW, H::CARDH, OUTLINE, alpha);
    Art::getfillrect(id(i, 1)).show(x + LINE, y + LINE, H::CARDW - 2 * LINE, H::CARDH - 2 * LINE,
                                    facecolour(card), alpha);
    Art::getfillrect(id(i, 2)).show(x + LINE, y + LINE, H::CARDW - 2 * LINE, BAND, TITLEBAND,
                                    alpha);
    // The face's lower half a shade darker, as the big card's text band.
    const double middle = y + LINE + BAND + (H::CARDH - 2 * LINE - BAND) / 2;
    Art::getfillrect(id(i, 5)).show(x + LINE, middle, H::CARDW - 2 * LINE,
                                    y + H::CARDH - LINE - middle, 0x000000, 0.18 * alpha);
    const double cx = x + H::CARDW / 2;
    if (showemblem(i, card, cx, middle, alpha)) {
        for (int part : {3, 4}) Art::getfillrect(id(i, part)).remove();
        return;
    }
    showslot(i, cx, middle, alpha);
}

void trim(int from) {
    for (int i = from; i < MOSTCARDS; ++i) {
        for (int part = 0; part < PARTS; ++part) Art::getfillrect(id(i, part)).remove();
        Art::getdrawimage(emblemid(i)).remove();
        Art::gettextfield(nameid(i)).remove();
    }
}

} // namespace

EnemyLedge::Box EnemyMovesHint::plate(int count) {
    return {LEFT, TOP, std::max(RIGHT, LEFT + rowwidth(count) + 2 * CAPTIONMARGIN), BOTTOM};
}

double EnemyMovesHint::captionx(int count) {
    const EnemyLedge::Box p = plate(count);
    return (p.left + p.right) / 2;
}

double EnemyMovesHint::captionroom(int count) {
    const EnemyLedge::Box p = plate(count);
    return p.right - p.left - 2 * CAPTIONMARGIN;
}

int EnemyMovesHint::shown(const Fighter& foe) {
    // Under the host's command not to look at her moves, the plate gives none of them away.
    const auto& host = ZizaRavaCommands::state();
    if (host.active && host.currentrule == "no_viewingequipment") return 0;
    return std::min(static_cast<int>(foe.equipment.size()), MOSTCARDS);
}

double EnemyMovesHint::arrowx(int count) { return rowleft(count) + rowwidth(count) - ARROW; }

void EnemyMovesHint::showcards(const Fighter& foe, double alpha, bool lit) {
    auto& glow = Art::getfillrect("enemymoveslit");
    if (lit)
        glow.show(LEFT + RIM, TOP + RIM, RIGHT - LEFT - 2 * RIM, BOTTOM - TOP - 2 * RIM, GLOW, 0.1);
    else
        glow.remove();
    const int count = shown(foe);
    const double left = rowleft(count), pitch = column(count);
    for (int i = 0; i < count; ++i) {
        const Equipment& card = *foe.equipment[static_cast<std::size_t>(i)];
        const double cx = left + pitch * (i + 0.5);
        showcard(i, card, cx - CARDW / 2, CARDTOP, alpha);
        // A name may reach into the gap before the arrow, never less room than a short word's.
        showname(i, card, cx, CARDTOP + CARDH + NAMEGAP,
                 std::max(pitch + ARROWGAP, NAMEROOM) - NAMEPAD, alpha);
    }
    trim(count);
}

void EnemyMovesHint::remove() {
    Art::getfillrect("enemymoveslit").remove();
    trim(0);
}

} // namespace elements
