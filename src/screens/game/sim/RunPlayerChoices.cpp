/*
 * Makes the run player's choices on the screens between fights: rule changes, goods, trades,
 * services, rewards and the backpack. RunPlayer::frame calls choose and judge, and the walk over
 * the map calls lookinbackpack. A true return ends the frame's choices, while false from judge
 * lets the frame press an ordinary button, which is how a finished screen is left. Most actions
 * push next_ forward so that the screen can react before the next choice. The set aimedat_
 * remembers shops and rewards already dealt with, and lookedat_ the holdings last seen.
 */
#include "game/sim/RunPlayer.h"

#include <algorithm>

#include "ai/BackpackPlan.h"
#include "ai/CardValue.h"
#include "ai/RewardJudge.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "elements/templates/RemixTemplate.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/ShownButtons.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/Blacksmith.h"
#include "states/dungeon/Copyshop.h"
#include "states/dungeon/Shopstate.h"
#include "states/fight/LevelUpScreen.h"
#include "states/runsetup/RemixPanel.h"
#include "states/runsetup/Remixstate.h"

namespace {

// Judges against the cards the hero holds now, so a fresh judge is made for every choice; with no
// hero it holds no cards.
RewardJudge heldjudge() {
    const auto p = Game::player();
    return RewardJudge(p ? p->equipment : RewardJudge::Cards{});
}

// The equipped grid's cards, as the anvil and the copy shop show them.
RewardJudge::Cards gridcards() {
    RewardJudge::Cards cards;
    if (const auto& grid = Inventory::state().equipmentslots)
        for (const auto& c : grid->cards(false))
            if (c && c->get_equipment()) cards.push_back(c->get_equipment());
    return cards;
}

// The card of the equipped grid holding the card chosen, selected as a click selects it.
bool selectcard(const RewardJudge::Card& chosen) {
    const auto& grid = Inventory::state().equipmentslots;
    // The judge may find no card worth choosing. That null is refused here, so upgrade and copy
    // can pass its answer on unchecked. The cards are compared by pointer, so of two cards with
    // the same name the chosen one is selected.
    if (!chosen || !grid) return false;
    for (const auto& c : grid->cards(false))
        if (c && c->get_equipment() == chosen) return grid->set_selected(c), true;
    return false;
}

// The name taken, and the others passed over in brackets.
std::string taken(const std::vector<std::string>& names, std::size_t i) {
    // For the names A, B and C with i = 1 this gives "B (not A, C)". The index must be in range,
    // or at() throws.
    std::string others;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (k != i) others += (others.empty() ? " (not " : ", ") + names[k];
    return names.at(i) + (others.empty() ? "" : others + ")");
}

std::string rewardname(const elements::LevelUpReward& r) {
    return r.rewardname.empty() ? r.type : r.rewardname;
}

std::string worthtext(double worth) { return std::to_string(static_cast<int>(worth + 0.5)); }

// What the backpack and the board hold, in an order of their own: the same cards in other
// cells read the same.
std::string holdings(const std::vector<std::string>& backpack, std::vector<std::string> board) {
    std::vector<std::string> pack = backpack;
    std::sort(pack.begin(), pack.end());
    std::sort(board.begin(), board.end());
    std::string text;
    for (const auto& n : pack) text += n + ";";
    // The bar keeps the two places apart: a backpack of b and a with c on the board reads
    // "a;b;|c;", and moving b to the board changes the text.
    text += "|";
    for (const auto& n : board) text += n + ";";
    return text;
}

std::vector<std::string> names(const std::vector<std::shared_ptr<elements::Equipment>>& cards) {
    std::vector<std::string> out;
    // Skill cards are left out, so gaining or losing one does not send the player back to the
    // backpack.
    for (const auto& c : cards)
        if (c && c->skillcard.empty())
            // A card the rust broke reads as another: its place is looked at again.
            out.push_back(c->name + c->namemodifier + (c->totalusesremaining < 0 ? "!" : ""));
    return out;
}

} // namespace

bool RunPlayer::judge(const std::string& scene) {
    if (scene == states::Shopstate::reflection().name()) return shop();
    if (scene == states::Barterstate::reflection().name()) return barter();
    if (scene == states::Blacksmith::reflection().name()) return upgrade();
    if (scene == states::Copyshop::reflection().name()) return copy();
    if (scene == states::LevelUpScreen::reflection().name()) return levelup();
    if (scene == states::Backpack::reflection().name()) return unpack();
    return false;
}

// The nth reachable button of the label shown, pressed; false while there is none.
bool RunPlayer::clicklabel(const std::string& label, std::size_t nth) {
    for (const auto& b : ShownButtons::shown()) {
        if ((b.label != label && b.key != label) || !ShownButtons::reachable(b)) continue;
        // Only reachable matches are counted. With nth = 1 the first match is skipped and the
        // second pressed; the count wraps below zero only on the match that returns.
        if (nth-- > 0) continue;
        click(b.x + b.w / 2, b.y + b.h / 2);
        next_ = frame_ + 45;
        return true;
    }
    return false;
}

bool RunPlayer::choose() {
    const auto& s = states::Remixstate::state();
    // Outside the selection the frame goes on to its other choices.
    if (s.state != "selection") return false;
    std::vector<std::string> offered;
    for (const auto& r : s.remixoptions) offered.push_back(r ? r->name : "");
    const std::size_t i = detours_ ? heldjudge().chosenremix(offered) : 0;
    if (i < offered.size()) tell("rule change: " + taken(offered, i));
    // The panels offered sit at positions 1 and 2: choice 0 clicks the first, and any later choice
    // is held to the second. Half a panel is added to reach its middle.
    const auto& p = s.elementpositions[1 + std::min<std::size_t>(i, 1)];
    click(p.x + states::RemixPanel::width() / 2, p.y + states::RemixPanel::HEIGHT / 2);
    next_ = frame_ + 60;
    return true;
}

// One purchase a visit: a card is delivered and the map comes back, a service opens its
// screen.
bool RunPlayer::shop() {
    const auto& s = states::Shopstate::state();
    const auto me = Game::player();
    // The insert stands last so that a shop is marked only once it is ready to be judged. From
    // then on it is refused, even if nothing was bought, and the frame's ordinary buttons lead
    // out.
    if (!me || s.bearmode || s.finalegift != 0 || !s.currentshop || !s.currentshop->contents ||
        !aimedat_.insert(s.currentshop.get()).second)
        return false;
    const auto& goods = *s.currentshop->contents;
    const auto i = heldjudge().chosengood(goods, me->gold);
    if (!i) return false;
    // Name and price are read before buying, because goods refers to the shop's own list, which
    // the purchase may change. The price is kept in the reward's level.
    const std::string name =
        goods[*i]->rewardname.empty() ? goods[*i]->type : goods[*i]->rewardname;
    const std::int32_t price = goods[*i]->level;
    if (!states::Shopstate::buy(*i)) return false;
    tell("buys " + name + " for " + std::to_string(price) + " gold");
    next_ = frame_ + 60;
    return true;
}

bool RunPlayer::barter() {
    const auto& s = states::Barterstate::state();
    if (s.bearmode || s.finalegift != 0 || !s.currenttrade || !s.yourdeal || !s.theirdeal)
        return false;
    const bool deal = RewardJudge::trades(*s.yourdeal, *s.theirdeal);
    // While the button cannot be reached the frame still counts as used, so no other button is
    // pressed instead, and the next frame tries again.
    if (!clicklabel(deal ? "Deal!" : "No deal")) return true;
    tell(std::string(deal ? "trades " : "keeps ") + s.yourdeal->name + " (worth " +
         worthtext(CardValue::of(*s.yourdeal)) + ")" + (deal ? " for " : ", not for ") +
         s.theirdeal->name + " (worth " + worthtext(CardValue::of(*s.theirdeal)) + ")");
    return true;
}

bool RunPlayer::upgrade() {
    auto& s = states::Blacksmith::state();
    // One upgrade a visit: after it the frame's ordinary buttons take over.
    if (s.numbought > 0 || s.upgradefrom != "equipment") return false;
    const auto card = RewardJudge(gridcards()).toupgrade();
    if (!selectcard(card)) return false;
    states::Blacksmith::droppreview();
    if (!states::Blacksmith::upgrade()) return false;
    tell("upgrades " + card->name + " (worth " + worthtext(RewardJudge::upgradegain(card)) +
         " more)");
    next_ = frame_ + 60;
    return true;
}

bool RunPlayer::copy() {
    if (states::Copyshop::state().numbought > 0) return false;
    const auto card = RewardJudge(gridcards()).tocopy();
    // The selection comes first, since the copy is made of the selected card; if it fails, nothing
    // is copied.
    if (!selectcard(card) || !states::Copyshop::copy()) return false;
    // The call to equipcopy does the move as well as choosing the words. It runs even when no
    // story is kept, because tell checks that only after its argument is built.
    tell("copies " + card->name + " (worth " + worthtext(CardValue::of(*card)) + ")" +
         (equipcopy(*card) ? " onto the board" : " into the backpack"));
    next_ = frame_ + 60;
    return true;
}

// A copy is worth its card only in play: it is dragged from the backpack onto the board
// when the board has room for it.
bool RunPlayer::equipcopy(const elements::Equipment& card) {
    const auto& inv = Inventory::state();
    const auto selected = inv.equipmentslots ? inv.equipmentslots->get_selected() : nullptr;
    // The selected card is the original just copied, so its shape stands for the copy's when
    // looking for room.
    if (!selected || !Inventory::spacein(*inv.equipmentslots, *selected)) return false;
    // The board's card is created before the backpack's is removed, so a refused placement leaves
    // the copy where it was.
    if (!inv.equipmentslots->addandcreate(card.name, card.upgraded, card.totalusesremaining))
        return false;
    return Inventory::remove(card.name);
}

// The reward's "Take" is pressed as a player presses it: the nth of the cards' buttons.
bool RunPlayer::levelup() {
    const auto& s = states::LevelUpScreen::state();
    if (s.state != "chooseoptionalrewards" || s.eligiblerewards.empty()) return false;
    // The index serves both the reward list and the "Take" buttons, so the buttons must be shown
    // in the order of the list.
    const std::size_t i = heldjudge().chosenreward(s.eligiblerewards);
    if (!clicklabel("Take", i)) return false;
    std::vector<std::string> names;
    for (const auto& r : s.eligiblerewards) names.push_back(r ? rewardname(*r) : "");
    // The screen may still be up when the next press is due; the reward is told only the first
    // time.
    if (aimedat_.insert(s.eligiblerewards[i].get()).second)
        tell("level-up reward: " + taken(names, i));
    return true;
}

bool RunPlayer::lookinbackpack() {
    const auto& pack = Inventory::state().backpack;
    const auto me = Game::player();
    if (!pack || !me || states::Dungeon::buttonlabel() != "Equipment") return false;
    const auto packed = names(pack->getlist());
    // An empty backpack has nothing to equip, and unchanged holdings were already judged, so
    // neither opens the screen.
    if (packed.empty() || holdings(packed, names(me->equipment)) == lookedat_) return false;
    lookedat_ = holdings(packed, names(me->equipment));
    return clicklabel("Equipment");
}

// A card dropped on the board's cell as the screen drops a dragged one.
bool RunPlayer::unpack() {
    const auto& inv = Inventory::state();
    if (!inv.backpack || !inv.equipmentslots || !inv.equipmentslots->active) return false;
    const auto move = BackpackPlan::next(*inv.backpack, *inv.equipmentslots);
    if (!move) {
        // The final layout is remembered once no move is left. Otherwise the cards just moved
        // would read as a change on the map and open the screen again.
        lookedat_ = holdings(names(inv.backpack->getlist()), names(inv.equipmentslots->getlist()));
        return false;
    }
    // Looked up before the drop, which may push this card out of its cell.
    const auto held = inv.equipmentslots->getitem(move->column, move->row);
    auto& pointer = elements::GridPointer::state();
    // The drop reads its target from the shared pointer state, so container, column and row are
    // set first. They are cleared straight after, whether or not the card went in, so that no
    // later drop finds them.
    pointer.dropcontainer = inv.equipmentslots;
    pointer.dropcolumn = move->column;
    pointer.droprow = move->row;
    const bool dropped = states::Backpack::drop(move->card);
    elements::GridPointer::cleardrop();
    if (!dropped) return false;
    const auto& e = *move->card->get_equipment();
    tell("equips " + e.name + " (worth " + worthtext(BackpackPlan::worth(*move->card)) + ")" +
         (held && held->get_equipment() ? " for " + held->get_equipment()->name + " (worth " +
                                              worthtext(BackpackPlan::worth(*held)) + ")"
                                        : ""));
    // One card moves at a time; the next call plans afresh from the new layout.
    next_ = frame_ + 30;
    return true;
}
