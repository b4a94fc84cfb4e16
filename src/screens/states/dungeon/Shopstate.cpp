/*
 * Runs a visit to the shop, from filling the shelf to going back to the map or on to another
 * screen. One of the open functions stores the shop and the mode in the shared state before the
 * scene shows; after that widgets() draws the shelf, the Exit button and the speech each frame. A
 * click on Buy goes through buy(), which sends the good down one of three paths by its type and
 * the player's layout. Two of them wait for a fade to black before gold and goods change hands,
 * the spellbook path acts at once. Whatever switches the scene sets forcescenechange, which cuts
 * the rest of the frame short.
 */
#include "states/dungeon/Shopstate.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/art/Art.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using elements::EquipmentLayout;
using RewardPtr = Shopstate::RewardPtr;
// The price's line stands this far down its tag's plate.
constexpr double TAGTEXTDROP = 8;

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

// Without a player this falls back to EQUIPMENT, so openservice() then picks the anvil or the copy
// shop rather than the deck viewer.
EquipmentLayout layout() {
    const auto p = player();
    return p ? p->layout : EquipmentLayout::EQUIPMENT;
}

// These types are delivered as equipment built from the reward's name; goods of other types hand
// themselves over with give().
bool isitem(const std::string& type) {
    return type == "spell" || type == "equipment" || type == "lockedequipment";
}

// The good leaves the shelf for good once paid for.
void pay(const RewardPtr& card) {
    // A card's level is its price. Nothing is checked here: buy() has compared the gold with the
    // level before any path gets this far.
    if (const auto p = player()) p->gold -= card->level;
}
void takeoff(const RewardPtr& card) {
    // The card is erased by pointer, so the goods behind it move down one index and the shelf is
    // laid out anew for the smaller count: after one of three goods goes, the other two stand at
    // 1020 and 1920.
    card->dispose();
    auto& g = *Shopstate::state().currentshop->contents;
    std::erase(g, card);
}

// Another screen by name: its open operation, then the scene; logged while it is missing.
void openscreen(const std::string& screen, const std::string& open,
                const std::vector<dyn::Value>& args) {
    if (SceneSwitch::call(screen, open, args)) Shopstate::changescene(*SceneSwitch::find(screen));
}

// "delete", "upgrade" and "copy" goods: the deck viewer for a deck, the anvil or copy shop
// for the others.
void openservice(const std::string& type) {
    const dyn::Value back("shop");
    // Removing a card goes to the deck viewer under any layout; upgrade and copy go there only for
    // a deck. The viewer's mode for a copy is "copyshop", the other types serve as their own mode
    // names.
    if (type == "delete" || layout() == EquipmentLayout::DECK) {
        const std::string mode = type == "copy" ? "copyshop" : type;
        return openscreen("states.ViewDeck", "open", {dyn::Value(mode), back});
    }
    openscreen(type == "upgrade" ? "states.Blacksmith" : "states.Copyshop", "open",
               {dyn::Value("levelup"), dyn::Value()});
}

// The lambda holds its own pointer to the card, so the type can still be read after takeoff() has
// dropped the shelf's. Payment waits for the black screen, just before the service opens.
void buyservice(const RewardPtr& card) {
    FadeControl::fadeout(FadeControl::completion([card] {
        pay(card);
        takeoff(card);
        openservice(card->type);
        FadeControl::fadein();
    }));
}

// The spellbook picks its slot on the pick-up screen, which returns to the map itself.
void buyintospellbook(const RewardPtr& card) {
    pay(card);
    // The name is copied before the card is disposed and leaves the shelf, as the pick-up screen
    // is opened with it afterwards.
    const std::string name = card->rewardname;
    takeoff(card);
    openscreen("states.PickupEquipment", "openfromshop", {dyn::Value(name)});
}

// Held by its index: the good still there once the screen is black is the one bought.
void buyanddeliver(std::size_t i) {
    // The index is checked again inside the completion because the shelf may have shrunk during
    // the fade; if nothing stands at i any more, no gold is taken.
    FadeControl::fadeout(FadeControl::completion([i] {
        auto& g = *Shopstate::state().currentshop->contents;
        if (i >= g.size()) return;
        const RewardPtr card = g[i];
        pay(card);
        if (isitem(card->type)) {
            const std::string name = card->rewardname;
            takeoff(card);
            Game::smartgiveequipmenttoplayer(elements::Equipment::make(name));
        } else {
            card->give();
            takeoff(card);
        }
        Shopstate::backtomap();
        FadeControl::fadein();
    }));
}

bool onshelf(const elements::LevelUpReward& card) {
    return card.type == "equipment" && card.equipment;
}

// Every card on the shelf is drawn as tall as its tallest: one size, tops and feet in line.
// The good bought is made anew by name, so the shown card's height is the shelf's alone.
std::int32_t shelfheight(const std::vector<RewardPtr>& goods) {
    // Stays 0 on a shelf without equipment cards, which does no harm as drawonshelf() leaves the
    // height of other goods alone.
    std::int32_t tallest = 0;
    for (const RewardPtr& card : goods)
        if (onshelf(*card)) tallest = std::max(tallest, card->equipment->height);
    return tallest;
}

void drawonshelf(const RewardPtr& card, double x, std::int32_t height) {
    if (!onshelf(*card)) {
        card->draw(x, Shopstate::CARDY);
        return;
    }
    auto& e = *card->equipment;
    // The shared height is lent for this one draw and then put back. With cards of 400 and 520
    // both are drawn at 520, but the first keeps its 400, so once the tall one is sold
    // shelfheight() finds 400 again.
    const std::int32_t own = e.height;
    e.height = height;
    card->draw(x, Shopstate::CARDY);
    e.height = own;
}

// The price tag under a good's Buy, centred on x: on a dark plate, the coin and the number in
// the status bar's face, as the gold the player holds reads there; red while it is more than
// that, with the reason under the plate in the buttons' display face, as the greyed Buy alone
// does not say why: in the thin note face it read weak on the floor's brown.
void pricetag(std::size_t i, double x, double y, std::int32_t price, bool affordable) {
    // The plate is made the first time slot i is drawn and reused until decompose() drops it.
    // There are three slots, which is enough because drawgoods() skips a good that shelfx() has no
    // place for, and that gives three places at most.
    auto& plate = Shopstate::state().pricetags[i];
    if (!plate) {
        plate = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/titleplate");
        plate->scale9grid(20, 10, 260, 20);
    }
    // The sprite is placed by its left edge while x is the centre, so half of the 330 width is
    // taken off: a centre of 1470 puts the plate at 1305.
    plate->x = x - Shopstate::TAGWIDTH / 2;
    plate->y = y;
    plate->set_width(Shopstate::TAGWIDTH);
    plate->set_height(Shopstate::TAGHEIGHT);
    plate->draw();
    const std::string n = std::to_string(i);
    Art::gettextfield("cost" + n).drawno_translate(
        x, y + TAGTEXTDROP, "[bigish][gold][]" + std::to_string(price),
        affordable ? lumenkit::Col::WHITE : Shopstate::DEARCOL, 1.0, MyLocale::state().barfont,
        lumenkit::Text::CENTER);
    if (affordable) return;
    Art::gettextfield("dear" + n)
        .drawno_translate(x, y + Shopstate::TAGHEIGHT + TAGTEXTDROP,
                          MyLocale::translate("Not enough gold"), Shopstate::DEARNOTECOL, 1.0,
                          MyLocale::state().labelfont, lumenkit::Text::CENTER);
}

std::vector<std::string> words(const char* key) {
    return Game::splittrimandtranslate(Game::getfinalewords(key, 1));
}

} // namespace

// Hands out the shelf itself, so changes made through the reference change the shop. Without a
// shop or contents the caller gets a shared empty list, emptied again on each such call, and can
// loop over it without a check of its own.
std::vector<RewardPtr>& Shopstate::goods() {
    static std::vector<RewardPtr> none;
    const auto& shop = state().currentshop;
    if (!shop || !shop->contents) return none = {};
    return *shop->contents;
}

// Rewrites the goods in place through references into the shelf. Upgrading comes before the
// witch's change to spells, so that a spell made from an upgraded card carries the "+" in its
// name.
void Shopstate::open(const ShopPtr& shop) {
    State& s = state();
    s.currentshop = shop;
    s.finalegift = s.gift.step = 0;
    s.bearmode = false;
    auto& g = goods();
    for (RewardPtr& card : g) {
        const bool item = card->type == "equipment";
        // A name that already has a "+" is left alone, so opening the same shop twice does not add
        // a second one. Price and musttake carry over to the new card.
        if (item && Rules::state().upgradeplayerequipment &&
            !lumenkit::S::isinstring(card->rewardname, "+"))
            card = std::make_shared<elements::LevelUpReward>(
                "equipment", card->level, card->rewardname + "+", card->musttake);
    }
    s.witchmode = player() && player()->name == "Witch";
    if (s.witchmode)
        for (RewardPtr& card : g)
            if (card->type == "equipment") {
                // The spell is built from the old card's price, name and musttake before that card
                // is disposed and replaced in its slot.
                auto spell = std::make_shared<elements::LevelUpReward>(
                    "spell", card->level, card->rewardname, card->musttake);
                card->dispose();
                card = spell;
            }
    if (shop) pickshoptext(*shop);
    s.textbox = std::make_shared<displayobjects::Textbox>();
}

// The goods stay on the shelf untouched, but widgets() does not draw them in this mode and buy()
// refuses them; speech() takes the bear's words instead of a picked line.
void Shopstate::open_bear(const ShopPtr& shop) {
    State& s = state();
    s.currentshop = shop;
    s.witchmode = false;
    s.bearmode = true;
    s.finalegift = s.gift.step = 0;
    s.textbox = std::make_shared<displayobjects::Textbox>();
}

void Shopstate::open_finale(const ShopPtr& shop) {
    State& s = state();
    s.currentshop = shop;
    s.witchmode = s.bearmode = false;
    // The gift has to be started before its step is copied, as a finalegift of 0 would bring up
    // the status bar and Exit of a normal visit.
    s.gift.start(true);
    s.finalegift = s.gift.step;
    s.textbox = std::make_shared<displayobjects::Textbox>();
}

// Uses up the shop's one talk: chattyshopkeeper is cleared at the end, so opening the shop again
// leaves the text empty. A waiting tutorial line goes before a random one and is cleared at its
// source, so it is not said twice.
void Shopstate::pickshoptext(elements::Shop& shop) {
    State& s = state();
    s.shoptext.clear();
    s.shoptext_split.clear();
    if (shop.chattyshopkeeper) {
        std::string& tutorial = Tutorial::state().shoptext;
        if (!tutorial.empty()) {
            s.shoptext = tutorial;
            tutorial.clear();
        } else {
            const std::int32_t level = ProgressTracking::isunlocked("episodes") ? 2 : 1;
            s.shoptext = lumenkit::Random::pick(Gamedata::getshopkeeperlines("shopkeeper", level))
                             .value_or("");
        }
        s.shoptext_split = Game::splittrimandtranslate(s.shoptext);
    }
    shop.chattyshopkeeper = false;
}

// The cards stand 900 apart around a middle of 1470, so a smaller shelf stays centred: two goods
// sit 450 to either side of it.
std::vector<double> Shopstate::shelfx(std::size_t n) {
    switch (n) {
    case 3: return {570, 1470, 2370};
    case 2: return {1020, 1920};
    case 1: return {1470};
    default: return {};
    }
}

// With three goods the shelf ends at 2370 + 390 = 2760, which leaves 3760 - 2760 - 270 = 730 for
// the lines; with one good it is 1630, and with an empty shelf 3490.
double Shopstate::speechroom() {
    const std::vector<double> xs = shelfx(goods().size());
    const double shelfright = xs.empty() ? 0 : xs.back() + CARDHALF;
    return SPEECHRIGHT - shelfright - SPEECHMARGIN;
}

// True means the purchase has been started. Except on the spellbook path, gold and shelf are still
// unchanged at that moment, until the fade completes.
bool Shopstate::buy(std::size_t i) {
    auto& g = goods();
    const auto p = player();
    if (state().bearmode || i >= g.size() || !p || p->gold < g[i]->level) return false;
    // A pointer of its own keeps the card alive when a path erases it from the shelf; the type
    // reference below points into that card.
    const RewardPtr card = g[i];
    audio::AudioControl::play("pickupgold");
    const std::string& type = card->type;
    if (type == "delete" || type == "upgrade" || type == "copy")
        buyservice(card);
    else if (isitem(type) && p->layout == EquipmentLayout::SPELLBOOK)
        buyintospellbook(card);
    else
        buyanddeliver(i);
    return true;
}

// The flag outlives the scene that set it. Left on, it would end widgets() before speech() in each
// frame of the next visit.
void Shopstate::reset() {
    ShopScreen::reset();
    state().forcescenechange = false;
}

bool Shopstate::drawgoods() {
    const auto& gui = ExtendedGui::state();
    const auto p = player();
    const std::size_t count = goods().size();
    const std::int32_t height = shelfheight(goods());
    // A purchase can shorten the shelf during this loop, so the size is read again for the bound
    // and for the positions. More than three goods get no positions and are skipped.
    for (std::size_t i = 0; i < count && i < goods().size(); ++i) {
        const std::vector<double> xs = shelfx(goods().size());
        if (i >= xs.size()) continue;
        const RewardPtr card = goods()[i];
        drawonshelf(card, xs[i], height);
        const double x = xs[i] - gui.buttonwidth * 0.5, y = StageSize::current().heightmid + 450;
        Gui::moveto(x, y);
        const std::string n = std::to_string(i);
        const bool affordable = p && p->gold >= card->level;
        pricetag(i, x + gui.buttonwidth / 2, y + gui.buttonheight + PRICEGAP, card->level,
                 affordable);
        if (affordable) {
            displayobjects::Button& b = Art::getbutton("buybutton" + n);
            // The frame is given up only when the purchase has switched the scene already; one
            // that waits for the fade lets the remaining goods be drawn as before.
            if (b.show("Buy", 7) && buy(i) && state().forcescenechange) return false;
            b.draw();
        } else {
            displayobjects::Button& b = Art::getbutton("cantaffordbutton" + n);
            b.unavailableshow("Buy");
            b.draw();
        }
    }
    return true;
}

// Leaving in bear form empties the node; otherwise the shop stays with what is left.
void Shopstate::leave() {
    if (player() && player()->name == "Bear") return leaveemptied(true);
    backtomap();
}

void Shopstate::speech() {
    State& s = state();
    if (!s.textbox) return;
    // The finale's end empties the node.
    if (s.gift.step != 0)
        return finale(2700, StageSize::current().heightmid - 200, lumenkit::Text::RIGHT, 6,
                      &Shopstate::leaveandclear);
    // Bear words come first, then the words for an empty shelf, then the line picked on opening.
    // That line is empty if this shop has had its talk.
    const std::vector<std::string> lines = s.bearmode        ? words("Yolanda_bear")
                                           : goods().empty() ? words("Yolanda_boughteverything")
                                                             : s.shoptext_split;
    // The test for empty lines has to come first: waited() counts the delay and sets off the
    // keeper's voice, which should not sound when she has nothing to say.
    if (lines.empty() || !waited()) return;
    say(SPEECHRIGHT, SPEECHBOTTOM,
        s.speechfit.fitted(lines, speechroom(), MyLocale::state().readablefont),
        lumenkit::Text::RIGHT);
}

// A purchase that leaves at once ends the frame: the shelf is gone.
bool Shopstate::widgets() {
    State& s = state();
    // The step is copied once at the start, so the status bar and the Exit button agree within a
    // frame even if the gift moves on in speech().
    s.finalegift = s.gift.step;
    if (s.finalegift == 0) s.drawstatusbar();
    if (!s.bearmode && !drawgoods()) return false;
    if (s.finalegift == 0) ShopScene::exitbutton(&Shopstate::leave);
    if (s.forcescenechange) return false;
    speech();
    return true;
}

void Shopstate::update() { frame(&Shopstate::widgets); }

void Shopstate::decompose() {
    for (const RewardPtr& card : goods()) card->dispose();
    for (auto& plate : state().pricetags)
        if (plate) plate->dispose();
    // Emptied slots make pricetag() build new plates on the next visit instead of drawing disposed
    // ones.
    state().pricetags = {};
    ShopScreen::decompose();
}

void Shopstate::changescene(const dyn::Class& next) {
    state().forcescenechange = true;
    ShopScreen::changescene(next);
}

const dyn::Class& Shopstate::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Shopstate> b("states.Shopstate");
        lifecycle(b);
        // A value that is not a shop becomes a null pointer in the cast; open_finale() stores it
        // and goods() then yields an empty shelf.
        b.staticMethod("open_finale", [](dyn::Value shop) {
            open_finale(std::dynamic_pointer_cast<elements::Shop>(shop.instancePtr()));
        });
        return b.build();
    }();
    return cls;
}

} // namespace states
