#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "support/game/GameFixture.h"
#include "support/game/ShippedGame.h"

// The shipped data loaded, the game state initialised, a player and a monster in the
// fight, frames of 1/60 s on the fake clock; sounds are recorded.
class CardFixture : public GameFixture {
protected:
    using Card = std::shared_ptr<elements::Equipment>;
    using Die = std::shared_ptr<elements::Dice>;

    void SetUp() override {
        GameFixture::SetUp();
        loadshippedgame(7);
        player = fighter("Warrior", true);
        monster = fighter("Slime");
        Game::set_player(player);
        Game::set_monster(monster);
        soundlog.skip();
    }
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        GameFixture::TearDown();
    }

    // One frame: the clock moves 1/60 s, the game clock follows, tweens and due timers
    // run, then the given cards and dice update.
    void frames(int n, const std::vector<Card>& cards = {}, const std::vector<Die>& dice = {}) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            for (const Card& c : cards) c->update();
            for (const Die& d : dice) d->update();
        }
    }
    static Die die(int face, const std::shared_ptr<FakeFighter>& owner = nullptr) {
        auto d = std::make_shared<elements::Dice>();
        d->basevalue = face;
        d->owner = owner;
        return d;
    }
    Card card(const std::string& name) {
        auto c = elements::Equipment::make(name);
        c->equippedby = player;
        return c;
    }
    // A template of the test's own, reachable like a shipped one.
    static std::shared_ptr<elements::templates::EquipmentTemplate>
    addtemplate(const std::string& name, std::vector<elements::DiceSlotType> slots,
                const std::string& upgrade = "", const std::string& weaken = "",
                int needstotal = 0) {
        auto t = elements::templates::EquipmentTemplate::alloc();
        t->name = name;
        t->size = 1;
        t->slots = std::move(slots);
        t->upgradetype = upgrade;
        t->weakentype = weaken;
        t->needstotal = needstotal;
        t->script = "attack(d);";
        t->fulldescription = "Do <d6> damage.";
        Gamedata::state().equipmenttemplates.push_back(t);
        Gamedata::state().completeequipmentlist.push_back(name);
        return t;
    }
    // The sound events played since the last call.
    std::vector<std::string> sounds() { return soundlog.events(); }

    std::shared_ptr<FakeFighter> player, monster;
};
