#pragma once

#include <string>

#include "dyn/Value.h"

// What a card's action script does to the fighters until game scripting runs it
// (game scripting: Script.actionexecute): attack, pierceattack, attackself, drain,
// inflict and inflictself with "d" (the power), a number, or "d op n"; everything else
// is ignored. Shields absorb attacks first.
class CardEffectStandin {
public:
    static void run(const std::string& script, const dyn::InstancePtr& self,
                    const dyn::InstancePtr& target, int power);
};
