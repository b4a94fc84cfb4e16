#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "rmscript/Expr.h"

namespace dyn {
class Class;
}

namespace rmscript {
class Interp;
class Parser;
} // namespace rmscript

namespace elements {

class Dice;
class Equipment;
class Fighter;

// One game script: its text, the parsed program, an interpreter of its own whose globals
// are the script's vocabulary, and the context of the use that runs it. Its operations are
// the functions scripts call; every argument a script leaves out arrives as null, and each
// operation fills in its own defaults. Failures never leave execute: they are reported
// through the script host and execute answers null.
class RollmireScript : public dyn::Reflected {
public:
    explicit RollmireScript(const std::string& text);
    ~RollmireScript() override;
    RollmireScript(const RollmireScript&) = delete;
    RollmireScript& operator=(const RollmireScript&) = delete;

    // Absent when the text did not parse.
    rmscript::ExprPtr program;
    std::shared_ptr<rmscript::Interp> interp;
    std::string script;
    // Whose script this is ("card Sword", "file ..."), named by its errors; may be empty.
    std::string owner;
    // This use is the repeat the fury status grants.
    bool hasfury = false;
    // Back references: a card's script object lives inside its fighter.
    std::weak_ptr<Fighter> self;
    std::weak_ptr<Fighter> target;
    std::int32_t totaldicevalue = 0;
    std::vector<std::shared_ptr<Dice>> actualdice;
    std::weak_ptr<Equipment> e;
    // The card credited with what this use deals; may be absent.
    std::weak_ptr<Equipment> underlyingequipment;

    // The parser every script object shares, made on first use with type annotations on.
    static std::shared_ptr<rmscript::Parser>& parser();

    // Its interpreter's globals can hold the card that keeps this object: the cycle
    // collector looks through to what the interpreter alone keeps.
    bool holdsValues() const override { return true; }
    void eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const override;
    void dropHeldValues() override;

    // Binds a global of the interpreter; ignored on an object whose text did not parse.
    void set(const std::string& name, const dyn::Value& value);
    // Runs the program once; null when it failed (the failure is reported, not thrown).
    dyn::Value execute();

    // --- queries and character mechanics ---
    dyn::Value bonus(const dyn::Value& ignored);
    dyn::Value boostjinxcountdowns(const dyn::Value& fighter, const dyn::Value& count);
    dyn::Value donothing(const dyn::Value& ignored);
    dyn::Value rand(const dyn::Value& list);
    dyn::Value getstatus(const dyn::Value& status);
    dyn::Value getstatusself(const dyn::Value& status);
    dyn::Value removestatus(const dyn::Value& status, const dyn::Value& amount);
    dyn::Value removestatusself(const dyn::Value& status, const dyn::Value& amount);
    dyn::Value getparticularequipment(const dyn::Value& conditions);
    dyn::Value split(const dyn::Value& value, const dyn::Value& count, const dyn::Value& fill);
    dyn::Value match3();
    dyn::Value jestersnapstyle(const dyn::Value& style);
    dyn::Value robotjackpot();
    dyn::Value adjustrobotcounter(const dyn::Value& amount);

    // --- attacks and healing (RollmireScriptAttacks.cpp) ---
    dyn::Value drain(const dyn::Value& damage);
    dyn::Value attack(const dyn::Value& damage, const dyn::Value& type);
    dyn::Value pierceattack(const dyn::Value& damage, const dyn::Value& type);
    dyn::Value attackself(const dyn::Value& damage, const dyn::Value& type);
    dyn::Value pierceattackself(const dyn::Value& damage, const dyn::Value& type,
                                const dyn::Value& thornshit);
    dyn::Value internalheal(const dyn::Value& fighter, const dyn::Value& amount);
    dyn::Value internalattack(const dyn::Value& attacker, const dyn::Value& fighterhit,
                              const dyn::Value& pierce, const dyn::Value& damage,
                              const dyn::Value& type, const dyn::Value& thornshit);

    // --- statuses and jinxes (RollmireScriptStatuses.cpp) ---
    dyn::Value jinx(const dyn::Value& name, const dyn::Value& tooltip, const dyn::Value& cardtext,
                    const dyn::Value& jinxscript, const dyn::Value& fighter,
                    const dyn::Value& caster, const dyn::Value& countdown,
                    const dyn::Value& number);
    dyn::Value getjinx(const dyn::Value& fighter);
    dyn::Value internalgetstatus(const dyn::Value& fighter, const dyn::Value& status);
    dyn::Value internalstatusinflict(const dyn::Value& fighter, const dyn::Value& status,
                                     const dyn::Value& amount);
    dyn::Value inflict(const dyn::Value& status, const dyn::Value& amount);
    dyn::Value inflictself(const dyn::Value& status, const dyn::Value& amount);
    dyn::Value internalremovestatus(const dyn::Value& fighter, const dyn::Value& status,
                                    const dyn::Value& amount);

    // --- dice and card gifts (RollmireScriptGifts.cpp) ---
    dyn::Value givedice(const dyn::Value& dice, const dyn::Value& sound,
                        const dyn::Value& keeprolled);
    dyn::Value removeequipment(const dyn::Value& equipment, const dyn::Value& fighter);
    dyn::Value giveenemyequipment(const dyn::Value& equipment, const dyn::Value& reverse,
                                  const dyn::Value& thisturnonly, const dyn::Value& replace);
    dyn::Value giveequipment(const dyn::Value& equipment, const dyn::Value& reverse,
                             const dyn::Value& thisturnonly, const dyn::Value& replace);
    dyn::Value boostcountdowns(const dyn::Value& amount);
    dyn::Value addjestercard(const dyn::Value& card);

    // --- turn control, the robot roll and lists (RollmireScriptTurns.cpp) ---
    dyn::Value shuffle(const dyn::Value& list);
    dyn::Value getequipment(const dyn::Value& fighter);
    dyn::Value robotroll(const dyn::Value& tolimit);
    dyn::Value flee();
    dyn::Value undoturn();

    // --- card transformations and throws (RollmireScriptTransforms.cpp) ---
    dyn::Value replacemewith(const dyn::Value& name, const dyn::Value& direction,
                             const dyn::Value& card, const dyn::Value& fighter,
                             const dyn::Value& thisturnonly);
    dyn::Value internaltransformequipment(const dyn::Value& fighter, const dyn::Value& card,
                                          const dyn::Value& name, const dyn::Value& direction);
    dyn::Value boomerang(const dyn::Value& damage, const dyn::Value& type);
    dyn::Value beartransform();

    // Raised by operations that have no body yet; reported as a script error.
    [[noreturn]] static void notbuilt(const std::string& name);

    std::string toString() const override { return "RollmireScript"; }
    static const dyn::Class& reflection();
};

} // namespace elements
