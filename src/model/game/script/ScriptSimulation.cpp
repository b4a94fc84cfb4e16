#include <array>
#include <functional>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIEquipmentView.h"
#include "ai/AIFighterView.h"
#include "ai/AIScript.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/turns/Fight.h"
#include "game/data/Status.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace {

using dyn::Value;
using Args = std::span<const Value>;

// What a sandbox word is bound to: one of the sandbox's own words, the reward that makes
// the search value an effect it cannot simulate, or nothing.
enum class Bind { Own, Incentive, Nothing };

struct Word {
    const char* name;
    Bind bind;
    int arity = 0;
    Value (*own)(ai::AIScript&, Args) = nullptr;
};

template <void (ai::AIScript::*F)(Args)>
Value act(ai::AIScript& s, Args a) {
    (s.*F)(a);
    return {};
}
template <Value (ai::AIScript::*F)(Args)>
Value ask(ai::AIScript& s, Args a) {
    return (s.*F)(a);
}

using S = ai::AIScript;
constexpr Bind O = Bind::Own;
constexpr Bind I = Bind::Incentive;
constexpr Bind N = Bind::Nothing;

// The sandbox's function table in binding order; "simulation", "turn", the shared classes
// and the real functions are bound around it.
const Word kWords[] = {
    {"attack", O, 2, &act<&S::attack>},
    {"pierceattack", O, 2, &act<&S::pierceattack>},
    {"drain", O, 1, &act<&S::drain>},
    {"attackself", O, 2, &act<&S::attackself>},
    {"pierceattackself", O, 3, &act<&S::pierceattackself>},
    {"givedice", O, 2, &act<&S::givedice>},
    {"getstatusself", O, 1, &ask<&S::getstatusself>},
    {"getstatus", O, 1, &ask<&S::getstatus>},
    {"getjinx", I},
    {"getequipment", I},
    {"getparticularequipment", I},
    {"inflict", O, 2, &act<&S::inflict>},
    {"inflictself", O, 2, &act<&S::inflictself>},
    {"removestatus", O, 2, &act<&S::removestatus>},
    {"removestatusself", O, 2, &act<&S::removestatusself>},
    {"monstercard", N},
    {"monstercard_switchfighters", N},
    {"wheeloffortune", I},
    {"monstercard_restart", N},
    {"loserandomdice", N},
    {"giveequipment", I},
    {"giveenemyequipment", N},
    {"removeequipment", N},
    {"boostcountdowns", I},
    {"boomerang", O, 2, &act<&S::boomerang>},
    {"split", O, 3, &ask<&S::split>},
    {"screenshake", N},
    {"sfx", N},
    {"flee", N},
    {"beartransform", N},
    {"adjustrobotcounter", N},
    {"robotroll", N},
    {"robotjackpot", N},
    {"resetjackpot", N},
    {"match3", N},
    {"bonus", O, 1, &act<&S::bonus>},
    {"addjestercard", N},
    {"jestersnapstyle", N},
    {"throwdice", I},
    {"replacemewith", I},
    {"undoturn", N},
    {"rand", O, 1, &ask<&S::rand>},
    {"shuffle", O, 1, &ask<&S::shuffle>},
    {"jinx", I},
    {"boostjinxcountdowns", I},
    {"sfxdamage", N},
    {"donothing", N},
    {"pick", O, 1, &ask<&S::rand>},
};

// The first die value of a pair of equal dice on a doubles card, else the total.
std::int32_t dvalue(const ai::AIScript& script, const ai::AIEquipment* e, std::int32_t total) {
    if (!e || !script.board()) return total;
    const auto real = script.board()->arena->realcard(e->info);
    if (!real || !real->needsdoubles) return total;
    std::array<std::int32_t, 2> values{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < e->nslots; ++i) {
        if (!e->hasdie(i)) continue;
        if (n == values.size()) return total;
        values[n++] = e->assigneddice[i].basevalue;
    }
    return n == 2 && values[0] == values[1] ? values[0] : total;
}

} // namespace

std::shared_ptr<ai::AIScript> Script::loadsimulation(const std::string& script) {
    auto sandbox = std::make_shared<ai::AIScript>(script);
    loadallsimulationconstants(*sandbox);
    loadallsimulationfunctions(*sandbox);
    return sandbox;
}

void Script::loadallsimulationconstants(ai::AIScript& script) {
    for (const Status::Constant& c : Status::scriptconstants()) script.set(c.name, Value(c.value));
}

void Script::loadallsimulationfunctions(ai::AIScript& script) {
    script.set("simulation", Value(true));
    ai::AIScript* s = &script;
    const Value nothing = dyn::HostFunction::make("donothing", -1, [](Args) { return Value(); });
    const Value incentive = dyn::HostFunction::make("bonusincentive", -1, [s](Args) {
        s->bonusincentive();
        return Value();
    });
    for (const Word& w : kWords) {
        if (w.bind == Bind::Nothing) {
            script.set(w.name, nothing);
        } else if (w.bind == Bind::Incentive) {
            script.set(w.name, incentive);
        } else {
            auto own = w.own;
            script.set(w.name, dyn::HostFunction::make(w.name, w.arity,
                                                       [s, own](Args a) { return own(*s, a); }));
        }
    }
    script.set("turn", Value(elements::Fight::state().turncount));
    // The character mechanics stay out of the look-ahead: each name is an empty record of
    // the sandbox's own, so a script there cannot change the real deck, spellbook, gadgets
    // or finale.
    for (const char* mechanic : {"Deck", "Spellbook", "Gadget", "Finale"})
        script.set(mechanic, Value::object());
    script.set("chance", dyn::HostFunction::make("chance", 1, [](Args a) {
                   return Value(lumenkit::Random::chance(dyn::Std::toFloat(a[0])));
               }));
    script.set("gettag", dyn::HostFunction::make("gettag", 1, [](Args a) {
                   return Value(Game::gettag(dyn::Std::toFloat(a[0])));
               }));
}

Value Script::actionsimulate(ai::AIScript& script, ai::AIFighter& self, ai::AIFighter& target,
                             std::int32_t totaldicevalue, ai::AIEquipment* e, ai::AIBoard& board) {
    if (board.nummoves == 1)
        self.bonusscore += Game::getaiequipmentpriorityscore(
            std::span<const ai::AIEquipment>(self.equipment.data(), self.ncards), e);
    script.setcontext(board, self, target, totaldicevalue, e);
    script.set("d", Value(dvalue(script, e, totaldicevalue)));
    if (script.wantsactualdice() || script.wantse()) {
        Value card;
        if (e) {
            ai::AIEquipmentView::reflection();
            const int index = static_cast<int>(e - self.equipment.data());
            card = Value::instance(std::make_shared<ai::AIEquipmentView>(script.selfview(), index));
        }
        script.set("e", card);
        script.set("actualdice",
                   card.isNull() ? Value::array() : dyn::Reflect::get(card, "assigneddice"));
    }
    state().duringturn = false;
    return script.execute();
}
