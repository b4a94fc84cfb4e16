#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Class.h"
#include "elements/script/RollmireScript.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/ui/Screen.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

// Who runs a script in a test, and with which card and dice.
// The braces let a test name only the fields it sets without a warning.
struct ScriptContext {
    std::shared_ptr<elements::Fighter> self{}, target{};
    std::shared_ptr<elements::Equipment> e{};
    std::vector<std::shared_ptr<elements::Dice>> dice{};
    bool hasfury = false;
};

// A fight's two fighters from our data (the Warrior and a Frog) in the game state, and
// script text run on a script object with its whole vocabulary bound by name.
class ScriptFixture : public FightFixture {
protected:
    using Card = std::shared_ptr<elements::Equipment>;
    using Die = std::shared_ptr<elements::Dice>;

    void SetUp() override {
        FightFixture::SetUp();
        player = hero("Warrior");
        monster = elements::Fighter::make("Frog");
        Game::set_player(player);
        Game::set_monster(monster);
    }
    void TearDown() override {
        // The object's globals hold its own operations: dropping them ends the cycle.
        if (last) last->interp.reset();
        FightFixture::TearDown();
    }

    // Between two scripts of one test: what the first left is not the second's.
    static void resetscripting() {
        Script::state().reset();
        states::Errorstate::state().reset();
        states::Dungeon::state().reset();
        GeneratorFunctions::state().reset();
        Screen::state().flashtime = 0;
    }

    using Context = ScriptContext;
    // Runs the text as the player's script against the monster unless told otherwise;
    // the script's value, null when it failed. The object stays in `last`.
    dyn::Value run(const std::string& text, Context c = {}) {
        if (!c.self) c.self = player;
        if (!c.target) c.target = c.self == player ? monster : player;
        if (last) last->interp.reset();
        last = std::make_shared<elements::RollmireScript>(text);
        last->self = c.self;
        last->target = c.target;
        last->e = c.e;
        last->actualdice = c.dice;
        last->hasfury = c.hasfury;
        const dyn::Class& cls = elements::RollmireScript::reflection();
        const dyn::Value object = dyn::Value::instance(last);
        for (const std::string& name : cls.methods()) last->set(name, cls.get(object, name));
        last->set("self", dyn::Value::instance(c.self));
        last->set("target", dyn::Value::instance(c.target));
        last->set("e", dyn::Value::instance(c.e));
        return last->execute();
    }
    // The same, expecting no script error.
    dyn::Value ok(const std::string& text, Context c = {}) {
        dyn::Value v = run(text, std::move(c));
        EXPECT_FALSE(Script::state().error.has_value())
            << text << ": " << Script::state().error.value_or("");
        return v;
    }
    static std::vector<std::string> cardnames(const FighterPtr& f) {
        std::vector<std::string> out;
        for (const auto& c : f->equipment) out.push_back(c->name + c->namemodifier);
        return out;
    }
    static Card give(const FighterPtr& f, const std::string& name) {
        Game::giveequipment(f, {name}, 1, false);
        for (auto it = f->equipment.rbegin(); it != f->equipment.rend(); ++it)
            if ((*it)->name == name) return *it;
        return nullptr;
    }

    FighterPtr player, monster;
    std::shared_ptr<elements::RollmireScript> last;
};
