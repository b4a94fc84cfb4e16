/*
 * Keeps and draws one item card of the backpack: a tinted panel, a name fitted to its width, and
 * its answer to the pointer. fixwidthheight derives measures, colour and panel frame from size and
 * equipment, and draw relies on them. draw lets handlepointer brighten, select or pick up the
 * card, moves it while it is Game's active_collectible, and then paints it through redraw. A
 * pick-up stores the position that snapback later slides back to. The card must be owned by a
 * shared_ptr, since drawing hands out shared_from_this.
 */
#include "elements/rewards/Collectible.h"

#include <cmath>

#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/RewardHooks.h"
#include "elements/rewards/UpperFirst.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// Percentages for the size mark in front of the name; cachename steps down from the first to the
// second.
constexpr int LARGESTNAME = 75, SMALLESTNAME = 55;

// The root before the at sign keeps the creation name's final "+" or "-".
std::string displayname(const std::string& creation) {
    if (!lumenkit::S::isinstring(creation, "@")) return upperfirst(creation);
    std::string shown = upperfirst(lumenkit::S::getroot(creation, "@"));
    // "sword@x+" is cut to "sword" at the at sign, so the final "+" is put back to give "Sword+".
    // The text holds at least the at sign here, so back() has a character to read.
    const char last = creation.back();
    if (last == '+' || last == '-') shown += last;
    return shown;
}

std::string sizemark(int size) { return "[" + std::to_string(size) + "%]"; }

// Two lines at the smallest size: one word a line under three words, else two then the rest.
std::string breaklines(const std::string& text) {
    const auto words = lumenkit::S::split(text, " ");
    // The size mark is written again after each break. The first line gets its mark from
    // cachename.
    const std::string brk = "\n" + sizemark(SMALLESTNAME);
    if (words.size() < 3) return lumenkit::S::join(words, brk);
    const std::vector<std::string> rest(words.begin() + 2, words.end());
    // "Very Old Iron Sword" becomes "Very Old" and, below it, "Iron Sword".
    return words[0] + " " + words[1] + brk + lumenkit::S::join(rest, " ");
}

} // namespace

// name is the form for display, while type keeps the whole creation name in lower case, including
// what follows an at sign.
Collectible::Collectible(const std::string& creationname)
    : name(displayname(creationname)), type(lumenkit::S::lowercase(creationname)),
      basecol(lumenkit::Col::DARKBLUE) {
    textfield = std::make_shared<displayobjects::Print>();
}

// Made on first use, so a card that is never drawn loads no panel.
displayobjects::LumenkitSprite& Collectible::panel() {
    if (background) return *background;
    background = std::make_shared<displayobjects::LumenkitSprite>();
    background->uses4kasset = Screen::state().use4kassets;
    const auto atlas = Art::getequipmentbackpackatlas();
    // The order fixes the frame numbers: short is 0 and tall is 1, as panelframe expects.
    for (const char* frame : {"ShortEquipment_white", "TallEquipment_white"})
        if (atlas) background->addimageframefromatlas(frame, *atlas);
    background->set_scale(1.0);
    // Applies the frame that fixwidthheight may have chosen before the panel existed.
    background->changeimageframe(panelframe);
    return *background;
}

const Collectible::EquipmentPtr& Collectible::set_equipment(EquipmentPtr value) {
    // Disposes the old equipment only when a different one comes in; setting the same pointer
    // again must not dispose what the card still holds.
    if (value != _equipment && _equipment) _equipment->dispose();
    _equipment = std::move(value);
    return _equipment;
}

void Collectible::fixwidthheight() {
    const double w = Inventory::state().slotwidth, h = Inventory::state().slotheight;
    // In slots, size 1 is 1 by 1, size 2 is 1 wide and 2 high, size 3 is 2 wide and 1 high, and
    // size 4 is 2 by 2. Another size keeps the earlier width and height.
    if (size >= 1 && size <= 4) {
        width = size >= 3 ? 2 * w : w;
        height = size % 2 == 0 ? 2 * h : h;
    }
    if (size == 1 || size == 2) bgoffsetx = 8, bgoffsety = 4;
    const auto& palette = ExtendedGui::state().buttonpalette;
    // No equipment or a negative colour index falls back to row 0. An index past the palette, or
    // an empty row, leaves basecol as it was.
    const auto row =
        _equipment ? static_cast<std::size_t>(std::max(_equipment->equipmentcol, 0)) : 0;
    if (row < palette.size() && !palette[row].empty()) basecol = palette[row][0];
    // The panel has a short and a tall frame: wide cards show the short, big ones the tall.
    panelframe = size % 2 == 0 ? 1 : 0;
    // Without a panel yet, panel() picks up panelframe when it makes one.
    if (background) background->changeimageframe(panelframe);
    drawcol = basecol;
}

// Runs while the pointer is over the card. Hovering brightens it and marks it as hot; a held
// button then selects it in selectmode or picks it up otherwise.
void Collectible::handlepointer(bool selectmode) {
    drawcol = lumenkit::Col::multiplylightness(basecol, 1.25);
    Game::state().hot_collectible = shared_from_this();
    if (!lumenkit::Mouse::leftheld()) return;
    auto grid = container.lock();
    // Selecting ends here, so in this mode the card is never lifted out of the grid.
    if (selectmode) {
        if (grid) grid->set_selected(std::static_pointer_cast<Collectible>(shared_from_this()));
        if (const auto& drop = RewardHooks::get().dropupgradepreview) drop();
        return;
    }
    auto& active = Game::state().active_collectible;
    // Only one card is carried at a time; dragging it across others with the button held must not
    // pick them up too.
    if (active) return;
    drawcol = lumenkit::Col::multiplylightness(basecol, 1.5);
    // Set before the grid lets go of the card, so that a shared_ptr still owns it while it is
    // being removed.
    active = shared_from_this();
    if (grid) grid->remove(*this);
    // Taken before draw adds the pointer's movement, so it is the exact place in the grid.
    initialx = x;
    initialy = y;
}

void Collectible::draw(bool selectmode, bool upgrademode) {
    auto& game = Game::state();
    game.id_collectible = shared_from_this();
    // Starts again from the base colour, so brightening from the last frame does not pile up.
    drawcol = basecol;
    if (selectmode && upgrademode && _equipment && _equipment->upgradetype.empty())
        basecol = lumenkit::Col::GRAY;
    const auto& screen = Screen::state();
    if (lumenkit::Geom::inbox(screen.mousex, screen.mousey, x, y, width, height) &&
        !lumenkit::Input::suppress())
        handlepointer(selectmode);
    slotselected = 0;
    // handlepointer may have picked the card up just above, in which case it follows the pointer
    // from this same frame.
    if (game.active_collectible.get() == this) {
        x += screen.deltax;
        y += screen.deltay;
        // Tells which half of a tall card is held. With a slotheight of 300, a pointer 350 below
        // the top gives 2 and one 100 below gives 1. The other sizes give 1, and a card not
        // carried stays at 0.
        slotselected = size == 2 && screen.mousey - y > Inventory::state().slotheight ? 2 : 1;
    }
    redraw();
}

// newtext says whether a missing text field may be made again: redraw allows it, redrawselected
// does not and then draws only the panel.
void Collectible::drawpanelandtext(std::int32_t tint, bool newtext) {
    // The alignment is shared by all text drawing, so it is put back to LEFT at the end.
    lumenkit::Text::align() = lumenkit::AlignNames::CENTER;
    if (!textfield && newtext) textfield = std::make_shared<displayobjects::Print>();
    displayobjects::LumenkitSprite& bg = panel();
    bg.x = x - bgoffsetx;
    bg.y = y - bgoffsety;
    bg.draw();
    if (bg.image) bg.image->setColor(static_cast<std::uint32_t>(tint));
    cachename();
    if (textfield) {
        // Set at the origin first, because the text's size is needed to centre it. On a card 400
        // wide at x 100, a text 200 wide goes to 100 + 200 - 100 - 20 = 180.
        textfield->internalprint(0, 0, cachedtext.text, lumenkit::Col::WHITE, 1.0,
                                 MyLocale::state().headerfont, lumenkit::AlignNames::LEFT);
        textfield->set_x(x + width / 2 - textfield->get_width() / 2 - 20);
        textfield->set_y(y + height / 2 - textfield->get_height() / 2 - 20);
        textfield->draw();
    }
    lumenkit::Text::align() = lumenkit::AlignNames::LEFT;
}

void Collectible::redraw() { drawpanelandtext(drawcol, true); }

// Pulses the brightness between 1.25 and 1.45 times drawcol, one wave taking about 1257 timer
// steps (200 times two pi).
void Collectible::redrawselected() {
    const double t = static_cast<double>(lumenkit::Core::gettimer());
    drawpanelandtext(lumenkit::Col::multiplylightness(drawcol, 1.35 + 0.1 * std::sin(t / 200)),
                     false);
}

const Collectible::CachedText& Collectible::cachename() {
    std::string base = name;
    const bool plus = lumenkit::S::isinstring(name, "+");
    // The "+" is cut off before translation and put back after it, so "Sword+" needs only an entry
    // for "Sword".
    if (plus) base = lumenkit::S::getroot(name, "+");
    std::string text = lumenkit::S::trimspaces(MyLocale::translate(base) + (plus ? "+" : ""));
    // The key is the translated text, so measuring is skipped until the name or the language
    // changes.
    if (text == cachedtext.id) return cachedtext;
    // Stored before the upper-casing below; otherwise the comparison above would fail on every
    // draw with such a font.
    cachedtext.id = text;
    const auto& font = MyLocale::state().headerfont;
    if (font && font->uppercaseonly) text = MyLocale::uppercase(text);
    // Tries 75, 70, 65, 60 and 55 until the text is narrower than the card less 50, so a card 300
    // wide needs under 250. If 55 fails too, fit drops to 50, is set back to 55, and the name is
    // broken into lines instead.
    int fit = LARGESTNAME;
    for (;;) {
        ++measurements;
        const double measured = Symbol::bounds(sizemark(fit) + text, font).width;
        if (fit < SMALLESTNAME) {
            fit = SMALLESTNAME;
            text = breaklines(text);
            break;
        }
        if (measured < width - 50) break;
        fit -= 5;
    }
    cachedtext.text = sizemark(fit) + text;
    return cachedtext;
}

void Collectible::snapback() {
    // A higher speed shortens the slide: 0.2 seconds at speed 1, 0.1 at speed 2.
    const double seconds = 0.2 / BuildConfig::state().speed;
    FieldSlide::to(*this, "x", &Collectible::x, initialx, seconds);
    FieldSlide::to(*this, "y", &Collectible::y, initialy, seconds);
}

void Collectible::dispose() {
    if (textfield) textfield->dispose();
    // Cleared so that a later redraw makes a new text field instead of using the disposed one.
    textfield = nullptr;
    if (_equipment) _equipment->dispose();
}

const dyn::Class& Collectible::reflection() {
    // Built once and shared. Scripts reach the weak container through lock, so they get null once
    // the grid is gone, and setting equipment goes through set_equipment, which disposes the old
    // one.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Collectible;
        return dyn::ClassBuilder<C>("elements.Collectible")
            .constructor<std::string>()
            .field("name", &C::name)
            .field("type", &C::type)
            .field("size", &C::size)
            .field("slotselected", &C::slotselected)
            .field("x", &C::x)
            .field("y", &C::y)
            .field("initialx", &C::initialx)
            .field("initialy", &C::initialy)
            .field("width", &C::width)
            .field("height", &C::height)
            .field("basecol", &C::basecol)
            .field("drawcol", &C::drawcol)
            .field("bgoffsetx", &C::bgoffsetx)
            .field("bgoffsety", &C::bgoffsety)
            .field("container",
                   [](C& c) { return std::shared_ptr<ItemContainer>(c.container.lock()); })
            .field(
                "equipment", [](C& c) { return c.get_equipment(); },
                [](C& c, EquipmentPtr e) { c.set_equipment(std::move(e)); })
            .field("background", &C::background)
            .field("textfield", &C::textfield)
            .method("fixwidthheight", &C::fixwidthheight)
            .method("draw", &C::draw)
            .method("redraw", &C::redraw)
            .method("redrawselected", &C::redrawselected)
            .method("snapback", &C::snapback)
            .method("dispose", &C::dispose)
            .method("get_equipment", [](C& c) { return c.get_equipment(); })
            .method("set_equipment",
                    [](C& c, EquipmentPtr e) { return c.set_equipment(std::move(e)); })
            .build();
    }();
    return cls;
}

} // namespace elements
