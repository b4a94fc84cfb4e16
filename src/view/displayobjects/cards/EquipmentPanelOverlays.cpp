/*
 * Draws the layers that cover an equipment card when it is flashed, blacked out, unavailable,
 * non-interactive, shocked, locked or cursed. A flag for each layer records whether its parts
 * exist: the draw builds them while the flag is down, and the hide does nothing unless it is up.
 * Layers take their alignment and size from panelimage, so the drawing entry points call create
 * first; drawlockedslot instead relies on drawlockedpanel having run. The shock and locked layers
 * also write to the card, paying for an unshock or firing the unlock, so drawing them moves the
 * game on.
 */
#include <cmath>
#include <optional>

#include "audio/AudioControl.h"
#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Lerp.h"

// The card's state overlays: each built on its first draw, freed by its hide.
namespace displayobjects {

namespace {

using elements::DiceSlotType;

// A shock's first line, down from its first slot's place.
constexpr double SHOCKWORDS = 252;

// A null part is passed over, and the pointer is null afterwards, so dropping the same part twice
// does nothing the second time.
template <class T>
void drop(std::unique_ptr<T>& part) {
    if (!part) return;
    part->remove();
    part->dispose();
    part.reset();
}

// Ends an overlay shown by one sprite.
void conceal(bool& shown, EquipmentPanel::Sprite& sprite) {
    // The flag makes a hide idempotent: it can be called every frame whether or not the overlay is
    // up.
    if (!shown) return;
    drop(sprite);
    shown = false;
}

// Leaves the list empty, so code that indexes a fixed print, such as unavailabletext[0], must wait
// until newprints has filled it again.
void dropall(EquipmentPanel::Prints& prints) {
    for (auto& p : prints) p->dispose();
    prints.clear();
}

// x is the middle of the text, not its left edge, so callers pass the card's centre.
void printcentred(Print& p, double x, double y, const std::string& text, double alpha,
                  const std::shared_ptr<LocaleFont>& font) {
    p.internalprint(x, y, text, lumenkit::Col::WHITE, alpha, font, lumenkit::Text::CENTER);
    p.draw();
}

} // namespace

// Every entry is a real Print, which is why callers index and dereference them without a null
// check.
EquipmentPanel::Prints EquipmentPanel::newprints(std::size_t n) {
    Prints out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(std::make_unique<Print>());
    return out;
}

// Needs panelimage, so create must have run. The nine-part grid lets place stretch the sprite to
// any card size without stretching its corners.
EquipmentPanel::Sprite EquipmentPanel::overlay(const std::string& image) const {
    auto s = std::make_unique<LumenkitSprite>(panelimage->halign, panelimage->valign, image);
    s->scale9grid(116, 171, 604, 319);
    return s;
}

// Builds an overlay's sprite on its first showing; true when it was built now.
bool EquipmentPanel::reveal(bool& shown, Sprite& sprite, const std::string& image) const {
    // While the overlay is up, the image argument is ignored: another image shows only after a
    // hide.
    if (shown) return false;
    if (sprite) sprite->remove();
    sprite = overlay(image);
    shown = true;
    return true;
}

// Size is copied from panelimage at each draw, so an overlay follows a card that changes size
// while it is up. An empty alpha leaves the sprite's own alpha as it was.
void EquipmentPanel::place(LumenkitSprite& s, double px, double py,
                           std::optional<double> alpha) const {
    s.x = px;
    s.y = py;
    s.set_width(panelimage->get_width());
    s.set_height(panelimage->get_height());
    if (alpha) s.set_alpha(*alpha);
    s.draw();
}

void EquipmentPanel::drawflash(Card& e, double px, double py) {
    create(e.equipmentcol, e);
    reveal(showflash, flashimg, "ui/panels/small_flash");
    // The panel itself is moved along with the flash; blackout and the unavailable and
    // non-interactive overlays move only their own sprite.
    panelimage->x = px;
    panelimage->y = py;
    place(*flashimg, px, py, std::nullopt);
}

void EquipmentPanel::hideflash() { conceal(showflash, flashimg); }

// Uses the same image as the unavailable overlay but its own sprite and flag, so hiding one leaves
// the other up.
void EquipmentPanel::blackout(Card& e, double px, double py, double alpha) {
    create(e.equipmentcol, e);
    reveal(showblackout, blackoutimg, "ui/panels/small_silence");
    place(*blackoutimg, px, py, alpha);
}

void EquipmentPanel::hideblackout() { conceal(showblackout, blackoutimg); }

void EquipmentPanel::drawunavailable(Card& e, double px, double py, double alpha) {
    create(e.equipmentcol, e);
    // The text is made only when the sprite is, so unavailabletext[0] exists exactly as long as
    // the flag is up.
    if (reveal(showunavailable, unavailableimg, "ui/panels/small_silence"))
        unavailabletext = newprints(1);
    // The backing is fainter than what is written on it: at alpha 0.5 it is drawn at 0.4 while the
    // name and the word keep 0.5.
    place(*unavailableimg, px, py, 0.8 * alpha);
    // The word's top, measured from the card's: a height of 700 gives 350 - 48 = 302. The emblem
    // is fitted above this same offset, so the two must change together.
    const int word = static_cast<int>(e.height * 0.5) - 48;
    drawdimmedemblem(e, px, py, emblemabove(e, word), alpha);
    drawname(e, px, py, alpha);
    printcentred(*unavailabletext[0], middle(e, px), py + word, MyLocale::translate("Unavailable"),
                 alpha, MyLocale::state().headerfont);
}

void EquipmentPanel::hideunavailable() {
    if (!showunavailable) return;
    drop(unavailableimg);
    dropall(unavailabletext);
    showunavailable = false;
}

// Greys the card but still draws its slots, total and name after the backing, so the player can
// read what it holds.
void EquipmentPanel::show_noninteractive(Card& e, double px, double py, double alpha) {
    create(e.equipmentcol, e);
    reveal(shownoninteractive, noninteractiveimg, "ui/panels/small_grey");
    place(*noninteractiveimg, px, py, alpha);
    drawdimmedemblem(e, px, py, emblemplace(e), alpha);
    drawslots(e, px, py, alpha);
    drawtotal(e, px, 258);
    drawname(e, px, py, alpha);
}

void EquipmentPanel::hidenoninteractive() { conceal(shownoninteractive, noninteractiveimg); }

void EquipmentPanel::buildshock(Card& e) {
    // The backing's name is kept so that drawshock can tell when the card's shock colour has
    // changed.
    shockbacking = Pal::getsolidpaneltileset(e.shockedcol);
    shockimg = overlay(shockbacking);
    showshock = true;
    shockeddiceslot.clear();
    // The slots are read from the card only here. A change to shocked_slots while the shock is up
    // shows after the next hide and rebuild.
    for (std::size_t i = 0; i < e.shocked_slots.size(); ++i) {
        auto slot = std::make_unique<Diceslot>(e.shocked_slots[i], e.shockedcol);
        // There may be fewer positions than slots; a slot beyond them is not placed here.
        if (i < e.shocked_slotpositions.size()) {
            slot->set_x(e.shocked_slotpositions[i]->x + e.x);
            slot->set_y(e.shocked_slotpositions[i]->y + e.y);
        }
        shockeddiceslot.push_back(std::move(slot));
    }
    shockbox = std::make_unique<DrawBox>();
    shocktext = newprints(2);
}

void EquipmentPanel::drawshock(Card& e, double px, double py) {
    create(e.equipmentcol, e);
    // A changed backing tears the whole shock down, and the next line then builds it anew in the
    // new colour. This goes through hideshock, so endshock runs as well.
    if (showshock && shockbacking != Pal::getsolidpaneltileset(e.shockedcol)) hideshock();
    if (!showshock) buildshock(e);
    place(*shockimg, px, py, std::nullopt);
    // Where the shock's words begin, which bounds the emblem. With a text offset of 0 and a first
    // slot at y 100 this is 352, the same sum drawshocktext uses for its first line; with no slot
    // positions the bound is the card's full height.
    const double words = e.shocked_slotpositions.empty()
                             ? e.height
                             : e.shocked_textoffset + e.shocked_slotpositions[0]->y + SHOCKWORDS;
    drawdimmedemblem(e, px, py, emblemplace(e, e.shocked_slotpositions, words), 1.0);
    if (e.shocked_showtitle && !elements::Fight::state().isconfused)
        drawname(e, px, py, titletext->alpha);
    drawshockslots(e, px, py);
    drawshocktext(e, px, py);
    // The box is hidden on every plain draw; drawshockwitheffect turns it back on after calling
    // this, so that order matters.
    shockbox->set_visible(false);
}

void EquipmentPanel::drawshockslots(Card& e, double px, double py) {
    // The first shake entry moves all the slots together, cut to whole pixels: 3.7 becomes 3. No
    // entry means no shake.
    const int ox = e.slotshake.empty() ? 0 : static_cast<int>(e.slotshake[0]->x);
    const int oy = e.slotshake.empty() ? 0 : static_cast<int>(e.slotshake[0]->y);
    for (std::size_t i = 0; i < shockeddiceslot.size(); ++i) {
        Diceslot& slot = *shockeddiceslot[i];
        // A skill slot stands for the unshock button, so it is neither placed nor drawn as a dice
        // slot.
        if (slot.type == DiceSlotType::SKILL) {
            drawunshock(e, slot, px, py);
            continue;
        }
        const bool placed = i < e.shocked_slotpositions.size();
        // With px 100, a slot position of 40 and a shake of 3 the slot stands at 163, and draw is
        // then given 283. A slot with no position falls back to the card's corner plus 20.
        slot.set_x(px + 20 + (placed ? e.shocked_slotpositions[i]->x : 0) + ox);
        slot.set_y(py + 20 + (placed ? e.shocked_slotpositions[i]->y : 0) + oy);
        slot.draw(static_cast<int>(slot.get_x() + 120), 1.0, 1.0, e.shocked_remainingcountdown);
    }
}

// The alternate shock's button: the player pays hit points to free the card.
void EquipmentPanel::drawunshock(Card& e, Diceslot& slot, double px, double py) {
    const auto& g = ExtendedGui::state();
    Gui::moveto(px + panelimage->get_width() * 0.5 - g.halfbuttonwidth,
                py + 90 + panelimage->get_height() * 0.5 - g.buttonheight);
    // The same cost fills the button's text and the script below, so the price shown is the price
    // paid.
    const std::int32_t cost = Rules::state().alternateshockcost;
    dyn::Value hp = dyn::Value::object();
    hp.asDict().set("hp", dyn::Value(cost));
    const std::string second = MyLocale::variabletranslate("Lose [heart]{hp} hp", hp);
    // The button is drawn for any owner, but the lines below act only on a press, and only when
    // the owner is a player.
    if (!slot.slotbutton || !slot.slotbutton->showanddraw("Unshock", 0, second)) return;
    const auto owner = e.equippedfighter();
    if (!owner || !owner->isplayer) return;
    // A cost of 2 runs "pierceattackself(2, SHOCK);".
    Script::actionexecute("pierceattackself(" + std::to_string(cost) + ", SHOCK);", owner, nullptr);
    audio::AudioControl::play("_shock");
    e.unshockingtimer = 0.01;
}

void EquipmentPanel::drawshocktext(Card& e, double px, double py) {
    // The card must be owned by a shared_ptr, or shared_from_this throws.
    const auto self = std::static_pointer_cast<Card>(e.shared_from_this());
    const auto lines = Game::splittrimandtranslate(
        Game::equipmentstring(self, e.equippedby.lock(), e.shockedtext));
    // Lines sit under the first shocked slot; without one there is nowhere to put them.
    if (e.shocked_slotpositions.empty()) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // buildshock makes two prints; a longer text adds more here. Lines step by 72, so the
        // third stands 144 under the first.
        if (shocktext.size() < i + 1) shocktext.push_back(std::make_unique<Print>());
        printcentred(*shocktext[i], middle(e, px),
                     py + e.shocked_textoffset + e.shocked_slotpositions[0]->y + SHOCKWORDS +
                         72.0 * i,
                     MyLocale::translate(lines[i]), 1.0, MyLocale::state().readablefont);
    }
}

void EquipmentPanel::drawshockwitheffect(Card& e, double px, double py, double bx, double by,
                                         double bw, double bh, int boxcolour, double boxalpha) {
    drawshock(e, px, py);
    shockbox->set_visible(true);
    shockbox->show(bx, by, bw, bh, boxcolour, boxalpha);
    shockbox->draw();
}

void EquipmentPanel::hideshock() {
    // When no shock is up, endshock is not reached either.
    if (!showshock) return;
    drop(shockimg);
    if (shockbox) shockbox->dispose();
    shockbox.reset();
    for (auto& slot : shockeddiceslot) slot->dispose();
    shockeddiceslot.clear();
    dropall(shocktext);
    showshock = false;
    // Runs last, once the parts are gone and the flag is down.
    endshock();
}

void EquipmentPanel::drawlockedpanel(Card& e, double px, double py, double alpha) {
    create(e.equipmentcol, e);
    // Built by hand rather than through reveal because several parts share this one flag. The
    // colour is read only now, so a new equipmentcol shows after a hide.
    if (!showlocked) {
        if (lockedimg) lockedimg->remove();
        if (lockedbacking) lockedbacking->remove();
        for (auto& die : lockedtinydice) die->remove();
        lockedimg = overlay(Pal::getsolidpaneltileset(e.equipmentcol));
        lockedbacking = std::make_unique<LumenkitSprite>(
            Screen::state().halign, Screen::state().valign, Pal::getspellbookslot(e.equipmentcol));
        lockedbacking->scale9grid(44, 34, 537, 11);
        lockedtinydice.clear();
        lockedtext = newprints(2);
        showlocked = true;
    }
    panelimage->x = px;
    panelimage->y = py;
    place(*lockedimg, px, py, alpha);
}

// In the readable face: the small one is drawn 8 pixels tall on a 1280 x 720 window.
void EquipmentPanel::drawlocktexts(const Card& e, int cx, int unlocked, int locked) {
    const auto& face = MyLocale::state().readablefont;
    // With nothing left to roll, one line replaces two, and the second print is taken off the
    // screen but kept for later use.
    if (locked - unlocked <= 0) {
        printcentred(*lockedtext[0], cx, e.y + e.height - 174, MyLocale::translate("Activating..."),
                     1.0, face);
        lockedtext[1]->remove();
        return;
    }
    // Counts the dice still missing: 5 locked with 2 rolled gives 3. The phrase is translated with
    // {x} still in it and filled afterwards, so one translation serves every count.
    auto values = std::make_shared<dyn::Dict>();
    values->set("x", dyn::Value(static_cast<std::int32_t>(locked - unlocked)));
    printcentred(*lockedtext[0], cx, e.y + e.height - 204,
                 MyLocale::variablestring(MyLocale::translate("Roll any {x} dice"),
                                          dyn::Value::object(values)),
                 1.0, face);
    printcentred(*lockedtext[1], cx, e.y + e.height - 132, MyLocale::translate("to activate"), 1.0,
                 face);
}

// One row of up to five dice, or two rows for six and seven; more shows none.
void EquipmentPanel::drawlockdice(int cx, int ty, int unlocked, int locked) {
    std::vector<std::pair<int, int>> at;
    if (locked >= 1 && locked <= 5) {
        // Places step by 144 and the row is centred on cx: three dice stand at cx - 216, cx - 72
        // and cx + 72.
        for (int i = 0; i < locked; ++i) at.emplace_back(cx - 72 * locked + 144 * i, ty);
    } else if (locked == 6) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 3; ++i) at.emplace_back(cx - 216 + 144 * i, ty - 72 + 144 * row);
    } else if (locked == 7) {
        // Four above and three below, the lower row starting 72 further right, half a step, so its
        // dice sit between those above.
        for (int i = 0; i < 4; ++i) at.emplace_back(cx - 288 + 144 * i, ty - 72);
        for (int i = 0; i < 3; ++i) at.emplace_back(cx - 216 + 144 * i, ty + 72);
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Dice are made as needed and reused on later frames.
        if (lockedtinydice.size() < i + 1)
            lockedtinydice.push_back(std::make_unique<TinyDiceGraphic>());
        // Rolled dice fill from the first place: with 2 of 5 unlocked, places 0 and 1 are solid
        // and the other three empty.
        lockedtinydice[i]->draw(at[i].first, at[i].second,
                                static_cast<int>(i) < unlocked ? TinyDiceGraphic::SOLID
                                                               : TinyDiceGraphic::EMPTY);
    }
}

void EquipmentPanel::drawlockedslot(Card& e, double px, double py, int unlocked, int locked) {
    // The backing and both texts exist only after drawlockedpanel; without it this draws nothing
    // and the unlock does not advance.
    if (!showlocked) return;
    // The dice, texts and backing are placed from the card's own x and y, while px and py place
    // the emblem and name.
    const int cx = static_cast<int>(e.x + static_cast<int>(e.width * 0.5));
    drawlocktexts(e, cx, unlocked, locked);
    // A height of 720 puts the dice row 360 - 120 + 12 = 252 below the card's top.
    const int ty = static_cast<int>(e.y + static_cast<int>(e.height * 0.5) - 120 + 12);
    lockedbacking->x = e.x + 30;
    lockedbacking->y = ty + 18;
    lockedbacking->set_width(e.width - 48);
    lockedbacking->set_height(102);
    // The backing rests at 0.25 while no flash is running.
    lockedbacking->set_alpha(e.unlockflash <= 0 ? 0.25
                                                : 0.25 + lumenkitaddons::Lerp::from_value(
                                                             0.75, 0, e.unlockflash, 1, "sine_in"));
    lockedbacking->draw();
    // Over the dice, whose top row stands higher when there are two.
    const double dice = static_cast<int>(e.height * 0.5) - 108 - (locked >= 6 ? 72 : 0);
    drawdimmedemblem(e, px, py, emblemabove(e, dice), 1.0);
    drawlockdice(cx, ty, unlocked, locked);
    drawname(e, px, py, 1.0);
    // Comes after the drawing, so this frame shows the flash as it stood before being counted
    // down.
    rununlock(e, unlocked, locked);
}

// The unlock fires once a turn, when the flash has nearly run out with every die rolled.
void EquipmentPanel::rununlock(Card& e, int unlocked, int locked) {
    if (!(e.unlockflash > 0)) return;
    e.unlockflash -= Game::state().deltatime;
    // Tested before the clamp to zero, so a long frame that takes the flash from 0.4 to below zero
    // still fires the unlock. The flag goes up before animate, which keeps later frames from
    // firing it again.
    if (e.unlockflash < 0.3 && unlocked >= locked && !e.unlockedthisturn) {
        e.unlockedthisturn = true;
        e.animate("unlock");
    }
    if (e.unlockflash < 0) e.unlockflash = 0;
}

void EquipmentPanel::hidelocked() {
    if (!showlocked) return;
    drop(lockedimg);
    drop(lockedbacking);
    for (auto& die : lockedtinydice) {
        die->remove();
        die->dispose();
    }
    lockedtinydice.clear();
    dropall(lockedtext);
    showlocked = false;
}

void EquipmentPanel::cursedimage(Card& e, double px, double py, bool useglitch,
                                 const std::function<void()>& oncomplete) {
    create(e.equipmentcol, e);
    if (!showcursed) {
        cursedimg = useglitch ? Art::getglitchanimation() : Art::getcursedanimation();
        // Without an animation the flag stays down, so the next call tries again.
        if (!cursedimg) return;
        // The callback given when the animation is built is the one that runs; those passed on
        // later frames are ignored. It captures this panel by raw pointer, so the animation must
        // not finish after the panel is gone.
        cursedimg->onAnimationComplete = [this, oncomplete] {
            // Runs before hidecurse, while the animation still exists. If it hides the curse
            // itself, the hidecurse that follows does nothing.
            if (oncomplete) oncomplete();
            hidecurse();
        };
        cursedimg->halign = panelimage->halign;
        cursedimg->valign = panelimage->valign;
        cursedimg->reset();
        showcursed = true;
    }
    const double w = panelimage->get_width(), h = panelimage->get_height();
    if (useglitch) {
        // A new random offset at each draw makes the glitch jitter up to 20 pixels to either side.
        cursedimg->x = px + w * 0.5 - 615 + lumenkit::Random::float_(-20, 20);
        cursedimg->y = py + h * 0.5 - 420;
    } else {
        cursedimg->x = px + w * 0.5 - 686.5;
        cursedimg->y = py + h * 0.5 - 640;
    }
    // The sprite is held while it updates: its completion frees it.
    const auto held = cursedimg;
    held->update();
    // update may have completed the animation and hidden the curse, so the flag is read again to
    // avoid drawing a disposed sprite.
    if (showcursed) held->draw();
}

void EquipmentPanel::hidecurse() {
    if (!showcursed) return;
    cursedimg->remove();
    cursedimg->dispose();
    // Lets go of the panel's reference only; during an update, the copy held by cursedimage keeps
    // the sprite alive until that call ends.
    cursedimg.reset();
    showcursed = false;
}

} // namespace displayobjects
