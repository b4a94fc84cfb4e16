#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Inventory.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Blacksmith.h"
#include "support/game/FightFixture.h"

// Fresh grids and a warrior playing; the drop target and the dragged card cleared after.
class RewardsFixture : public FightFixture {
protected:
    using CardPtr = std::shared_ptr<elements::Collectible>;
    void SetUp() override {
        FightFixture::SetUp();
        Inventory::prepare();
        player = hero("Warrior");
        Game::set_player(player);
    }
    void TearDown() override {
        auto& g = Game::ui();
        g.active_collectible = g.hot_collectible = g.id_collectible = nullptr;
        Inventory::dispose();
        FightFixture::TearDown();
    }
    // A grid card of that equipment, its footprint forced to size.
    static CardPtr card(const std::string& name, std::int32_t size = 1) {
        auto e = elements::Equipment::make(name);
        e->size = size;
        auto c = std::make_shared<elements::Collectible>(name);
        c->set_equipment(e);
        c->size = size; // as the grid's add would copy it
        return c;
    }
    bool logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    FighterPtr player;
};
