/*
 * Draws one equipment card through its panel. Each render first settles position, colours and
 * overlays on the card itself, and the later steps read them back from there. A shocked card, then
 * an unavailable one, ends the render early; otherwise the face, emblem, description, uses and
 * health bar follow in that order. Panel, printers, dice and bar are kept between frames, so what
 * a frame does not show must be hidden or removed explicitly.
 */
#include "elements/display/CardView.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/RulesText.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Convert.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FutureDraw.h"
#include "game/ui/Screen.h"
#include "kit/app/Clock.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "elements/turns/Fight.h"

namespace elements {

namespace {

using Panel = displayobjects::EquipmentPanel;

// What a line of text keeps clear of the face's sides, in logical units.
constexpr double LINEMARGIN = 54;
// The rules' lines, in their larger face, may come nearer the sides.
constexpr double RULESMARGIN = 36;

// The offset lifts the whole block, so a negative one lowers it; line is the distance from one
// line to the next. The defaults serve every case that spacing does not name.
struct Spacing {
    double offset = 0;
    double line = 72;
};

// Where a description of L lines starts above the card's foot, and how far apart its lines
// are, by the card's size, slot count and whether it shows a total.
Spacing spacing(std::size_t L, std::int32_t size, std::size_t slots, bool total) {
    // Cards with more than two slots get a smaller offset in some cases, which puts the text
    // lower: one line on a size 2 card with a total has 48 for two slots and 36 for three.
    const bool few = slots <= 2;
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

// A fresh whole number on each call, so x and y shake independently.
std::int32_t jitter() { return lumenkit::Random::int_(-12, 12); }

std::shared_ptr<displayobjects::TinyDiceGraphic> tinydie(const dyn::ArrayPtr& list, std::size_t i) {
    // Fills the list up to index i, so asking for die 1 first also creates die 0.
    while (list->size() <= i)
        list->push_back(dyn::Value::instance(std::make_shared<displayobjects::TinyDiceGraphic>()));
    return dyn::Convert<std::shared_ptr<displayobjects::TinyDiceGraphic>>::from((*list)[i]);
}

std::int32_t field(const dyn::InstancePtr& record, const char* name) {
    // A card without a record reads as 0 instead of failing.
    if (!record) return 0;
    return dyn::Reflect::get(dyn::Value::instance(record), name, dyn::Access::Host).toInt();
}

std::shared_ptr<Equipment> self_of(Equipment& card) {
    // Needs a card already held by a shared_ptr, as shared_from_this cannot work without an owner.
    return std::static_pointer_cast<Equipment>(card.shared_from_this());
}

} // namespace

void CardView::draw() {
    if (!Screen::state().enabledisplay_cards) return;
    Panel& panel = Panel::of(card);
    if (card.show) {
        if (card.blackedout) {
            panel.blackout(card, card.x, card.y, card.equipalpha);
        } else {
            // The readable font holds only while this card renders. All of render's early returns
            // come back here, so the game font is set again on each of those paths.
            MyLocale::state().currentfont = MyLocale::state().readablefont;
            // -1000 asks renderposition for the card's own x and y.
            render(-1000, -1000, true, card.equipalpha);
            MyLocale::state().currentfont = MyLocale::state().gamefont;
        }
    }
    if (card.cursedimage > 0) {
        // The callback may run after the card is gone. A weak pointer neither keeps the card alive
        // nor touches a dead one.
        std::weak_ptr<Equipment> self = self_of(card);
        panel.cursedimage(card, card.tx, card.ty, card.useglitch, [self] {
            if (const auto c = self.lock()) {
                c->cursedimage = 0;
                c->useglitch = false;
            }
        });
    }
    for (const auto& copy : card.tempreuseableequipment) copy->draw();
}

void CardView::renderposition(double rx, double ry) {
    // An rx of -1000 takes both coordinates from the card, and ry is then not read. The fraction
    // is cut before the shake is added.
    card.tx = std::trunc(rx == -1000 ? card.x : rx);
    card.ty = std::trunc(rx == -1000 ? card.y : ry);
    // The shake is scaled by shakex and shakey, so 0 means none. A flash adds its own unscaled
    // shake on top: with shakex at 1 the two together reach at most 24 units.
    card.tx += jitter() * card.shakex;
    card.ty += jitter() * card.shakey;
    if (card.flashtime > 0) {
        card.tx += jitter();
        card.ty += jitter();
    }
}

// A colour row the palette lacks counts as all zeros, like a missing entry.
void CardView::rendercolours(bool colours) {
    const auto& palette = ExtendedGui::state().buttonpalette;
    // Without colours the card uses palette row 0, whatever its own colour is.
    const std::int32_t index = colours ? card.equipmentcol : 0;
    // Static, so that the row reference below can safely point at it.
    static const std::vector<std::int32_t> none;
    const auto& row = index >= 0 && static_cast<std::size_t>(index) < palette.size()
                          ? palette[static_cast<std::size_t>(index)]
                          : none;
    auto entry = [&row](std::size_t i) { return i < row.size() ? row[i] : 0; };
    card.foregroundcol = entry(0);
    card.backgroundcol = entry(1);
    card.bordercol = entry(2);
    card.highlightdicecol = entry(3);
    card.highlighttextcol = entry(6);
}

void CardView::hideoverlays(bool colours) {
    Panel& panel = Panel::of(card);
    // Each overlay goes as soon as its own condition has ended, since the panel would otherwise
    // keep it from an earlier frame.
    if (card.flashtime <= 0) panel.hideflash();
    if (card.shockedsetting < 1) panel.hideshock();
    if (card.availablethisturn) panel.hideunavailable();
    if (colours) panel.hidenoninteractive();
    if (!card.blackedout) panel.hideblackout();
    // Hidden on every render and shown again only by renderemblem, so a card that turns shocked or
    // unavailable does not keep its portrait.
    panel.hideemblem();
}

void CardView::rendershocked(double alpha) {
    Panel& panel = Panel::of(card);
    if (!card.skillcard.empty() && card.stolencard) {
        if (const auto stolen = card.ownerstolencard(); stolen && stolen.get() != &card) {
            // The shock must cover the stolen card, so this card takes its size first; the shock
            // slots are then placed again to suit.
            card.width = stolen->width;
            card.height = stolen->height;
            card.positionshockslots();
        }
    }
    if (card.unshockingtimer > 0) {
        // Shrinks from 360 beyond each edge to the card's own size as the timer runs out.
        const double d = 360 * std::sin(2 * M_PI * card.unshockingtimer);
        panel.drawshockwitheffect(card, card.tx, card.ty, card.tx - d, card.ty - d,
                                  card.width + 2 * d, card.currentheight + 2 * d, 0xFFFFFF,
                                  alpha * 0.5);
    } else {
        panel.drawshock(card, card.tx, card.ty);
    }
    if (card.flashtime > 0) panel.drawflash(card, card.tx, card.ty);
}

// False when nothing more of this card is drawn (a stolen card's stand-in).
bool CardView::renderface(bool colours, double alpha) {
    Panel& panel = Panel::of(card);
    if (card.skillcard_special) {
        panel.hideshock();
        if (card.stolencard) {
            if (const auto stolen = card.ownerstolencard(); stolen && stolen.get() != &card) {
                card.width = stolen->width;
                card.height = stolen->height;
                // The stolen card is drawn in place of this one. It takes this card's x, shake
                // included, but keeps its own y.
                stolen->x = card.tx;
                stolen->draw();
            }
            // Stops render before emblem, text, uses and bar, also when no other stolen card was
            // found.
            return false;
        }
        const bool flashing = card.flashtime > 0;
        if (card.skillcard == "inventor")
            Game::inventorskillcard(self_of(card), flashing);
        else if (card.skillcard == "witch")
            Game::witchskillcard(self_of(card), card.tx, card.ty, flashing);
        else if (card.skillcard == "switchfighter")
            Monstermode::drawskillcard(card, card.tx, card.ty);
        else
            panel.draw(card, card.tx, card.ty, alpha);
        return true;
    }
    // Tested before the lock, so a card rendered without colours looks non-interactive even while
    // locked.
    if (!colours)
        panel.show_noninteractive(card, card.tx, card.ty, alpha);
    else if (card.locked >= 1 && !card.unlockedthisturn) {
        panel.drawlockedpanel(card, card.tx, card.ty, alpha);
        panel.drawlockedslot(card, card.tx, card.ty, card.unlocked, card.locked);
    } else {
        panel.draw(card, card.tx, card.ty, alpha);
    }
    // Ordinary faces count as 30 shorter than the card. The special ones returned above keep the
    // full height, and the health bar is placed from this value.
    card.currentheight = card.height - 30;
    return true;
}

// The 24 comes off for the face and a margin for each side: a card 600 wide leaves 600 - 24 - 108
// = 468.
double CardView::linewidth(const Equipment& card) { return card.width - 24 - 2 * LINEMARGIN; }

// False for cards whose face shows something other than their description, and for all cards
// during confusion. A locked card counts again once it is unlocked this turn.
bool CardView::facedescribes(const Equipment& card) {
    return !card.skillcard_special && !Fight::state().isconfused &&
           card.category != ItemCategory::BACKUP && card.skills->empty() &&
           (card.locked < 1 || card.unlockedthisturn);
}

bool CardView::faceshowsfulldescription(const Equipment& card) {
    // An overwritten last line means that part of the description is not on the face.
    return facedescribes(card) && card.overwritefinalline.empty();
}

void CardView::renderdescription(double alpha) {
    Panel& panel = Panel::of(card);
    std::vector<std::string> lines;
    if (facedescribes(card)) {
        const std::int32_t power = card.getpower(true);
        // Written to the shared game state before any line is turned into its final text below.
        if (card.castdirection >= 2) Game::state().conditionalequipmentdicesum = power;
        lines = MyLocale::translatearray(card.fulldescription);
        if (!card.overwritefinalline.empty()) {
            // An empty description gets one blank line first, because back() on an empty vector is
            // undefined.
            if (lines.empty()) lines.emplace_back();
            lines.back() = MyLocale::translate(card.overwritefinalline);
        }
    }
    const auto owner = card.equippedby.lock();
    const int dice = displayobjects::RulesText::summed(card);
    for (auto& line : lines)
        line = displayobjects::RulesText::shown(
            Game::equipmentstring(self_of(card), owner, line), dice);
    // Inside the face with a margin, in the rules' face: a long line takes two.
    const auto font = displayobjects::RulesText::font();
    // May split a long line, so lines are counted only afterwards. A card 600 wide gives them 600
    // - 24 - 72 = 504.
    lines = panel.rules.fitted(lines, card.width - 24 - 2 * RULESMARGIN, font,
                               &displayobjects::RulesText::balanced);
    const std::size_t L = lines.size();
    // The middle of the face, with the half width cut to a whole number: 600 wide gives tx + 20 +
    // 288.
    const double px = card.tx + 20 + static_cast<int>(0.5 * (card.width - 24));
    // Printers are added as needed and kept for later frames; the surplus is removed from the
    // screen below, not deleted.
    auto& printers = panel.description;
    while (printers.size() < L) printers.push_back(std::make_shared<displayobjects::Print>());
    for (std::size_t i = 0; i < L; ++i) {
        printers[i]->internalprint(px, card.ty + liney(L, i), lines[i], 0xFFFFFF, alpha, font,
                                   lumenkit::Text::CENTER);
        printers[i]->draw();
    }
    // Lines a longer description printed earlier leave the screen.
    for (std::size_t i = L; i < printers.size(); ++i) printers[i]->remove();
}

double CardView::liney(std::size_t L, std::size_t i) const {
    const bool total = card.needstotal >= 1 || card.conditionalslots || card.needsdoubles;
    // A card without slot positions has its text higher up, with an offset of 132 for any number
    // of lines.
    const Spacing sp =
        card.slotpositions.empty() ? Spacing{132} : spacing(L, card.size, card.slots.size(), total);
    // Anchors the last line, so extra lines grow upwards. Three lines on a size 1 card with slots,
    // no total and a height of 600 use offset -28 and spacing 60: they land at 340, 400 and 460,
    // plus descriptiontextoffset.
    return card.descriptiontextoffset + card.height - sp.offset + i * sp.line -
           (static_cast<double>(L) - 1) * sp.line - 168;
}

// A plain skill card with no slot for a die would show a bare face above its one line: its
// owner's portrait fills it.
void CardView::renderemblem(double alpha) {
    Panel& panel = Panel::of(card);
    const auto owner = card.equippedfighter();
    // Also true for a card with no slots at all, as all_of holds for an empty range.
    const bool bare = std::all_of(card.slots.begin(), card.slots.end(),
                                  [](DiceSlotType t) { return t == DiceSlotType::SKILL; });
    if (card.skillcard != "normal" || !bare || !owner || !owner->isplayer ||
        Fight::state().isconfused)
        return;
    // The picture's path is built from the name in lower case, so a fighter named "Warrior" needs
    // characters/warrior/charicon_warrior_1080.
    const std::string who = lumenkit::S::lowercase(owner->name);
    // Limited by both sides so that the portrait fits narrow cards too: 500 wide and 700 high
    // gives the smaller of 350 and 300.
    const double height = std::min(card.height * 0.5, card.width * 0.6);
    panel.drawemblem("characters/" + who + "/charicon_" + who + "_1080",
                     card.tx + 20 + static_cast<int>(0.5 * (card.width - 24)),
                     card.ty + card.height * 0.16, height, alpha);
}

void CardView::renderuses() {
    if (card.totalusesremaining < 1) return;
    const std::int32_t u = card.totalusesremaining;
    const double top = card.ty - 18, right = card.tx + card.width;
    auto first = tinydie(card.rustcounter, 0);
    // Two dice share the count, each given a number one below what it stands for: 9 uses pass 5
    // and 2, which is six and three.
    if (u >= 7 && u <= 12) {
        first->draw(right - 60, top, 5, 0.7);
        tinydie(card.rustcounter, 1)->draw(right - 200, top, u - 7, 0.7);
        return;
    }
    if (u == 1) {
        const double t = kit::app::Clock::current().nowMs();
        // The last use pulses between 0.8 and 1.0, one full swing taking about 1.26 seconds.
        first->draw(right - 110, top, 0, 0.9 + 0.1 * std::sin(t / 200));
    } else {
        // Counts from 2 to 6 pass one less than the count; above 12 the die gets 6, whatever the
        // count.
        first->draw(right - 110, top, u <= 6 ? u - 1 : 6, 0.7);
    }
    // Reached only outside 7 to 12, so a second die left from a higher count is taken off the
    // screen. The size is checked first so that none is created just to be removed.
    if (card.rustcounter->size() > 1)
        if (auto second = dyn::Convert<std::shared_ptr<displayobjects::TinyDiceGraphic>>::from(
                (*card.rustcounter)[1]))
            second->remove();
}

void CardView::renderhealthbar() {
    if (!card.showhealthbar) return;
    constexpr double barwidth = 600;
    // Without the card's button the bar stands lower, under the member who fills the face.
    const double by = card.ty + card.currentheight - (Game::ui().hideskills ? 180 : 200);
    // Gives null both for no bar yet and for an object of another type; either way a new bar is
    // made and kept on the card.
    auto bar = std::dynamic_pointer_cast<displayobjects::Healthbar>(card.healthbar);
    if (!bar) {
        bar = std::make_shared<displayobjects::Healthbar>();
        card.healthbar = bar;
    }
    // Centres the bar and shifts it by 6: a card 800 wide puts it at tx + 106. Without a monster
    // card both values read as 0.
    bar->draw(card.tx + 0.5 * (card.width - barwidth) + 6, by, field(card.monstercard, "hp"),
              field(card.monstercard, "maxhp"));
}

void CardView::render(double rx, double ry, bool colours, double alpha) {
    // Must come first, as everything below draws at the tx and ty set here.
    renderposition(rx, ry);
    rendercolours(colours);
    // Reset to the full height on each render, because the shock effect reads it and renderface
    // may shorten it afterwards.
    card.currentheight = card.height;
    hideoverlays(colours);
    Panel& panel = Panel::of(card);
    // Shock wins over unavailability: a card that is both shows only the shock.
    if (card.shockedsetting >= 1) {
        rendershocked(alpha);
        return;
    }
    if (!card.availablethisturn) {
        panel.drawunavailable(card, card.tx, card.ty, alpha);
        if (card.flashtime > 0) panel.drawflash(card, card.tx, card.ty);
        return;
    }
    if (!renderface(colours, alpha)) return;
    renderemblem(alpha);
    renderdescription(alpha);
    renderuses();
    renderhealthbar();
    if (card.flashtime > 0)
        panel.drawflash(card, card.tx, card.ty);
    else
        panel.hideflash();
    panel.hideblackout();
}

// The deferred print draws nothing yet; what lasts is the font and alignment it leaves.
void CardView::showrestriction(double left, double right, double y, const std::string& text,
                               std::int32_t colour) {
    auto& locale = MyLocale::state();
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    locale.currentfont = locale.captionfont;
    // Centred between the two edges: 100 and 300 give 200. Without a caption font the font name
    // passed on is empty.
    FutureDraw::print(left + 0.5 * (right - left), y - 8, text, colour, 1.0,
                      locale.captionfont ? locale.captionfont->font : "", 1.0,
                      lumenkit::Text::CENTER);
    locale.currentfont = locale.gamefontsmall;
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

} // namespace elements
