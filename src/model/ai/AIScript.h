#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dyn/Value.h"
#include "rmscript/Expr.h"

namespace rmscript {
class Interp;
}

namespace ai {

struct AIBoard;
struct AIEquipment;
struct AIFighter;
class AIFighterView;

// The sandbox a card's script runs in during the look-ahead: its own interpreter, whose
// bound words act on the simulated fighters of one board. The script host binds the
// vocabulary (Script::loadsimulation) and fills in the context of each use
// (Script::actionsimulate).
class AIScript {
public:
    // Parses the text (programs are cached by text); throws rmscript::Error when it does
    // not parse.
    explicit AIScript(const std::string& script);
    ~AIScript();
    AIScript(const AIScript&) = delete;
    AIScript& operator=(const AIScript&) = delete;

    void set(std::string_view name, dyn::Value value);
    // Whether a name is bound, so the host's table can be checked against what it bound.
    bool binds(std::string_view name) const;
    // Runs the script to its end; a failure is logged and reported and gives null.
    dyn::Value execute();

    // The context of one use; the views scripts see as self and target follow it.
    void setcontext(AIBoard& board, AIFighter& self, AIFighter& target, std::int32_t totaldicevalue,
                    AIEquipment* e);
    // After the search: views kept by anything no longer reach its boards.
    void detach();
    // Whether the text names a variable (a word standing on its own), so that binding it
    // for each use can be skipped when it does not.
    bool mentions(std::string_view name) const;
    bool wantsactualdice() const { return wantsactualdice_; }
    bool wantse() const { return wantse_; }

    const std::string& script() const { return script_; }
    AIBoard* board() const { return board_; }
    AIFighter* self() const { return self_; }
    AIFighter* target() const { return target_; }
    AIEquipment* e() const { return e_; }
    std::int32_t totaldicevalue() const { return totaldicevalue_; }
    const std::shared_ptr<AIFighterView>& selfview() const { return selfview_; }
    const std::shared_ptr<AIFighterView>& targetview() const { return targetview_; }

    // --- the script words (AIScriptWords.cpp); arguments as the script gave them ---
    using Args = std::span<const dyn::Value>;
    void attack(Args a);
    void pierceattack(Args a);
    void attackself(Args a);
    void pierceattackself(Args a);
    void boomerang(Args a);
    void drain(Args a);
    dyn::Value getstatus(Args a);
    dyn::Value getstatusself(Args a);
    void inflict(Args a);
    void inflictself(Args a);
    void removestatus(Args a);
    void removestatusself(Args a);
    void givedice(Args a);
    dyn::Value rand(Args a);
    dyn::Value shuffle(Args a);
    dyn::Value split(Args a);
    void bonus(Args a);
    // The game's own chance and gettag, their argument read as a number.
    dyn::Value chance(Args a);
    dyn::Value gettag(Args a);
    void bonusincentive();

    // --- what the words share ---
    void internalattack(AIFighter* attacker, AIFighter& defender, bool pierce, double damage,
                        std::string_view kind = "none", bool nothorns = false);
    void internalheal(AIFighter& fighter, std::int32_t amount);
    void internalstatusinflict(AIFighter& fighter, std::string_view status,
                               const dyn::Value& amount);
    void internalremovestatus(AIFighter& fighter, std::string_view status,
                              const dyn::Value& amount);

    // The integer of a value: its text form's leading whole number, 0 when none.
    static std::int32_t integer(const dyn::Value& v);

private:
    // The card whose script this use runs, named by its errors; empty outside a use.
    std::string owner() const;
    void thorns();
    void hit(AIFighter& defender, AIFighter& attacker, Args a, bool pierce, bool nothorns);
    AIFighter& fighter(AIFighter* f) const;

    std::string script_;
    rmscript::ExprPtr program_;
    std::unique_ptr<rmscript::Interp> interp_;
    AIBoard* board_ = nullptr;
    AIFighter* self_ = nullptr;
    AIFighter* target_ = nullptr;
    AIEquipment* e_ = nullptr;
    std::int32_t totaldicevalue_ = 0;
    bool wantsactualdice_ = false;
    bool wantse_ = false;
    // A run ran out of steps, nesting or room: the sandbox runs no more (TooDeep or
    // dyn::LimitError).
    bool exhausted_ = false;
    std::shared_ptr<AIFighterView> selfview_;
    std::shared_ptr<AIFighterView> targetview_;
};

} // namespace ai
