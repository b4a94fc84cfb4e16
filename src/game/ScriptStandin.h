#pragma once

#include <string>

// Runs a game script with the run rules and the status names bound, until the script host
// exists; a script error is logged with its line and the run goes on.
class ScriptStandin {
public:
    // Returns false when the script did not parse or failed while running.
    static bool rungamescript(const std::string& script, const std::string& kind);
    // Parses without running; the error text with its line, or the empty text.
    static std::string parseerror(const std::string& script);
};
