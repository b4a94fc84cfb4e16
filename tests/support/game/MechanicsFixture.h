#pragma once

#include <memory>
#include <string>

#include "elements/script/RollmireScript.h"
#include "game/script/Script.h"
#include "support/game/ScriptFixture.h"

// Scripts run with the game's whole vocabulary bound, "Deck", "Spellbook" and "Gadget"
// among it, as the fighter's own.
class MechanicsFixture : public ScriptFixture {
protected:
    dyn::Value bound(const std::string& text, const FighterPtr& self) {
        auto s = std::make_shared<elements::RollmireScript>(text);
        s->self = self;
        s->target = monster;
        Script::loadallfunctions(*s);
        s->set("self", dyn::Value::instance(self));
        s->set("target", dyn::Value::instance(monster));
        const dyn::Value v = s->execute();
        errors = Script::state().error.value_or("");
        s->interp.reset();
        return v;
    }
    std::string errors;
};
