#pragma once

#include <string>

// A table script that stops with an error while the game plays, told where its author looks:
// a card with its table, its row's line and the mod that changes the table, with the
// script's own line and the error, in the log and, once per card script, in an alert.
class ScriptFault {
public:
    // owner as the script host names it ("card NAME", "fighter NAME", "KIND script of card
    // NAME"); the error is the one Script's state holds.
    static void tell(const std::string& owner, const std::string& script);
    // The report of owner's failed script, as tell logs it.
    static std::string report(const std::string& owner);
    // Every script is alerted about again.
    static void reset();
};
