/*
 * Draws an equipment card each frame through its EquipmentPanel. draw picks between the blackout
 * and render, then adds the curse image and the temporary copies. render fixes tx and ty first,
 * because every later step positions itself from them, then sets the colours and drops stale
 * overlays. A shocked or unavailable card stops there; otherwise face, description, uses and
 * health bar follow in that order. currentheight is shared state: render resets it to the full
 * height, renderface may lower it, and renderhealthbar reads the result.
 */
#include <cmath>

#include "displayobjects/EquipmentPanel.h"
#include "displayobjects/Healthbar.h"
#include "displayobjects/Print.h"
#include "displayobjects/TinyDiceGraphic.h"
#include "dyn/Convert.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/turns/Fight.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FutureDraw.h"
#include "game/ui/Screen.h"
#include "kit/app/Clock.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

using Panel = displayobjects::EquipmentPanel;

// Offset lifts the last line: it sits at height - offset - 168 below the card's top whatever the
// line count, and earlier lines stack upward from it by line. A negative offset therefore lowers
// the text.
struct Spacing {
    double offset = 0;
    double line = 72;
};

// Where a description of L lines starts above the card's foot, and how far apart its lines
// are, by the card's size, slot count and whether it shows a total.
Spacing spacing(std::size_t L, std::int32_t size, std::size_t slots, bool total) {
    const bool few = slots <= 2;
    // The branches are exclusive, so a combination with no entry inside its branch gets the
    // defaults instead of trying the next one. Three lines on a size 1 card with a total get {0,
    // 72}, while the same card without a total gets {-28, 60}.
    if (size == 2 && total) {
        if (L == 1) return {few ? 48.0 : 36.0};
        if (L == 2 || L == 3) return {few ? 0.0 : -6.0};
    } else if (size == 1 && total) {
        if (L == 1) return {18};
        if (L == 2) return {-28, 60};
    } else if (size == 2) {
        if (L == 1) return {few ? 48.0 : 24.0};
    } else if (size == 1) {
        if (L == 1) return {18};
        if (L == 2) return {-6};
        if (L == 3) return {-28, 60};
    }
    return {};
}

std::int32_t jitter() { return lumenkit::Random::int_(-12, 12); }

// Grows the list with new dice until index i exists, so the caller may ask for any index; dice
// made earlier are reused from frame to frame.
std::shared_ptr<displayobjects::TinyDiceGraphic> tinydie(const dyn::ArrayPtr& list, std::size_t i) {
    while (list->size() <= i)
        list->push_back(dyn::Value::instance(std::make_shared<displayobjects::TinyDiceGraphic>()));
    return dyn::Convert<std::shared_ptr<displayobjects::TinyDiceGraphic>>::from((*list)[i]);
}

// Reads a number by its reflected name, which lets the health bar query a monster card without
// knowing its type. A null record reads as 0.
std::int32_t field(const dyn::InstancePtr& record, const char* name) {
    if (!record) return 0;
    return dyn::Reflect::get(dyn::Value::instance(record), name, dyn::Access::Host).toInt();
}

} // namespace

// Yields null when the owner is gone, is not a Fighter or holds no stolen card. The result can be
// this very card, so callers compare it with this before copying sizes or drawing it, which would
// otherwise recurse.
std::shared_ptr<Equipment> Equipment::ownerstolencard() const {
    const auto owner = std::dynamic_pointer_cast<Fighter>(equippedby.lock());
    return owner && owner->hasstolencard ? owner->stolencard : nullptr;
}

void Equipment::draw() {
    if (!Screen::state().enabledisplay_cards) return;
    Panel& panel = Panel::of(*this);
    if (show) {
        // A blacked-out card skips render entirely, so tx and ty keep the values of the last full
        // render.
        if (blackedout) {
            panel.blackout(*this, x, y, equipalpha);
        } else {
            MyLocale::state().currentfont = MyLocale::state().gamefontsmall;
            // The -1000 pair tells renderposition to use the card's own x and y. The small font is
            // current only for this call; afterwards the normal game font is set, not whichever
            // font was current before.
            render(-1000, -1000, true, equipalpha);
            MyLocale::state().currentfont = MyLocale::state().gamefont;
        }
    }
    if (cursedimage > 0) {
        // The callback holds the card weakly, so a running curse animation does not keep a
        // discarded card alive. Clearing cursedimage there is what ends the drawing on later
        // frames.
        std::weak_ptr<Equipment> card = self();
        panel.cursedimage(*this, tx, ty, useglitch, [card] {
            if (const auto c = card.lock()) {
                c->cursedimage = 0;
                c->useglitch = false;
            }
        });
    }
    for (const auto& copy : tempreuseableequipment) copy->draw();
}

// The flag is global and is read during the draw, for example by renderhealthbar, which moves the
// bar up by 42. It ends as false whatever it was before.
void Equipment::drawwithoutskills() {
    Game::state().hideskills = true;
    draw();
    Game::state().hideskills = false;
}

// An rx of -1000 selects both x and y, and ry is then ignored. Shake and flash jitter are added to
// a position recomputed on every call, so they never accumulate into the card's real place.
void Equipment::renderposition(double rx, double ry) {
    tx = std::trunc(rx == -1000 ? x : rx);
    ty = std::trunc(rx == -1000 ? y : ry);
    tx += jitter() * shakex;
    ty += jitter() * shakey;
    if (flashtime > 0) {
        tx += jitter();
        ty += jitter();
    }
}

// A colour row the palette lacks counts as all zeros, like a missing entry.
void Equipment::rendercolours(bool colours) {
    const auto& palette = ExtendedGui::state().buttonpalette;
    // Without colours the card takes palette row 0 whatever its own equipmentcol is.
    const std::int32_t index = colours ? equipmentcol : 0;
    // Static because row is a reference and needs something lasting to bind to when the index is
    // out of range.
    static const std::vector<std::int32_t> none;
    const auto& row = index >= 0 && static_cast<std::size_t>(index) < palette.size()
                          ? palette[static_cast<std::size_t>(index)]
                          : none;
    auto entry = [&row](std::size_t i) { return i < row.size() ? row[i] : 0; };
    foregroundcol = entry(0);
    backgroundcol = entry(1);
    bordercol = entry(2);
    highlightdicecol = entry(3);
    highlighttextcol = entry(6);
}

// Runs before anything is drawn because render can return early for a shocked or unavailable card,
// and an overlay whose condition has ended must go on those paths too.
void Equipment::hideoverlays(bool colours) {
    Panel& panel = Panel::of(*this);
    if (flashtime <= 0) panel.hideflash();
    if (shockedsetting < 1) panel.hideshock();
    if (availablethisturn) panel.hideunavailable();
    if (colours) panel.hidenoninteractive();
    if (!blackedout) panel.hideblackout();
}

void Equipment::rendershocked(double alpha) {
    Panel& panel = Panel::of(*this);
    if (!skillcard.empty() && stolencard) {
        if (const auto stolen = ownerstolencard(); stolen && stolen.get() != this) {
            width = stolen->width;
            height = stolen->height;
            positionshockslots();
        }
    }
    if (unshockingtimer > 0) {
        // Shrinks from 360 beyond each edge to the card's own size as the timer runs out.
        const double d = 360 * std::sin(2 * M_PI * unshockingtimer);
        // With 0.25 left on the timer the sine is 1 and d is 360; with 1/12 left it is 0.5 and d
        // is 180. The corner moves out by d while the size grows by 2d, which keeps the effect
        // centred on the card.
        panel.drawshockwitheffect(*this, tx, ty, tx - d, ty - d, width + 2 * d,
                                  currentheight + 2 * d, 0xFFFFFF, alpha * 0.5);
    } else {
        panel.drawshock(*this, tx, ty);
    }
    if (flashtime > 0) panel.drawflash(*this, tx, ty);
}

// False when nothing more of this card is drawn (a stolen card's stand-in).
bool Equipment::renderface(bool colours, double alpha) {
    Panel& panel = Panel::of(*this);
    // Special skill cards choose their own drawing by name and leave currentheight at the full
    // height. Only ordinary cards go on to the 30 pixel reduction at the end.
    if (skillcard_special) {
        panel.hideshock();
        if (stolencard) {
            if (const auto stolen = ownerstolencard(); stolen && stolen.get() != this) {
                width = stolen->width;
                height = stolen->height;
                // The stolen card draws itself completely, with its own text and uses, so false
                // stops render from adding this card's on top.
                stolen->x = tx;
                stolen->draw();
            }
            return false;
        }
        const bool flashing = flashtime > 0;
        if (skillcard == "inventor")
            Game::inventorskillcard(self(), flashing);
        else if (skillcard == "witch")
            Game::witchskillcard(self(), tx, ty, flashing);
        else if (skillcard == "switchfighter")
            Monstermode::drawskillcard(*this, tx, ty);
        else
            panel.draw(*this, tx, ty, alpha);
        return true;
    }
    // The non-interactive look wins over the lock: a locked card drawn without colours shows no
    // lock slot.
    if (!colours)
        panel.show_noninteractive(*this, tx, ty, alpha);
    else if (locked >= 1 && !unlockedthisturn) {
        panel.drawlockedpanel(*this, tx, ty, alpha);
        panel.drawlockedslot(*this, tx, ty, unlocked, locked);
    } else {
        panel.draw(*this, tx, ty, alpha);
    }
    // The health bar hangs from this value, so on an ordinary card it sits 30 higher than on a
    // special one of equal height.
    currentheight = height - 30;
    return true;
}

void Equipment::renderdescription(double alpha) {
    Panel& panel = Panel::of(*this);
    // When the text is not shown, lines stays empty and the method still runs on, because the last
    // loop must take earlier lines off the screen.
    const bool shown = !skillcard_special && !Fight::state().isconfused &&
                       category != ItemCategory::BACKUP && skills->empty() &&
                       (locked < 1 || unlockedthisturn);
    std::vector<std::string> lines;
    if (shown) {
        const std::int32_t power = getpower(true);
        // Stored before the lines go through Game::equipmentstring further down, and only while
        // the description is shown.
        if (castdirection >= 2) Game::state().conditionalequipmentdicesum = power;
        lines = MyLocale::translatearray(fulldescription);
        if (!overwritefinalline.empty()) {
            // A card with no description still needs one line here, since back() on an empty
            // vector is undefined.
            if (lines.empty()) lines.emplace_back();
            lines.back() = MyLocale::translate(overwritefinalline);
        }
    }
    const std::size_t L = lines.size();
    const bool total = needstotal >= 1 || conditionalslots || needsdoubles;
    // A card without slot positions uses a fixed offset of 132, which puts its last line at height
    // - 300.
    const Spacing sp = slotpositions.empty() ? Spacing{132} : spacing(L, size, slots.size(), total);
    // The pool of printers only grows; a shorter text reuses the first L of them.
    auto& printers = panel.description;
    while (printers.size() < L) printers.push_back(std::make_shared<displayobjects::Print>());
    const auto owner = equippedby.lock();
    const double px = tx + 20 + static_cast<int>(0.5 * (width - 24));
    for (std::size_t i = 0; i < L; ++i) {
        // For two lines with offset 0 and spacing 72, the first lands at height - 72 - 168 =
        // height - 240 and the second at height - 168.
        const double py = ty + descriptiontextoffset + height - sp.offset + i * sp.line -
                          (static_cast<double>(L) - 1) * sp.line - 168;
        printers[i]->internalprint(px, py, Game::equipmentstring(self(), owner, lines[i]), 0xFFFFFF,
                                   alpha, MyLocale::state().gamefontsmall, lumenkit::Text::CENTER);
        printers[i]->draw();
    }
    // Lines a longer description printed earlier leave the screen.
    for (std::size_t i = L; i < printers.size(); ++i) printers[i]->remove();
}

void Equipment::renderuses() {
    if (totalusesremaining < 1) return;
    const std::int32_t u = totalusesremaining;
    const double top = ty - 18;
    auto first = tinydie(rustcounter, 0);
    // Faces count from 0, so face 5 shows a six and u - 7 shows the rest: 9 uses give faces 5 and
    // 2, a six and a three.
    if (u >= 7 && u <= 12) {
        first->draw(tx + width - 60, top, 5, 0.7);
        tinydie(rustcounter, 1)->draw(tx + width - 200, top, u - 7, 0.7);
        return;
    }
    if (u == 1) {
        // The last use pulses: the final argument swings between 0.8 and 1.0, one cycle taking
        // about 1.26 seconds.
        const double t = kit::app::Clock::current().nowMs();
        first->draw(tx + width - 110, top, 0, 0.9 + 0.1 * std::sin(t / 200));
    } else {
        // Counts above 12 also land here and get face 6, the one after the six.
        first->draw(tx + width - 110, top, u <= 6 ? u - 1 : 6, 0.7);
    }
    // When the count falls from 7 to 6 the second die still exists in the list and has to be taken
    // off the screen.
    if (rustcounter->size() > 1)
        if (auto second = dyn::Convert<std::shared_ptr<displayobjects::TinyDiceGraphic>>::from(
                (*rustcounter)[1]))
            second->remove();
}

void Equipment::renderhealthbar() {
    if (!showhealthbar) return;
    constexpr double barwidth = 600;
    // With a height of 500 the bar is at ty + 300 on a special card and ty + 270 on an ordinary
    // one, less 42 while skills are hidden.
    const double by = ty + currentheight - 200 - (Game::state().hideskills ? 42 : 0);
    auto bar = std::dynamic_pointer_cast<displayobjects::Healthbar>(healthbar);
    // The bar is made on first need and kept on the card; a stored object of another type is
    // replaced.
    if (!bar) {
        bar = std::make_shared<displayobjects::Healthbar>();
        healthbar = bar;
    }
    bar->draw(tx + 0.5 * (width - barwidth) + 6, by, field(monstercard, "hp"),
              field(monstercard, "maxhp"));
}

void Equipment::render(double rx, double ry, bool colours, double alpha) {
    renderposition(rx, ry);
    rendercolours(colours);
    currentheight = height;
    hideoverlays(colours);
    Panel& panel = Panel::of(*this);
    if (shockedsetting >= 1) {
        rendershocked(alpha);
        return;
    }
    if (!availablethisturn) {
        panel.drawunavailable(*this, tx, ty, alpha);
        if (flashtime > 0) panel.drawflash(*this, tx, ty);
        return;
    }
    if (!renderface(colours, alpha)) return;
    renderdescription(alpha);
    renderuses();
    renderhealthbar();
    if (flashtime > 0)
        panel.drawflash(*this, tx, ty);
    else
        panel.hideflash();
    panel.hideblackout();
}

// The deferred print draws nothing yet; what lasts is the font and alignment it leaves.
void Equipment::showrestriction(double left, double right, double y, const std::string& text,
                                std::int32_t colour) {
    auto& locale = MyLocale::state();
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    locale.currentfont = locale.captionfont;
    // The text is centred between the two edges: 100 and 500 give 300. A missing caption font
    // passes an empty font name instead of dereferencing null.
    FutureDraw::print(left + 0.5 * (right - left), y - 8, text, colour, 1.0,
                      locale.captionfont ? locale.captionfont->font : "", 1.0,
                      lumenkit::Text::CENTER);
    locale.currentfont = locale.gamefontsmall;
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

} // namespace elements
