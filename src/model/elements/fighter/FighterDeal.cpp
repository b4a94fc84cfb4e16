#include <algorithm>
#include <array>

#include "elements/equipment/Equipment.h"
#include "elements/motion/FieldSlide.h"
#include "elements/dice/RestingDice.h"
#include "elements/fighter/BoardBand.h"
#include "elements/fighter/Fighter.h"
#include "game/config/AnimationPace.h"
#include "elements/fighter/FighterHooks.h"
#include "game/config/BuildConfig.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "elements/mechanics/Deck.h"
#include "game/data/Rules.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

double screenw() { return StageSize::current().width; }
double screenh() { return StageSize::current().height; }
int buttonh() { return FighterHooks::ask(FighterHooks::current().buttonheight, 0); }

// Four columns of two cells; true is taken.
using Grid = std::array<std::array<bool, 2>, 4>;

// The pair's middle line stands CENTRELIFT above the stage's, so that a column's lower card
// keeps its place over the hero's name and the upper one rises; ROWGAP is the gutter between
// a column's two cards. The board reads as one block: every column ends on one foot line,
// a two-row board's clear under the enemy that stands over a full board, and up to the band's
// columns the block is centred in the band left of the enemy's room. A pair of columns whose
// second is one tall card (the Robot's Calculate) stands packed and centred over the tray of
// the hero's dice, so that cards and dice read as one column: spread to the band's edges it
// left a card-wide hole between its columns. A full board of four
// columns spans the stage, centred on it and packed tighter: on the finale's stage it stands
// between the leaning host's gloves.
constexpr double ROWGAP = 27, CENTRELIFT = ROWGAP / 2 - 2;
constexpr double FULLPITCH = 816, SMALLHEIGHT = 612;
constexpr const char* SWITCHCARD = "switchfighter";
// The former places, kept by the finders-keepers screen's arrangement of the enemy's cards.
constexpr double PITCH = 960, WIDEPITCH = 870, WIDESHIFT = 135;

bool freecells(const Grid& g, int c, int r, int columns, int rows) {
    for (int i = c; i < c + columns; ++i)
        for (int j = r; j < r + rows; ++j)
            if (i > 3 || j > 1 || g[i][j]) return false;
    return true;
}

void take(Grid& g, Equipment& card, int c, int r, int columns, int rows) {
    card.column = c;
    card.row = r;
    for (int i = c; i < c + columns; ++i)
        for (int j = r; j < r + rows; ++j) g[i][j] = true;
}

// First fit by footprint; false when the card finds no room.
bool fit(Grid& g, Equipment& card) {
    const int columns = card.size >= 3 ? 2 : 1;
    const int rows = card.size == 2 || card.size == 4 ? 2 : 1;
    for (int c = 0; c <= 4 - columns; ++c)
        for (int r = 0; r <= 2 - rows; ++r)
            if (freecells(g, c, r, columns, rows)) {
                take(g, card, c, r, columns, rows);
                return true;
            }
    return false;
}

// The finders-keepers screen's rows: a card alone in its column or filling it is centred on
// the middle line, a pair's cards stand over and under it, nudged clear of the screen's
// buttons.
double keepersplace(const Grid& g, const Equipment& card) {
    const double middle = screenh() / 2 - CENTRELIFT;
    const double centred = middle - card.height * 0.5 - int(buttonh() * 0.6);
    if (card.size == 2 || card.size == 4) return centred;
    const bool alone = card.size == 1 && !g[card.column][card.row == 0 ? 1 : 0];
    if (alone) return centred;
    if (card.row == 0) return middle - ROWGAP / 2 - card.height - int(buttonh() * 1.5);
    return middle + ROWGAP / 2 + int(buttonh() * 0.2);
}

// The height of the board's block: two rows of small cards and their gutter when any column
// holds two rows, else its tallest card.
double blockheight(const Grid& g, const std::vector<Fighter::CardPtr>& cards) {
    double tallest = 0;
    for (const auto& c : cards) {
        if (!c->ready || c->column < 0) continue;
        if (g[c->column][0] && g[c->column][1] && c->size != 2 && c->size != 4)
            return 2 * SMALLHEIGHT + ROWGAP;
        tallest = std::max<double>(tallest, c->height);
    }
    return tallest;
}

// The block stands centred on the pair's middle line and every column ends on its foot line,
// a two-row board's over the hero's name; a card with a card under it stands over the gutter.
double boardplace(const Grid& g, const Equipment& card, double block) {
    const double foot = screenh() / 2 - CENTRELIFT + block * 0.5;
    const bool spans = card.size == 2 || card.size == 4;
    const bool under = g[card.column][1] || (card.size == 3 && g[card.column + 1][1]);
    if (card.row == 0 && !spans && under) return foot - SMALLHEIGHT - ROWGAP - card.height;
    return foot - card.height;
}

void startfrom(Equipment& card, const std::string& direction) {
    if (!card.finalpos) return;
    if (direction == "left")
        card.x = card.finalpos->x - screenw(), card.y = card.finalpos->y;
    else if (direction == "right")
        card.x = card.finalpos->x + screenw(), card.y = card.finalpos->y;
    else if (direction == "top" || direction == "finderskeepers")
        card.x = card.finalpos->x, card.y = card.finalpos->y - screenh();
    else if (direction == "bottom")
        card.x = card.finalpos->x, card.y = card.finalpos->y + screenh();
}

// Cards of one size trade places among themselves.
void confuse(const std::vector<Fighter::CardPtr>& cards, std::int32_t size) {
    std::vector<Fighter::CardPtr> same;
    for (const auto& c : cards)
        if (c->size == size && !c->skillcard_special && c->finalpos) same.push_back(c);
    std::vector<std::pair<double, double>> places;
    for (const auto& c : same) places.emplace_back(c->finalpos->x, c->finalpos->y);
    lumenkit::Random::shuffle(places);
    for (std::size_t i = 0; i < same.size(); ++i)
        same[i]->finalpos = utils::Point::make(places[i].first, places[i].second);
}

// The party's switch card alone in its column stands as tall as a column's card, its
// fighter large over its button; beside another card it keeps one cell. A changed height
// gets its face made anew.
void standswitchcard(const Grid& g, Equipment& card) {
    if (card.skillcard != SWITCHCARD || card.size != 1) return;
    const bool alone = !g[card.column][card.row == 0 ? 1 : 0];
    const auto before = card.height;
    card.setsize(alone ? 2 : 1);
    if (card.height != before) FighterHooks::call(FighterHooks::current().renewcardface, card);
}

double boardpitch(int width) { return width > BoardBand::COLUMNS ? FULLPITCH : BoardBand::PITCH; }

// Two columns, the second one tall card.
bool overtray(const std::vector<Fighter::CardPtr>& cards, int width) {
    return width == 2 && std::any_of(cards.begin(), cards.end(), [](const Fighter::CardPtr& c) {
               return c->ready && c->column == 1 && c->size == 2;
           });
}

// The middle of the row the hero's dice of a turn come to rest in.
double traymiddle(std::int32_t dice) {
    const int across = std::clamp(dice, 1, RestingDice::ROW);
    return Game::ui().playerdicexposition + (across - 1) * RestingDice::STEP * 0.5 +
           RestingDice::SIZE * 0.5;
}

// The first column's left edge: the block centred in the band, or a full board on the stage;
// a pair over the tray stands centred over the dice, kept in the band.
double boardleft(int width, bool tray, std::int32_t dice) {
    const double span = (width - 1) * boardpitch(width) + BoardBand::CARDWIDTH;
    if (width > BoardBand::COLUMNS) return (screenw() - span) * 0.5;
    if (tray)
        return std::clamp(traymiddle(dice) - span * 0.5, BoardBand::LEFT, BoardBand::RIGHT - span);
    return (BoardBand::LEFT + BoardBand::RIGHT - span) * 0.5;
}

double keepersleft(int width) {
    return screenw() / 2 - (width * PITCH) * 0.5 + 60 - (width >= 3 ? WIDESHIFT : 0);
}

double keeperspitch(int width) { return width >= 3 ? WIDEPITCH : PITCH; }

} // namespace

void Fighter::getequipmentposition(bool finderskeepers) {
    Grid g{};
    for (const CardPtr& c : equipment) {
        c->initialpos = utils::Point::make(c->x, 0);
        c->finalpos = utils::Point::make(0, 0);
    }
    for (const CardPtr& c : equipment) {
        c->row = c->column = -1;
        if (c->ready && !fit(g, *c)) c->row = c->column = -1;
    }
    int width = 0;
    for (int c = 0; c < 4; ++c)
        if (g[c][0] || g[c][1]) width = c + 1;
    for (const CardPtr& c : equipment)
        if (c->ready && c->column >= 0) standswitchcard(g, *c);
    const double block = blockheight(g, equipment);
    for (const CardPtr& c : equipment) {
        if (!c->ready || c->column < 0) continue;
        c->y = c->initialpos->y = c->finalpos->y =
            finderskeepers ? keepersplace(g, *c) : boardplace(g, *c, block);
    }
    const bool tray = overtray(equipment, width);
    const double x0 = finderskeepers ? keepersleft(width) : boardleft(width, tray, dice);
    const double pitch = finderskeepers ? keeperspitch(width) : boardpitch(width);
    for (auto it = equipment.rbegin(); it != equipment.rend(); ++it)
        (*it)->finalpos->x = x0 + (*it)->column * pitch;
    equipmentslotsleft = 0;
    for (const auto& column : g)
        for (bool taken : column) equipmentslotsleft += !taken;
}

dyn::Value Fighter::spaceleft() const {
    if (layout != EquipmentLayout::EQUIPMENT) return {};
    std::int32_t used = 0;
    for (const CardPtr& c : equipment) used += c->size;
    return dyn::Value(8 - used);
}

void Fighter::fetchequipment(const std::string& direction, double delaystep) {
    if (Rules::state().inventor_equipmentrust > 0 && !isplayer)
        for (const CardPtr& c : equipment) c->totalusesremaining = 0;
    if (layout == EquipmentLayout::SPELLBOOK)
        dealspellbook();
    else if (layout == EquipmentLayout::DECK)
        dealdeck();
    else if (layout == EquipmentLayout::EQUIPMENT)
        dealgrid(direction, delaystep);
}

void Fighter::dealgrid(const std::string& direction, double delaystep) {
    getequipmentposition(direction == "finderskeepers");
    Game::RunState& g = Game::state();
    g.equipmentplaced = 0;
    g.equipmenttoplace = static_cast<std::int32_t>(equipment.size());
    if (Fight::state().isconfused)
        for (std::int32_t size : {1, 2}) confuse(equipment, size);
    const double speed = BuildConfig::state().speed;
    const std::size_t n = equipment.size();
    for (std::size_t i = 0; i < n; ++i) {
        equipment[i]->equippedby = shared_from_this();
        CardPtr c = equipment[n - 1 - i];
        startfrom(*c, direction);
        // A card that found no room stays off the board.
        if (!c->ready || c->column < 0) {
            --g.equipmenttoplace;
            continue;
        }
        const double delay = delaystep * static_cast<double>(i) / speed;
        Game::sfx("cardappear", "", delay);
        flyin(c, delay, [] { ++Game::state().equipmentplaced; });
    }
}

void Fighter::dealspellbook() {
    auto& book = Spellbook::state();
    Game::RunState& g = Game::state();
    const double speed = BuildConfig::state().speed;
    g.equipmentplaced = 0;
    g.equipmenttoplace = 0;
    if (CardPtr skill = getskillcard()) {
        const double y = screenh() / 2 - int(skill->height * 0.5);
        skill->finalpos = utils::Point::make(book.xoffset + 1680, y);
        skill->initialpos = utils::Point::make(skill->finalpos->x + screenw(), y);
        skill->x = skill->initialpos->x;
        skill->y = y;
        g.equipmenttoplace = 1;
        flyin(skill, 0, [] { ++Game::state().equipmentplaced; });
    }
    book.slotpositionoffset = {-screenw(), 0};
    const double seconds = 0.5 / (AnimationPace::current().animationspeed * speed);
    kit::tween::Tweens::Spec slide;
    slide.seconds = seconds;
    kit::tween::Tweens::shared().to(
        self(), {FieldSlide::property("slotpositionoffset", book.slotpositionoffset.first, 0)},
        std::move(slide));
    bool any = false;
    for (std::size_t i = 0; i < book.equipmentslots.size(); ++i) {
        const CardPtr& c = book.equipmentslots[i];
        if (!c) continue;
        any = true;
        ++g.equipmenttoplace;
        c->finalpos = utils::Point::make(book.slotposition[i].first + book.xoffset,
                                         book.slotposition[i].second);
        c->initialpos = utils::Point::make(c->finalpos->x - screenw(), c->finalpos->y);
        c->x = c->initialpos->x;
        c->y = c->initialpos->y;
        c->equippedby = shared_from_this();
        if (!c->ready) {
            --g.equipmenttoplace;
            continue;
        }
        const double delay = static_cast<double>(i + 1) * 0.25 / speed;
        Game::sfx("cardappear", "", delay);
        flyin(c, delay, [weak = std::weak_ptr<Fighter>(self())] {
            Game::RunState& gs = Game::state();
            auto f = weak.lock();
            if (++gs.equipmentplaced == gs.equipmenttoplace && f &&
                f->layout == EquipmentLayout::SPELLBOOK && Rules::state().witch_randomspellslot)
                Spellbook::sorceresssummon("vanilla");
        });
    }
    if (!any && Rules::state().witch_randomspellslot)
        Spellbook::sorceresssummon("vanilla", seconds);
    if (Fight::state().turncount != 1) return;
    for (std::size_t i = 0; i < book.precast.size() && i < book.upgradedslots.size(); ++i) {
        const auto spell = Spellbook::spellat(book.precast[i] + 1);
        if (book.precast[i] < 0 || !spell || spell->name.empty()) continue;
        auto card = Equipment::makeorreport(spell->name, book.upgradedslots[i]);
        Spellbook::summon(static_cast<std::int32_t>(i), *this, card);
    }
}

void Fighter::dealdeck() {
    Deck::resetfornewturn(*this);
    Deck::createplaypile(*this);
    Deck::rearrangeplaypile(*this);
    const double seconds =
        0.5 / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
    if (CardPtr skill = Deck::state().skillcard) {
        const double y = screenh() / 2 - skill->height * 0.5;
        skill->initialpos = utils::Point::make(screenw() + 60, y);
        skill->x = screenw() + 60;
        skill->y = y;
        skill->finalpos = utils::Point::make(Deck::getxoffset() + 2880, y);
        flyin(skill, 0, {});
    }
    Deck::slidecardslots(screenw() + 60, 0, seconds);
}

// The card tweens to its place after the delay; complete runs when it lands.
void Fighter::flyin(const CardPtr& c, double delay, std::function<void()> complete) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
    spec.delay = delay;
    spec.complete = std::move(complete);
    kit::tween::Tweens::shared().to(c,
                                    {FieldSlide::property("x", c->x, c->finalpos->x),
                                     FieldSlide::property("y", c->y, c->finalpos->y)},
                                    std::move(spec));
}

} // namespace elements
