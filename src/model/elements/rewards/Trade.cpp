/*
 * Sets up and carries out a barter in which the player gives one piece of equipment for another.
 * After create stores the lists and price, generate picks a held piece the shop wants and
 * something to offer for it, and marks the deal agreed. executetrade then swaps the two, in the
 * deck or in the equipment grids depending on the player's layout. The wanted piece is remembered
 * by its full name, so the swap searches for it again. The price is stored and logged but not
 * charged here.
 */
#include "elements/rewards/Trade.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/ItemCategory.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using GridPtr = std::shared_ptr<ItemContainer>;

std::string listtext(const std::vector<std::string>& list) {
    std::string out = "[";
    out += lumenkit::S::join(list, ",");
    out += "]";
    return out;
}

bool categoryword(const std::string& word, ItemCategory& out) {
    static const std::pair<const char*, ItemCategory> WORDS[] = {{"weapon", ItemCategory::WEAPON},
                                                                 {"shield", ItemCategory::SHIELD},
                                                                 {"magic", ItemCategory::MAGIC},
                                                                 {"item", ItemCategory::ITEM},
                                                                 {"finale", ItemCategory::FINAL}};
    for (const auto& [w, c] : WORDS)
        if (word == w) {
            out = c;
            return true;
        }
    return false;
}

// Name plus modifier, such as "Sword" and "+" giving "Sword+"; wanted is stored and searched for
// in this form.
std::string fullname(const Equipment& e) { return e.name + e.namemodifier; }

bool plus(const std::string& name) { return lumenkit::S::isinstring(name, "+"); }

// The first card holding the piece, the equipped panel before the backpack.
std::shared_ptr<Collectible> holding(const std::string& name, GridPtr& grid) {
    auto& inv = Inventory::state();
    for (const GridPtr& g : {inv.equipmentslots, inv.backpack})
        for (std::int32_t r = 0; g && r < g->height; ++r)
            for (std::int32_t c = 0; c < g->width; ++c) {
                const auto card = g->contents[c][r];
                if (!card || !card->get_equipment() || fullname(*card->get_equipment()) != name)
                    continue;
                grid = g;
                return card;
            }
    return nullptr;
}

} // namespace

void Trade::create(const std::vector<std::string>& wantedpatterns,
                   const std::vector<std::string>& offerednames, std::int32_t price_) {
    wantedlist = wantedpatterns;
    offeredlist = offerednames;
    price = price_;
}

// Case is ignored. "any" takes everything, an equal name matches, and a category word such as
// "weapon" matches when the name's template has that category; a name with no template fails.
bool Trade::patternmatch(const std::string& name, const std::string& pattern) {
    const std::string n = lumenkit::S::lowercase(name), p = lumenkit::S::lowercase(pattern);
    if (p == "any" || p == n) return true;
    ItemCategory category;
    if (!categoryword(p, category)) return false;
    const auto t = Gamedata::getequipmenttemplate(n);
    return t && t->category == category;
}

bool Trade::settled() const { return agreed && !wanted.empty() && !offered.empty(); }

// Though const, this rebuilds the shared deck lists or inventory grids before reading them.
std::vector<std::string> Trade::candidates(Fighter& player) const {
    std::vector<std::shared_ptr<Equipment>> held;
    if (player.layout == EquipmentLayout::DECK) {
        Deck::remakelists();
        for (const auto& card : Deck::state().mastercardlist)
            if (card && card->equipment) held.push_back(card->equipment);
    } else {
        Inventory::reset();
        Inventory::reequipplayer();
        auto& inv = Inventory::state();
        for (const GridPtr& g : {inv.equipmentslots, inv.backpack})
            for (const auto& e : g->getlist()) held.push_back(e);
    }
    std::vector<std::string> out;
    // The pattern is tested on the bare name but the full name is listed, so "Sword+" answers to
    // "sword". A piece that fits two patterns has two entries in the draw.
    for (const auto& e : held)
        for (const auto& pattern : wantedlist)
            if (e && patternmatch(e->name, pattern)) out.push_back(fullname(*e));
    return out;
}

void Trade::generate(Fighter& player) {
    const std::string deal = " and " + std::to_string(price) + " gold in exchange for ";
    // A settled deal is kept, so calling again does not draw new pieces.
    if (settled()) {
        kit::log::Log::trace("Trade already agreed! " + wanted + deal + offered);
        return;
    }
    const auto found = candidates(player);
    if (found.empty()) {
        wanted.clear();
        kit::log::Log::trace("Trade failed. Player has nothing the shop wants. " + listtext(found) +
                             ", " + listtext(wantedlist));
        notinterested = true;
        return;
    }
    wanted = *lumenkit::Random::pick(found);
    std::vector<std::string> pool;
    std::copy_if(offeredlist.begin(), offeredlist.end(), std::back_inserter(pool),
                 [&](const std::string& o) { return o != wanted; });
    if (pool.empty()) {
        offered.clear();
        kit::log::Log::trace("Trade failed. Nothing to offer in exchange for " + wanted + ". " +
                             listtext(offeredlist));
        notinterested = true;
        return;
    }
    offered = *lumenkit::Random::pick(pool);
    // An upgraded piece is answered with an upgraded one: "Sword+" for "Shield" turns the offer
    // into "Shield+". The same happens under the upgradeplayerequipment rule, and an offer that
    // has its plus gets no second.
    if (!plus(offered) && (plus(wanted) || Rules::state().upgradeplayerequipment))
        offered = lumenkit::S::trimspaces(offered) + "+";
    kit::log::Log::trace("Trade available! " + wanted + deal + offered);
    agreed = true;
    notinterested = false;
    makeanoffer = true;
}

void Trade::tradedeck() const {
    // The wanted card is searched for in the discard pile alone, so the cards are discarded first.
    Deck::discardallcards();
    const auto& pile = Deck::state().discardpile;
    const auto at = std::find_if(pile.begin(), pile.end(), [&](const auto& card) {
        return card && card->equipment && fullname(*card->equipment) == wanted;
    });
    if (at != pile.end()) Deck::removecard(*at);
    Deck::addtodiscard(Deck::createcard(offered));
}

bool Trade::tradegrids() const {
    Inventory::reset();
    Inventory::reequipplayer();
    GridPtr from;
    const auto given = holding(wanted, from);
    if (!given) {
        kit::log::Log::trace("Error in Trade: We don't have a \"" + wanted + "\" to trade?");
        return false;
    }
    auto offer = std::make_shared<Collectible>(offered);
    offer->set_equipment(Equipment::makeorreport(offered));
    // The wanted piece is still in its grid here, so an offer that makes no equipment costs the
    // player nothing.
    if (!offer->get_equipment()) return false;
    // The offer must fit once the wanted piece has left its cells.
    const std::int32_t col = given->get_equipment()->column, row = given->get_equipment()->row;
    from->remove(*given);
    auto& inv = Inventory::state();
    const bool equip = Inventory::spacein(*inv.equipmentslots, *offer);
    if (!equip && !Inventory::spacein(*inv.backpack, *offer)) {
        // With no room in either grid the piece goes back to the column and row saved above, which
        // is why it is not disposed before this check.
        from->place(given, col, row);
        offer->dispose();
        kit::log::Log::trace("Error in Trade: We don't have room for the new item in our backpack");
        return false;
    }
    given->dispose();
    if (equip)
        inv.equipmentslots->add(offer);
    else {
        // The backpack gets a card made from a plain name and a flag: "Shield+" goes in as
        // "Shield" and true. The offer built above served only to test the space and is disposed.
        const std::string plain =
            lumenkit::S::trimspaces(lumenkit::S::removefromstring(offered, "+"));
        inv.backpack->addandcreate(plus(offered) ? plain : offered, plus(offered),
                                   Rules::state().inventor_equipmentrust);
        offer->dispose();
    }
    Inventory::reequipplayer();
    return true;
}

// False means nothing was swapped: no deal was settled, or the grid swap found, for example, no
// room.
bool Trade::executetrade(Fighter& player) {
    if (!settled()) {
        kit::log::Log::trace("Invalid trade: should not have been executed.");
        return false;
    }
    if (player.layout != EquipmentLayout::DECK) return tradegrids();
    tradedeck();
    return true;
}

} // namespace elements
