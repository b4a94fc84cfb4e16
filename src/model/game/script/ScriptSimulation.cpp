/*
 * Prepares and runs card scripts in the AI's sandbox, where they act on a simulated board.
 * loadsimulation makes the sandbox and binds the constants and then the words, whose sandbox side
 * comes from the ScriptWords table. actionsimulate then gives that sandbox a board, fighters, dice
 * total and card for each run and executes it. A sandbox can thus be loaded once and run with many
 * contexts.
 */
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
#include "elements/equipment/Equipment.h"
#include "elements/turns/Fight.h"
#include "game/data/Status.h"
#include "game/script/Script.h"
#include "game/script/ScriptWords.h"
#include "game/state/Game.h"

namespace {

using dyn::Value;
using Args = std::span<const Value>;
using L = ScriptWords::Look;

// The sandbox binds in groups, each in the table's order: the flag, its words, the words
// that repeat another, the turn, the mechanics' records, the game's own functions. A name
// gets its number when it is first bound, so the order stays the one it always had.
constexpr int kGroups = 6;
// Look::None gives -1, which matches no pass of the binding loop, so such words stay unbound in
// the sandbox.
int group(L look) {
    switch (look) {
    case L::Flag: return 0;
    case L::Own:
    case L::Incentive:
    case L::Nothing: return 1;
    case L::Same: return 2;
    case L::Turn: return 3;
    case L::Record: return 4;
    case L::Direct: return 5;
    case L::None: break;
    }
    return -1;
}

// The function holds a plain pointer to the sandbox, so it must not be called after that sandbox
// is gone. The word's function pointer is copied, and the table row is not needed afterwards.
Value own(ai::AIScript& script, const char* name, const ScriptWords::Sandbox& word) {
    ai::AIScript* s = &script;
    auto fn = word.own;
    return dyn::HostFunction::make(name, word.arity, [s, fn](Args a) { return fn(*s, a); });
}

// The first die value of a pair of equal dice on a doubles card, else the total.
std::int32_t dvalue(const ai::AIScript& script, const ai::AIEquipment* e, std::int32_t total) {
    if (!e || !script.board()) return total;
    // Whether a card needs doubles is read from the real card behind the simulated one.
    const auto real = script.board()->arena->realcard(e->info);
    if (!real || !real->needsdoubles) return total;
    std::array<std::int32_t, 2> values{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < e->nslots; ++i) {
        // Empty slots are skipped: slots holding 5, nothing and 5 count as a pair and give 5.
        if (!e->hasdie(i)) continue;
        // A third die means there is no pair, and returning here also keeps the write below inside
        // the array of two.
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

// Words with the look Nothing share one function and those with Incentive another; the remaining
// words get a value made for their own row.
void Script::loadallsimulationfunctions(ai::AIScript& script) {
    ai::AIScript* s = &script;
    const Value nothing = dyn::HostFunction::make("donothing", -1, [](Args) { return Value(); });
    const Value incentive = dyn::HostFunction::make("bonusincentive", -1, [s](Args) {
        s->bonusincentive();
        return Value();
    });
    auto valueof = [&](const ScriptWords::Word& w) {
        switch (w.sandbox.look) {
        case L::Flag: return Value(true);
        case L::Incentive: return incentive;
        case L::Nothing: return nothing;
        // Calls the source word's function under this word's name. The lookup cannot give null,
        // because the checks in ScriptWords.cpp require the source to be an Own word.
        case L::Same: return own(script, w.name, ScriptWords::find(w.sandbox.source)->sandbox);
        case L::Turn: return Value(elements::Fight::state().turncount);
        case L::Record: return Value::object();
        // Reached by Own and Direct; None is filtered out by its group before this is called.
        default: return own(script, w.name, w.sandbox);
        }
    };
    // Walks the table once per group. So pick is bound after the Own words, and chance, which
    // stands next to them in the table, comes in the last pass.
    for (int g = 0; g < kGroups; ++g)
        for (const ScriptWords::Word& w : ScriptWords::all())
            if (group(w.sandbox.look) == g) script.set(w.name, valueof(w));
}

Value Script::actionsimulate(ai::AIScript& script, ai::AIFighter& self, ai::AIFighter& target,
                             std::int32_t totaldicevalue, ai::AIEquipment* e, ai::AIBoard& board) {
    // The priority score is added on the first move alone, and the span covers the ncards cards in
    // use instead of the whole array.
    if (board.nummoves == 1)
        self.bonusscore += Game::getaiequipmentpriorityscore(
            std::span<const ai::AIEquipment>(self.equipment.data(), self.ncards), e);
    // Comes before dvalue, which reaches the board through the script and would fall back to the
    // total without one.
    script.setcontext(board, self, target, totaldicevalue, e);
    script.set("d", Value(dvalue(script, e, totaldicevalue)));
    // The card view and its dice list are built only for scripts that ask for one of them.
    if (script.wantsactualdice() || script.wantse()) {
        Value card;
        if (e) {
            ai::AIEquipmentView::reflection();
            // The index is a pointer difference, so a non-null e must point into the equipment of
            // self.
            const int index = static_cast<int>(e - self.equipment.data());
            card = Value::instance(std::make_shared<ai::AIEquipmentView>(script.selfview(), index));
        }
        script.set("e", card);
        // With no card the script gets an empty list, not null, and can still ask for its length.
        script.set("actualdice",
                   card.isNull() ? Value::array() : dyn::Reflect::get(card, "assigneddice"));
    }
    state().duringturn = false;
    return script.execute();
}
