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

    // The parsed program of a text, from the cache; throws rmscript::Error on a parse error.
    static rmscript::ExprPtr program(const std::string& script);
    // Runs a one-off game script of a kind; a failure is reported, never thrown. False when
    // the script did not parse or failed while running.
    static bool rungamescript(const std::string& script, const std::string& kind, double d = 0);

    // Byte position in the UTF-8 text to character position.
    static int getCharPosition(const std::string& script, int position);
    static void geterrorline(const std::string& script);
    static const std::vector<std::string>& reporterror(const rmscript::Error& e,
                                                       const std::string& script);
    static const std::vector<std::string>& reporterror(const rmscript::Abort& e,
                                                       const std::string& script);
    // Anything else thrown while a script ran.
    static const std::vector<std::string>& reportunknown(const std::string& what,
                                                         const rmscript::Interp* interp);

private:
    static void binderror(const std::string& error, int start, int end, const std::string& script);
    static void logdescription();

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
