/*
 * Runs the trade screen in one of three modes: an offer of two cards, the talk with a bear, or the
 * finale's gift. One of the open calls fills the shared State first, and from then on update hands
 * widgets to the frame, which picks the branch from gift.step and bearmode. In the offer branch
 * the two cards are drawn side by side above a question and two buttons. A pressed button only
 * starts a fade; deal or refuse then changes the trade and leaves the screen. The cards in State
 * are made for display, while the swap itself is left to the trade.
 */
#include "states/dungeon/Barterstate.h"

#include <algorithm>
#include <exception>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Trade.h"
#include "game/art/Art.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/log/Log.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "states/dungeon/NodeVisit.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

using elements::EquipmentLayout;
using CardPtr = Barterstate::CardPtr;

// Half the arrow's width: it points from the one card to the other on the offer's middle.
constexpr double ARROWHALF = 90;
// The gold of the answer asked for, the headlines' gold.
constexpr int DEALLABEL = 0xFFD84A;

// The fighter handed to the trade is the player, not the keeper. It can be null, so each user
// tests it first.
std::shared_ptr<elements::Fighter> trader() { return Game::player(); }

// With no player this is false, so the deck-only labels and wordings are skipped.
bool deckplayer() {
    const auto p = trader();
    return p && p->layout == EquipmentLayout::DECK;
}

// The readable face: the game's own is drawn under 12 pixels on a 1280 x 720 window.
void line(const std::string& id, double x, double y, const std::string& text,
          displayobjects::Print::FontPtr font = nullptr) {
    // The text is drawn as given, so callers translate it first; a null font falls back to the
    // readable one.
    Art::gettextfield(id).drawno_translate(x, y, text, lumenkit::Col::WHITE, 1.0,
                                           font ? font : MyLocale::state().readablefont,
                                           lumenkit::Text::CENTER);
}

// Only the name goes through translation; the modifier is appended as it stands.
std::string shownname(const elements::Equipment& e) {
    return MyLocale::translate(e.name) + e.namemodifier;
}

// A deck character's finale card is lowered under its label.
void placecard(elements::Equipment& e, double x, double y,
               const std::shared_ptr<displayobjects::LumenkitSprite>& backing,
               const std::string& id) {
    // With y 500 a labelled card lands at 548 and its plate runs from 380 to 524, which leaves 24
    // between plate and card. Other cards stay at the given y, and a missing plate also means no
    // lowering.
    e.x = x;
    e.y = y;
    if (deckplayer() && e.category == elements::ItemCategory::FINAL && backing) {
        e.y += 48;
        backing->x = e.x;
        backing->y = e.y - 168;
        backing->set_width(e.width);
        backing->set_height(144);
        backing->set_alpha(0.5);
        backing->draw();
        // The half width is truncated to a whole number, so a card 501 wide has its label centred
        // 250 from its left edge.
        line(id, static_cast<int>(backing->x + static_cast<int>(e.width * 0.5)), backing->y,
             MyLocale::translate("FINALE CARD"), MyLocale::state().headerfont);
    }
    e.draw();
}

} // namespace

// Everything left from an earlier visit is cleared before the null test, so a null trade gives a
// screen with just the plain exit.
void Barterstate::open(const TradePtr& trade) {
    State& s = state();
    s.currenttrade = trade;
    // Both are zeroed because widgets copies gift.step into finalegift on each frame; clearing
    // finalegift alone would not end a finale.
    s.finalegift = s.gift.step = 0;
    s.bearmode = 0;
    s.yourdeal = s.theirdeal = nullptr;
    if (!trade) return;
    // Generating comes before makeanoffer, wanted and offered are read below, so whatever it
    // settles is what the screen shows.
    if (const auto p = trader()) trade->generate(*p);
    s.setbackdrop(BACKDROP);
    s.textbox = std::make_shared<displayobjects::Textbox>();
    pickbartertext(*trade);
    if (trade->makeanoffer) {
        // These two cards exist for this screen and are disposed in decompose; executetrade is
        // given the player, not them.
        s.yourdeal = elements::Equipment::make(trade->wanted);
        s.theirdeal = elements::Equipment::make(trade->offered);
    }
}

// With currenttrade null no offer can be drawn, and bearmode sends widgets to the bear's talk
// instead of trademode.
void Barterstate::open_bear() {
    State& s = state();
    s.currenttrade = nullptr;
    s.bearmode = 1;
    s.finalegift = s.gift.step = 0;
    s.yourdeal = s.theirdeal = nullptr;
    s.setbackdrop(BACKDROP);
    s.textbox = std::make_shared<displayobjects::Textbox>();
}

// The trade is stored without being generated and no cards are made, so the offer branch cannot
// open from here.
void Barterstate::open_finale(const TradePtr& trade) {
    State& s = state();
    s.currenttrade = trade;
    s.bearmode = 0;
    s.yourdeal = s.theirdeal = nullptr;
    s.gift.start();
    s.finalegift = 1;
    s.setbackdrop(BACKDROP);
}

// A tutorial line wins over the shopkeeper's random ones, and an empty pool of lines gives an
// empty text, which speech treats as silence.
void Barterstate::pickbartertext(elements::Trade& trade) {
    State& s = state();
    s.bartertext.clear();
    s.bartertext_split.clear();
    // The count of refusals picks the tone: 0 draws from "trade", 1 from "trade_return", and from
    // 2 on the text stays empty.
    if (trade.rejected >= 2) return;
    const std::int32_t level = ProgressTracking::isunlocked("episodes") ? 2 : 1;
    const std::string& tutorial = Tutorial::state().tradertext;
    if (!tutorial.empty())
        s.bartertext = tutorial;
    else
        s.bartertext =
            lumenkit::Random::pick(
                Gamedata::getshopkeeperlines(trade.rejected == 1 ? "trade_return" : "trade", level))
                .value_or("");
    // Split and translated once here, so speech can draw the same pieces on every frame.
    s.bartertext_split = Game::splittrimandtranslate(s.bartertext);
}

// One tall card is enough, and a null card counts as short: a height of 700 gives 750, while 699
// gives 800, lower on the screen.
double Barterstate::speechy() {
    const State& s = state();
    const auto tall = [](const CardPtr& c) { return c && c->height >= 700; };
    // Low over Val, its tail a short one down to her hat's crown, where a long one ran from
    // the wall's top deep into the hat.
    return tall(s.yourdeal) || tall(s.theirdeal) ? 750 : 800;
}

// A trade the record refuses leaves the node and the offer as they were.
void Barterstate::deal() {
    // Stays false when the trade or the player is missing, when the trade declines, or when it
    // throws, so all of these take the same way out.
    bool traded = false;
    try {
        const auto p = trader();
        traded = state().currenttrade && p && state().currenttrade->executetrade(*p);
    } catch (const std::exception& e) {
        // The exception ends here with a log entry; the player still gets back to the map.
        kit::log::Log::trace(std::string("The trade failed: ") + e.what());
    }
    if (!traded) return backtomap();
    audio::AudioControl::play("maketrade");
    leaveemptied(true);
}

// The count is kept on the trade rather than in State, so a later open with the same trade picks
// its line by it.
void Barterstate::refuse() {
    if (state().currenttrade) ++state().currenttrade->rejected;
    backtomap();
}

// The plates are made just for deck characters; for others they stay null, which placecard and
// decompose both test.
void Barterstate::screeninit() {
    ShopScreen::screeninit();
    State& s = state();
    if (deckplayer()) {
        s.yourdealfinalebacking = GameDisplayView::createbackingpanel();
        s.theirdealfinalebacking = GameDisplayView::createbackingpanel();
    }
}

// currenttrade is used without a null test here because offer is the sole caller, and trademode
// enters offer only with a trade.
void Barterstate::speech() {
    State& s = state();
    if (s.bartertext.empty() || !s.textbox || !waited()) return;
    if (s.currenttrade->rejected <= 1)
        say(SPEECHLEFT, speechy(), s.bartertext_split, lumenkit::Text::LEFT, false);
}

// Needs both cards non-null, which trademode checks. The speech is placed before the heights are
// altered below, so speechy sees the true ones.
void Barterstate::offer() {
    State& s = state();
    const double mid = StageSize::current().heightmid;
    const double bw = ExtendedGui::state().buttonwidth;
    speech();
    auto& mine = *s.yourdeal;
    auto& theirs = *s.theirdeal;
    // Both cards are drawn as tall as the taller: one size, tops and feet in line.
    const std::int32_t mineheight = mine.height, theirheight = theirs.height;
    // Heights of 600 and 720 both become 720 for the drawing; the true values were saved above.
    mine.height = theirs.height = std::max(mineheight, theirheight);
    // With mid 1080 and a height of 720 the tops lie at 1080 - 360 - 120 = 600.
    const double y = static_cast<int>(mid - mine.height * 0.5) - 120;
    // A card's x is its left edge, so the width is taken off to put the right edge on YOURRIGHT:
    // 500 wide gives 2125 - 500 = 1625. The other card simply starts at 2605.
    placecard(mine, YOURRIGHT - mine.width, y, s.yourdealfinalebacking, "yourdeallabel");
    placecard(theirs, THEIRLEFT, y, s.theirdealfinalebacking, "theirdeallabel");
    // Put back at once, or the shorter card would keep the borrowed height on later frames.
    mine.height = mineheight;
    theirs.height = theirheight;
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("youritem", dyn::Value(shownname(mine)));
    vars->set("theiritem", dyn::Value(shownname(theirs)));
    // The sentence is translated with its placeholders still in it and filled afterwards, so a
    // translation may order the two names freely.
    line("dealtext", MIDX, mid + 390,
         MyLocale::variablestring(
             MyLocale::translate(
                 "Your [yellow]{youritem}[][;] for her [yellow]{theiritem}[]. Deal?"),
             dyn::Value::object(vars)),
         MyLocale::state().notefont);
    Art::getdrawimage("dealarrow").show(MIDX - ARROWHALF, mid - 240, "combat/endturnarrow");
    // The two answers a pair close under the question, where one under each card read as a
    // choice between the cards.
    Gui::moveto(MIDX - bw * 1.05, mid + 630);
    // The deal is the answer asked for: its plate glows and its label is gold, where the two
    // plates stood alike.
    auto& dealbutton = Art::getbutton("dealbutton");
    // The press is read from show, but the glow and the gold label are set before draw so that
    // they appear in this frame.
    const bool dealt = dealbutton.show("Deal!");
    if (dealbutton.buttonimage) dealbutton.buttonimage->set_glowfilter(true);
    if (dealbutton.textfield) dealbutton.textfield->set_col(DEALLABEL);
    dealbutton.draw();
    if (dealt) NodeVisit::fadethen(&Barterstate::deal);
    // The first button ends 0.05 widths left of MIDX and this one begins 0.05 right of it, so a
    // width of 400 leaves a gap of 40.
    Gui::moveto(MIDX + bw * 0.05, mid + 630);
    if (Art::getbutton("nodealbutton").showanddraw("No deal"))
        NodeVisit::fadethen(&Barterstate::refuse);
}

// The three lines are 108 apart and the button sits 234 under the last: with heightmid 1080 they
// fall at 864, 972 and 1080, and the button at 1314.
void Barterstate::notinterested() {
    const double y = StageSize::current().heightmid - 216;
    const bool cards = deckplayer();
    line("notinterested0", MIDX, y,
         MyLocale::translate(cards ? "The shopkeeper takes a look at your cards."
                                   : "The shopkeeper takes a look at your equipment."));
    line("notinterested1", MIDX, y + 108,
         MyLocale::translate(cards ? "She sighs. It looks like she's only interested"
                                   : "She sighs. It looks like she's not interested"));
    line("notinterested2", MIDX, y + 216,
         MyLocale::translate(cards ? "in trading finale cards."
                                   : "in trading anything with you today."));
    Gui::moveto(MIDX - ExtendedGui::state().buttonwidth * 0.5, y + 450);
    if (Art::getbutton("notinterestedok").showanddraw("Ok"))
        NodeVisit::fadethen(&Barterstate::leaveandclear);
}

// The order of the tests matters: a trade with an offer but a missing card falls through to the
// later cases, so the player can still leave.
void Barterstate::trademode() {
    const State& s = state();
    if (!s.currenttrade) return ShopScene::exitbutton(&Barterstate::backtomap);
    if (s.currenttrade->makeanoffer && s.yourdeal && s.theirdeal) return offer();
    if (s.currenttrade->notinterested) return notinterested();
    ShopScene::exitbutton(&Barterstate::backtomap);
}

// The bear is talked to at once; its exit empties the node.
void Barterstate::bear() {
    // The keeper's voice is set ahead of the words, and the words are fetched anew on each frame,
    // not held in bartertext.
    State& s = state();
    s.voice(KEEPER);
    if (s.textbox)
        say(1100, 750, Game::splittrimandtranslate(Game::getfinalewords("Val_bear", 1)),
            lumenkit::Text::LEFT, true, MyLocale::translate(KEEPER.name));
    ShopScene::exitbutton([] { leaveemptied(true); });
}

// gift.step is the source and finalegift its copy for this frame. The finale takes precedence over
// the bear and the trade, and runs without the status bar.
bool Barterstate::widgets() {
    State& s = state();
    s.finalegift = s.gift.step;
    if (s.finalegift != 0) {
        finale(1100, 750, lumenkit::Text::LEFT, 3, &Barterstate::leaveandclear);
    } else {
        s.drawstatusbar();
        if (s.bearmode == 1)
            bear();
        else
            trademode();
    }
    return true;
}

void Barterstate::update() { frame(&Barterstate::widgets); }

// Each pointer may be null, as without an offer or a deck character. The screen's own objects go
// before the shared teardown.
void Barterstate::decompose() {
    State& s = state();
    if (s.yourdeal) s.yourdeal->dispose();
    if (s.theirdeal) s.theirdeal->dispose();
    if (s.yourdealfinalebacking) s.yourdealfinalebacking->dispose();
    if (s.theirdealfinalebacking) s.theirdealfinalebacking->dispose();
    ShopScreen::decompose();
}

// The class is built on the first call and the same reference is returned from then on.
const dyn::Class& Barterstate::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Barterstate> b("states.Barterstate");
        leavablelifecycle(std::move(b))
            .staticMethod("open",
                          [](dyn::Value trade) {
                              // A value that holds something other than a trade becomes null in
                              // the cast, which open accepts.
                              open(std::dynamic_pointer_cast<elements::Trade>(trade.instancePtr()));
                          })
            .staticMethod("open_bear", [] { open_bear(); })
            .staticMethod("open_finale", [](dyn::Value trade) {
                open_finale(std::dynamic_pointer_cast<elements::Trade>(trade.instancePtr()));
            });
        return b.build();
    }();
    return cls;
}

} // namespace states
