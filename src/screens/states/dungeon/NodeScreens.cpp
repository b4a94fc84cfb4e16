/*
 * Turns a node's action into the screen that answers it. NodeScreens::open switches on what the
 * action opens; the shop, trade and chest families go through a helper each, because their
 * variants share one screen and differ only in how it is opened. In these branches the screen
 * first receives the node's content and then the scene changes to it.
 */
#include "states/dungeon/NodeScreens.h"

#include "elements/dungeon/NodeAction.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Blacksmith.h"
#include "states/dungeon/Copyshop.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/dungeon/Shopstate.h"
#include "states/viewers/ViewDeck.h"
#include "states/viewers/ViewParty.h"

namespace states {

namespace {

using Opens = elements::NodeAction::Opens;

// The screen's own opening for the action, then the screen the action names.
void openshop(const elements::NodeAction& a) {
    if (a.opens == Opens::FINALESHOP)
        Shopstate::open_finale(a.shop);
    else if (a.opens == Opens::BEARSHOP)
        Shopstate::open_bear(a.shop);
    else
        Shopstate::open(a.shop);
    Dungeon::changescene(Shopstate::reflection());
}

void opentrade(const elements::NodeAction& a) {
    // The bear's trade takes nothing from the action; the other two are given its trade.
    if (a.opens == Opens::FINALETRADE)
        Barterstate::open_finale(a.trade);
    else if (a.opens == Opens::BEARTRADE)
        Barterstate::open_bear();
    else
        Barterstate::open(a.trade);
    Dungeon::changescene(Barterstate::reflection());
}

void openchest(const elements::NodeAction& a) {
    // A double chest passes the same name twice, so "Axe" becomes the list "Axe,Axe" and the
    // pickup screen builds two separate items from it.
    if (a.opens == Opens::BOOSTERPACK)
        PickupEquipment::openboosterpack(a.what);
    else if (a.opens == Opens::DOUBLECHEST)
        PickupEquipment::openmultiple({a.what, a.what});
    else
        PickupEquipment::open(a.what);
    // Must follow the opening above: the pickup screen builds its items from the names stored
    // there.
    Dungeon::changescene(PickupEquipment::reflection());
}

} // namespace

void NodeScreens::open(const elements::NodeAction& a) {
    switch (a.opens) {
    case Opens::SHOP:
    case Opens::BEARSHOP:
    case Opens::FINALESHOP: return openshop(a);
    case Opens::TRADE:
    case Opens::BEARTRADE:
    case Opens::FINALETRADE: return opentrade(a);
    case Opens::ANVIL:
        Blacksmith::open("shop", a.smith);
        return Dungeon::changescene(Blacksmith::reflection());
    case Opens::FINALEANVIL:
        Blacksmith::open("shop_finale", a.smith);
        return Dungeon::changescene(Blacksmith::reflection());
    case Opens::COPYSHOP:
        Copyshop::open("shop", a.smith);
        return Dungeon::changescene(Copyshop::reflection());
    case Opens::DECKVIEWER:
        ViewDeck::open(a.what, "dungeon");
        return Dungeon::changescene(ViewDeck::reflection());
    case Opens::PARTYVIEWER:
        ViewParty::open(a.what, "dungeon");
        return Dungeon::changescene(ViewParty::reflection());
    case Opens::CHEST:
    case Opens::DOUBLECHEST:
    case Opens::BOOSTERPACK: return openchest(a);
    // Stairs have no content to hand over, so the floor handles them itself.
    case Opens::STAIRS: return Dungeon::descend();
    }
}

} // namespace states
