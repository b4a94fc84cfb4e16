/*
 * Runs one frame of the pick-up screen: update() places and polls the buttons, then draws the
 * backdrop, the plate, the header, the find and last the buttons. The flags in the shared State
 * choose between a spell swap, a pack's cards and a row of items, with witchmode tested ahead of
 * boosterpackmode. A click is not carried out on the spot but handed to a fade. For a lone
 * level-up reward the button row is worked out from the card, and the plate's foot from that row.
 */
#include "states/dungeon/PickupEquipment.h"

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "states/dungeon/RewardChest.h"
#include "states/dungeon/RewardPlate.h"
#include "states/viewers/ViewSpellbook.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using EquipmentPtr = PickupEquipment::EquipmentPtr;

// Both are offsets down from the stage's middle height, unlike HEADERY, which is a y on the stage
// itself.
constexpr double BUTTONROW = 760, WITCHROW = 570;
// The header stands under the backdrop's top band and its pennants; a reward's on its plate,
// above the card.
constexpr double HEADERY = 120;
// A locked card's lines under it, over which "Take" stands on the reward's plate.
constexpr double LOCKEDLINES = 318;
constexpr int WHITE = 0xFFFFFF;

bool deckpickup() {
    const auto p = Game::player();
    return p && p->layout == elements::EquipmentLayout::DECK;
}

// The action runs later, from the fade's completion, so it must hold by value whatever it needs:
// witchbuttons() copies both spell pointers, the other callers capture nothing.
void fadeinto(std::function<void()> action) {
    FadeControl::fadeout(FadeControl::completion(std::move(action)));
}

// Fields are found by number: 0 is the header, 1 the question over a pair of buttons, 2 and up the
// info box's lines.
displayobjects::Print& line(std::size_t j) {
    return Art::gettextfield("pickupline" + std::to_string(j));
}

void centred(std::size_t j, double x, double y, const std::string& text,
             const std::shared_ptr<LocaleFont>& font) {
    line(j).drawno_translate(x, y, text, WHITE, 1.0, font, lumenkit::Text::CENTER);
}

// The order of the tests matters: several items from a level-up read "new items", not "Your
// reward", which agrees with onplate() asking for exactly one.
std::string header() {
    const PickupEquipment::State& s = PickupEquipment::state();
    if (s.witchmode) return "You have found a new spell!";
    if (s.boosterpackmode)
        return deckpickup() ? "You have found a booster pack!" : "You have found new items!";
    if (s.founditems.size() > 1) return "You have found new items!";
    // A reward's card tells its own name in its title.
    if (PickupEquipment::reward()) return "Your reward";
    // The name is translated by itself and then put into the translated sentence, so each language
    // can place {item} where its grammar wants it.
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("item", dyn::Value(MyLocale::translate(s.itemname)));
    return MyLocale::variablestring(MyLocale::translate("You have found {item}!"),
                                    dyn::Value::object(vars));
}

void drawpack() {
    const auto& cards = PickupEquipment::state().foundcards;
    const double mid = StageSize::current().widthmid;
    // The middle of the leftmost card, from which x takes off half a width. Two cards stand at mid
    // - 462 and mid + 462; otherwise the row starts a full spacing left, so three stand at mid -
    // 924, mid and mid + 924.
    const double first =
        mid - (cards.size() == 2 ? PickupEquipment::CARDSPACING / 2 : PickupEquipment::CARDSPACING);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        elements::Equipment& c = *cards[i];
        c.x = first + PickupEquipment::CARDSPACING * static_cast<double>(i) - c.width * 0.5;
        c.y = c.size == 1 ? 600 : 360;
        c.draw();
    }
}

} // namespace

// The deck test comes first, so a deck's player reads "Add to deck" even for several items; a pack
// reads "Collect all" for everyone.
std::string PickupEquipment::takelabel() {
    const State& s = state();
    if (deckpickup() && !s.boosterpackmode) return "Add to deck";
    if (s.boosterpackmode || s.founditems.size() > 1) return "Collect all";
    return "Take";
}

// Asked by both buttons() and draw(), so the question is shown just when there is a second button
// to answer it with.
bool PickupEquipment::twobuttons() {
    const State& s = state();
    return deckpickup() || s.boosterpackmode || s.founditems.size() > 1;
}

void PickupEquipment::witchbuttons() {
    const State& s = state();
    const auto& gui = ExtendedGui::state();
    const double y = StageSize::current().heightmid + WITCHROW;
    // The middle of the stage's left half, cut to a whole number. The two buttons start 1.2 widths
    // left and 0.2 right of it, which leaves a gap of 0.4 widths centred on it.
    const double left = static_cast<int>(StageSize::current().widthmid * 0.5);
    Gui::moveto(left - gui.buttonwidth * 1.2, y);
    // "pickup0" and "pickup2" share one place, as the live button and its unavailable twin. The
    // one not in use is removed, because draw() goes through all three ids whatever the mode.
    if (const auto chosen = ViewSpellbook::state().selectedspell) {
        const auto found = s.spell;
        if (Art::getbutton("pickup0").show("Learn spell", 0, "", true))
            fadeinto([found, chosen] { learn(found, chosen); });
        Art::getbutton("pickup2").remove();
    } else {
        Art::getbutton("pickup0").remove();
        Art::getbutton("pickup2").unavailableshow("Learn spell", "Select a spell to replace");
    }
    Gui::moveto(left + gui.buttonwidth * 0.2, y);
    if (Art::getbutton("pickup1").show("Ignore it")) fadeinto([] { witchignore(); });
    ViewSpellbook::spellbookupdate();
}

void PickupEquipment::buttons() {
    const State& s = state();
    const auto& gui = ExtendedGui::state();
    const double mid = StageSize::current().widthmid, y = takerowy();
    const bool two = twobuttons();
    Gui::moveto(two ? mid - gui.buttonwidth * 1.3 : mid - gui.halfbuttonwidth, y);
    // The same flag makes drawplate() lengthen the plate, so this note and the room for it must
    // keep to one condition.
    const std::string reason = s.spaceinequipment ? "" : "(add to Backpack)";
    auto& take = Art::getbutton("pickup0");
    take.largereason = true;
    if (take.show(takelabel(), 0, reason, true)) fadeinto([] { collect(); });
    if (!two) return;
    Gui::moveto(mid + gui.buttonwidth * 0.3, y);
    const bool many = s.boosterpackmode || s.founditems.size() > 1;
    if (Art::getbutton("pickup2").show(many ? "Ignore them" : "Ignore it"))
        fadeinto([] { ignore(); });
}

void PickupEquipment::update() {
    State& s = state();
    Screen::startupdate();
    if (s.background) s.background->update();
    if (s.witchmode)
        witchbuttons();
    else
        buttons();
    Screen::endupdate();
    if (lumenkit::Gfx::onwindowresized()) localresize();
    // Left before startrender(), so a frame whose update changed scene neither draws from this
    // screen's state nor opens a render without closing it.
    if (s.forcescenechange) return;
    Screen::startrender();
    draw();
    Screen::endrender();
}

// The count of exactly one is what lets takerowy() use front() without a test of its own.
bool PickupEquipment::onplate() {
    const State& s = state();
    return reward() && !s.witchmode && !s.boosterpackmode && s.founditems.size() == 1;
}

double PickupEquipment::takerowy() {
    const State& s = state();
    if (!onplate()) return StageSize::current().heightmid + BUTTONROW;
    const elements::Equipment& item = *s.founditems.front();
    // 318 is the info box under a locked card: a gap of 30 and a height of 288. "Take" thus stands
    // 354 below a locked card's foot and 36 below another's.
    const double lines = item.locked > 0 ? LOCKEDLINES : 0;
    // Measured from where the card comes to rest, not from its present y, so button and plate hold
    // still while the card moves.
    return restingy(item) + item.height + lines + RewardPlate::TAKEGAP;
}

void PickupEquipment::drawplate() {
    const State& s = state();
    // A locked card's lines are as wide as the card's box under it.
    const double card = s.founditems.empty() ? 0 : s.founditems.front()->width;
    // The margin counts on both sides, and WIDTH is the floor: a card 900 wide asks for 996 and
    // gets 1110, one 1100 wide gets 1196. The plate is dereferenced untested, so the caller checks
    // it.
    RewardPlate::draw(*s.rewardplate, card + 2 * RewardPlate::MARGIN, takerowy(),
                      !s.spaceinequipment);
    if (s.rewardchest) s.rewardchest->draw();
}

void PickupEquipment::drawheader() {
    const State& s = state();
    const double mid = StageSize::current().widthmid;
    if (onplate()) return RewardPlate::header(line(0), header());
    // Despite its name this moves the header down, from 120 to 138, as y grows downwards.
    const bool high = s.witchmode || s.boosterpackmode;
    const double x = s.witchmode ? static_cast<int>(mid * 0.5) : mid;
    centred(0, x, high ? HEADERY + 18 : HEADERY, MyLocale::translate(header()),
            MyLocale::state().headerfont);
}

void PickupEquipment::draw() {
    State& s = state();
    if (s.background && Screen::state().enabledisplay_backgrounds) {
        s.background->drawBottom();
        s.background->drawTop();
    }
    if (onplate() && s.rewardplate) drawplate();
    drawheader();
    if (s.witchmode) {
        // A spell may come without an item; first is then null and is passed on as such.
        const EquipmentPtr first = s.founditems.empty() ? nullptr : s.founditems.front();
        Game::drawwitchpickup(StageSize::current().widthmid * 0.5, 360, s.spell, first,
                              s.spellbacking, true);
        static const std::string prompt = "Select a spell\nto replace";
        ViewSpellbook::spellbookrender(&prompt);
    } else if (s.boosterpackmode) {
        drawpack();
    } else {
        for (std::size_t i = 0; i < s.founditems.size(); ++i) drawitem(i);
    }
    if (!s.witchmode && twobuttons()) {
        const bool pack = s.boosterpackmode;
        centred(1, StageSize::current().widthmid, StageSize::current().heightmid,
                MyLocale::translate(pack ? "You can either collect all of them[;] or ignore them."
                                         : "What do you want to do?"),
                MyLocale::state().gamefont);
    }
    for (const char* id : {"pickup0", "pickup1", "pickup2"}) Art::getbutton(id).draw();
}

void PickupEquipment::drawitem(std::size_t i) {
    State& s = state();
    elements::Equipment& item = *s.founditems[i];
    // Chests are matched to items by index with no bounds check, so treasures needs an entry for
    // each found item, even one drawn without its chest.
    Chest& chest = s.treasures[i];
    const bool plain = !special(item);
    const bool inchest = plain && !reward();
    if (inchest) chest.back->draw();
    // While the flag is set the order is back, item, front, so the item shows inside the chest;
    // once cleared it is back, front, item.
    if (s.drawequipmentbehindchest) {
        item.draw();
        if (inchest) chest.front->draw();
    } else {
        if (inchest) chest.front->draw();
        item.draw();
    }
    if (!plain) drawinfobox(s.founditems[i]);
}

void PickupEquipment::drawinfobox(const EquipmentPtr& card) {
    const elements::Equipment& item = *card;
    State& s = state();
    if (!s.robotbackingimage) return;
    const double cx = static_cast<int>(item.x + static_cast<int>(item.width * 0.5));
    const bool locked = item.locked > 0;
    auto& box = *s.robotbackingimage;
    box.x = item.x;
    // An unlocked card's box sits above it and ends 48 short of its top: with the card at 600 it
    // runs from 264 to 552.
    box.y = locked ? item.y + item.height + 30 : item.y - 336;
    box.set_width(item.width);
    box.set_height(288);
    box.set_alpha(locked ? 0.3 : 0.5);
    box.draw();
    const auto& f = MyLocale::state();
    if (!locked) {
        centred(2, cx, box.y - 12, MyLocale::translate("FINALE CARD"), f.headerfont);
        centred(3, cx, box.y + 60, MyLocale::translate("Play every card in a"), f.gamefont);
        centred(4, cx, box.y + 132, MyLocale::translate("single turn to use"), f.gamefont);
        return;
    }
    // The game's font, not the small one: these lines are read before taking the card.
    centred(2, cx, box.y - 12, MyLocale::translate("[yellow]When activated:"), f.gamefont);
    // Field 2 holds the heading, so description line j goes to field j + 3, 60 lower for each
    // line.
    const auto lines = MyLocale::translatearray(item.fulldescription);
    for (std::size_t j = 0; j < lines.size(); ++j)
        centred(j + 3, cx, box.y + 60.0 * static_cast<double>(j + 1),
                Game::equipmentstring(card, Game::get_player(), lines[j]), f.gamefont);
}

} // namespace states
