#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/Expr.h"

// --- enemy AI sandbox: the types its operations take ---
namespace ai {
class AIScript;
struct AIBoard;
struct AIEquipment;
struct AIFighter;
} // namespace ai
// --- end of enemy AI sandbox types ---
namespace elements {
class Dice;
class Equipment;
class Fighter;
class RollmireScript;
} // namespace elements

namespace rmscript {
class Abort;
class Error;
class Interp;
} // namespace rmscript

// The host through which the game runs the small scripts its data carries, and the error
// state the error screen reads.
class Script {
public:
    struct State {
        bool duringturn = false;
        // The last error as text; empty when none since the last script object.
        std::optional<std::string> error;
        std::vector<std::string> errordescription;
        int errorstart = -1;
        int errorend = -1;
        int errorline = -1;
        std::optional<std::string> errorstr;
        // Parsed programs by their text; a card's script is parsed once.
        std::unordered_map<std::string, rmscript::ExprPtr> programs;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();

    // Loop passes and calls one game script run may make: a script that never ends is a
    // script error, and the frame or search that ran it goes on.
    static constexpr long kStepBudget = 10000;
    // What a game script's interpreter is given before its first run: the step budget and
    // the classes `new` may make.
    static void guard(rmscript::Interp& interp);
    // The error with its owner named in the text of a step-budget or nesting error (the
    // kind that carries a text); the error itself for every other.
    static rmscript::Error owned(const rmscript::Error& e, const std::string& owner);

    // The parsed program of a text, from the cache; throws rmscript::Error on a parse error.
    static rmscript::ExprPtr program(const std::string& script);
    using ScriptPtr = std::shared_ptr<elements::RollmireScript>;
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    using CardPtr = std::shared_ptr<elements::Equipment>;
    using DicePtr = std::shared_ptr<elements::Dice>;

    // A script object for the text with the constants and the function table bound; nothing
    // is bound when the text did not parse (Script.error tells).
    static ScriptPtr load(const std::string& script);
    static void loadallconstants(elements::RollmireScript& script);
    static void loadallfunctions(elements::RollmireScript& script);
    // The names of the game's function table, in binding order.
    static std::vector<std::string> functionnames();
    // Runs a loaded script as the action of a card, die, skill or status; null when it failed.
    static dyn::Value actionexecute(elements::RollmireScript& script, const FighterPtr& self,
                                    const FighterPtr& target, std::int32_t totaldicevalue = 0,
                                    const std::vector<DicePtr>& actualdice = {},
                                    const CardPtr& e = nullptr,
                                    const CardPtr& underlyingequipment = nullptr);
    // The same for a script text: a script object is loaded for this run (its program comes
    // from the cache) and dropped after it. Fighters that are not elements.Fighter are absent.
    static dyn::Value actionexecute(const std::string& script, const dyn::InstancePtr& self,
                                    const dyn::InstancePtr& target, std::int32_t totaldicevalue = 0,
                                    const std::vector<DicePtr>& actualdice = {},
                                    const CardPtr& e = nullptr,
                                    const CardPtr& underlyingequipment = nullptr);
    // The same with the script object kept in a card's slot (Equipment.scriptrunner): loaded
    // there on first use, and again when the text changed.
    static dyn::Value actionexecute(dyn::InstancePtr& runner, const std::string& script,
                                    const dyn::InstancePtr& self, const dyn::InstancePtr& target,
                                    std::int32_t totaldicevalue = 0,
                                    const std::vector<DicePtr>& actualdice = {},
                                    const CardPtr& e = nullptr,
                                    const CardPtr& underlyingequipment = nullptr);
    // Runs a one-off game script of a kind; the kind picks self and target. A failure is
    // reported, never thrown. False when the script did not parse or failed while running.
    static bool rungamescript(const std::string& script, const std::string& kind,
                              const dyn::InstancePtr& fighter = nullptr,
                              const dyn::InstancePtr& equipment = nullptr, double d = 0);
    // Runs the echo scripts of the fighter's ready cards after an action of the source.
    static void callechoscripts(const dyn::InstancePtr& fighter, const std::string& source);

    // A number as script text that reads back as that number and nothing else: digits with
    // at most one point, negatives in brackets, anything not finite as 0.
    static std::string numberliteral(double n);

    // Where a parse of the text failed and why, for a table writer: "line L, column C:
    // <message>" (the line and column inside the script); empty when the text parses.
    static std::string syntaxerror(const std::string& script);

    // Byte position in the UTF-8 text to character position.
    static int getCharPosition(const std::string& script, int position);
    static void geterrorline(const std::string& script);
    static const std::vector<std::string>& reporterror(const rmscript::Error& e,
                                                       const std::string& script);
    static const std::vector<std::string>& reporterror(const rmscript::Abort& e,
                                                       const std::string& script);
    // A value that would pass its memory cap (dyn::LimitError): the cap's message, at the
    // expression the interpreter was on.
    static const std::vector<std::string>&
    reportlimit(const std::string& what, const rmscript::Interp* interp, const std::string& script);
    // Anything else thrown while a script ran.
    static const std::vector<std::string>& reportunknown(const std::string& what,
                                                         const rmscript::Interp* interp);

private:
    static void binderror(const std::string& error, int start, int end, const std::string& script);
    static void logdescription();

    // --- generator scripts (ScriptGenerators.cpp) ---
public:
    // Runs one dungeon generator script read from the file (an episode's under
    // data/text/generators/, or the tester's own as given); a failure shows the error
    // screen naming that file.
    static void rungeneratorscript(const std::string& script, const std::string& file = "");

public:
    // --- enemy AI sandbox (ScriptSimulation.cpp) ---
    // A sandbox for a card script with the simulation's constants and words bound; throws
    // rmscript::Error when the text does not parse.
    static std::shared_ptr<ai::AIScript> loadsimulation(const std::string& script);
    static void loadallsimulationconstants(ai::AIScript& script);
    static void loadallsimulationfunctions(ai::AIScript& script);
    // The look-ahead twin of a card's real use: the context of one use, then the run.
    static dyn::Value actionsimulate(ai::AIScript& script, ai::AIFighter& self,
                                     ai::AIFighter& target, std::int32_t totaldicevalue,
                                     ai::AIEquipment* e, ai::AIBoard& board);
    // --- end of enemy AI sandbox ---
};
