#pragma once

#include "model/elements/dungeon/FloorFixture.h"

#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Screen.h"
#include "kit/app/EventPump.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"

// The Warrior standing on a node of the given kind, the node's screen just opened from it,
// and both grids empty for the test to fill by hand.
class NodeScreenFixture : public FloorFixture {
protected:
    using Grid = std::shared_ptr<elements::ItemContainer>;

    void standon(Kind kind) {
        level("t_nodescreen", "0,EDITOR_PLAYER,1|1,EMPTY");
        auto floor = load("t_nodescreen");
        node = floor->nodes[1];
        node->type = kind;
        states::Dungeon::state().floor = {floor};
        states::Dungeon::state().playerposition = node;
        Game::state().currentfloor = 0;
        Game::state().activenode = node;
        player = hero("Warrior");
        Game::set_player(player);
        Inventory::prepare();
        bag()->empty();
        worn()->empty();
    }
    void TearDown() override {
        // A copy or an upgrade shakes the screen; the next test's frames must not.
        Screen::state().shaketime = 0;
        lumenkit::Scene::state().reset();
        node.reset();
        FloorFixture::TearDown();
    }
    static Grid bag() { return Inventory::state().backpack; }
    static Grid worn() { return Inventory::state().equipmentslots; }
    static std::vector<std::string> names(const Grid& g) {
        std::vector<std::string> out;
        for (const auto& e : g->getlist()) out.push_back(e->name + e->namemodifier);
        return out;
    }
    static std::shared_ptr<elements::Collectible> card(const Grid& g, const char* name, int c,
                                                       int r) {
        return g->createandplace(name, false, false, 0, r, c);
    }
    static const dyn::Class* scene() { return lumenkit::Scene::getcurrentsceneclass(); }
    // The left button held (or let go) over a logical point, through the event pump that
    // each frame's start reads.
    static void holdat(double x, double y, bool held) {
        kit::app::Event e;
        e.type = kit::app::EventType::MouseMove;
        e.x = x;
        e.y = y;
        kit::app::EventPump::shared().dispatch(e);
        lumenkit::Mouse::state().left.current = held ? 1 : 0;
    }
    // Held over the card for two frames of the screen, then let go: the press picks it.
    template <class Update>
    static void pressoncard(const elements::Collectible& c, Update update) {
        holdat(c.x + c.width / 2, c.y + c.height / 2, true);
        update();
        update();
        holdat(0, 0, false);
        update();
    }

    std::shared_ptr<Node> node;
    FighterPtr player;
};
