/*
 * Builds a card's shown name, sizes and tints the card, and turns pointer input into selecting or
 * dragging it. In a frame, draw resets the tint, lets handlepointer brighten the card, select it
 * or start a drag, moves a dragged card by the pointer's delta, then paints through the scenery
 * hooks. Game::ui() holds the state cards share: the hot card and the one being dragged.
 * fixwidthheight must have run before draw or cachename, since the hit test and the name's fit
 * both use the width it sets.
 */
#include "elements/rewards/Collectible.h"

#include <cmath>

#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/RewardHooks.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "elements/rewards/UpperFirst.h"
#include "game/config/BuildConfig.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// The header face fitted to the card, from 135% (17 pixels of type at 1280 x 720, its capitals
// 15: at 115% a tile's name read as small print under its picture) down to 85% (12 pixels; at
// 75% a name read 11), then broken in two lines.
constexpr int LARGESTNAME = 135, SMALLESTNAME = 85;
// A name's room short of the card's width: its line stands a little left of the middle, and at
// 50 a long name touched the card's left edge.
constexpr double NAMEROOM = 80;

const RewardSceneryHooks& hooks() { return RewardSceneryHooks::current(); }

// The root before the at sign keeps the creation name's final "+" or "-".
std::string displayname(const std::string& creation) {
    // "iron sword@2+" shows the root before the sign plus the final "+"; a name without the sign
    // keeps its whole text.
    if (!lumenkit::S::isinstring(creation, "@")) return upperfirst(creation);
    std::string shown = upperfirst(lumenkit::S::getroot(creation, "@"));
    const char last = creation.back();
    if (last == '+' || last == '-') shown += last;
    return shown;
}

std::string sizemark(int size) {
    std::string out = "[";
    out += std::to_string(size);
    out += "%]";
    return out;
}

// Two lines at the smallest size: one word a line under three words, else two then the rest.
std::string breaklines(const std::string& text) {
    // The first line gets no mark here, because cachename puts one before the whole text. "Sword
    // of the Dawn" becomes "Sword of", a break, "[85%]the Dawn"; a single word stays on one line.
    const auto words = lumenkit::S::split(text, " ");
    std::string brk = "\n";
    brk += sizemark(SMALLESTNAME);
    if (words.size() < 3) return lumenkit::S::join(words, brk);
    const std::vector<std::string> rest(words.begin() + 2, words.end());
    return words[0] + " " + words[1] + brk + lumenkit::S::join(rest, " ");
}

} // namespace

Collectible::Collectible(const std::string& creationname)
    : name(displayname(creationname)), type(lumenkit::S::lowercase(creationname)),
      basecol(lumenkit::Col::DARKBLUE) {
    // The hook gets the card still under construction: size, position and equipment are unset, and
    // no shared_ptr owns it yet.
    if (hooks().makecardtext) hooks().makecardtext(*this);
}

const Collectible::EquipmentPtr& Collectible::set_equipment(EquipmentPtr value) {
    // Setting the same equipment again must not dispose it, hence the comparison; null disposes
    // the old one and leaves the card without any.
    if (value != _equipment && _equipment) _equipment->dispose();
    _equipment = std::move(value);
    return _equipment;
}

void Collectible::fixwidthheight() {
    const double w = Inventory::state().slotwidth, h = Inventory::state().slotheight;
    // Sizes 3 and 4 are two cells wide, 2 and 4 two cells high; another size leaves width and
    // height as they were.
    if (size >= 1 && size <= 4) {
        width = size >= 3 ? 2 * w : w;
        height = size % 2 == 0 ? 2 * h : h;
    }
    if (size == 1 || size == 2) bgoffsetx = 8, bgoffsety = 4;
    // A negative equipmentcol counts as row 0, which keeps the cast to an unsigned index in range.
    const auto row =
        _equipment ? static_cast<std::size_t>(std::max(_equipment->equipmentcol, 0)) : 0;
    if (hooks().buttoncolour)
        if (const auto colour = hooks().buttoncolour(row)) basecol = *colour;
    // The panel has a short and a tall frame: wide cards show the short, big ones the tall.
    panelframe = size % 2 == 0 ? 1 : 0;
    if (hooks().showcardframe) hooks().showcardframe(*this);
    drawcol = basecol;
}

// Runs after draw has reset drawcol, so the brightening starts from basecol each time instead of
// adding up.
void Collectible::handlepointer(bool selectmode) {
    drawcol = lumenkit::Col::multiplylightness(basecol, 1.25);
    Game::ui().hot_collectible = shared_from_this();
    if (!lumenkit::Mouse::leftheld()) return;
    auto grid = container.lock();
    if (selectmode) {
        if (grid) grid->set_selected(std::static_pointer_cast<Collectible>(shared_from_this()));
        if (const auto& drop = RewardHooks::current().dropupgradepreview) drop();
        return;
    }
    auto& active = Game::ui().active_collectible;
    // One card is dragged at a time: with the button held, other cards passed over only light up.
    if (active) return;
    drawcol = lumenkit::Col::multiplylightness(basecol, 1.5);
    // The drag takes its own share of the card before the grid drops its pointer, so the card
    // outlives leaving its cell. The start position is kept for snapback.
    active = shared_from_this();
    if (grid) grid->remove(*this);
    initialx = x;
    initialy = y;
}

void Collectible::draw(bool selectmode, bool upgrademode) {
    auto& game = Game::ui();
    game.id_collectible = shared_from_this();
    drawcol = basecol;
    if (selectmode && upgrademode && _equipment && _equipment->upgradetype.empty())
        basecol = lumenkit::Col::GRAY;
    const auto screen = hooks().pointer ? hooks().pointer() : RewardSceneryHooks::Pointer{};
    if (lumenkit::Geom::inbox(screen.x, screen.y, x, y, width, height) &&
        !lumenkit::Input::suppress())
        handlepointer(selectmode);
    slotselected = 0;
    // handlepointer may have made this card active a moment ago, so it follows the pointer in the
    // same frame.
    if (game.active_collectible.get() == this) {
        x += screen.deltax;
        y += screen.deltay;
        // Measured after the move: with slots 100 high, a pointer 120 below a tall card's top
        // gives 2, and 80 below gives 1.
        slotselected = size == 2 && screen.y - y > Inventory::state().slotheight ? 2 : 1;
    }
    redraw();
}

void Collectible::drawpanelandtext(std::int32_t tint, bool newtext) {
    if (hooks().drawcard) hooks().drawcard(*this, tint, newtext);
}

void Collectible::redraw() { drawpanelandtext(drawcol, true); }

void Collectible::redrawselected() {
    // The sine swings the factor between 1.25 and 1.45; drawcol itself is not changed, so the
    // pulse does not build up.
    const double t = static_cast<double>(lumenkit::Core::gettimer());
    drawpanelandtext(lumenkit::Col::multiplylightness(drawcol, 1.35 + 0.1 * std::sin(t / 200)),
                     false);
}

const Collectible::CachedText& Collectible::cachename() {
    std::string base = name;
    const bool plus = lumenkit::S::isinstring(name, "+");
    // The plus is taken off before translation and put back after, so both forms of a name share
    // one translation entry.
    if (plus) base = lumenkit::S::getroot(name, "+");
    std::string text = lumenkit::S::trimspaces(MyLocale::translate(base) + (plus ? "+" : ""));
    // The key is the translated text before uppercasing, so a change of language is fitted anew
    // while an unchanged name costs no measuring.
    if (text == cachedtext.id) return cachedtext;
    cachedtext.id = text;
    const auto& font = MyLocale::state().headerfont;
    if (font && font->uppercaseonly) text = MyLocale::uppercase(text);
    int fit = LARGESTNAME;
    for (;;) {
        ++measurements;
        const double measured = Symbol::bounds(sizemark(fit) + text, font).width;
        // Tested before the width, so a name that failed at 85 breaks in two lines whatever it
        // measures at 80. On a card 300 wide the limit is 220: a name 260 wide at 135%, if it
        // scales evenly, is 221 at 115% and settles at 110%.
        if (fit < SMALLESTNAME) {
            fit = SMALLESTNAME;
            text = breaklines(text);
            break;
        }
        if (measured < width - NAMEROOM) break;
        fit -= 5;
    }
    cachedtext.text = sizemark(fit) + text;
    return cachedtext;
}

void Collectible::snapback() {
    // A speed of 2 halves the slide to 0.1 seconds. Only the position moves; no grid cell is
    // filled again here.
    const double seconds = 0.2 / BuildConfig::state().speed;
    FieldSlide::to(*this, "x", &Collectible::x, initialx, seconds);
    FieldSlide::to(*this, "y", &Collectible::y, initialy, seconds);
}

void Collectible::dispose() {
    if (hooks().disposecardtext) hooks().disposecardtext(*this);
    // The pointer stays set, so removeequipment can still read the row and column of a disposed
    // card.
    if (_equipment) _equipment->dispose();
}

} // namespace elements
