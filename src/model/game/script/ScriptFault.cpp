#include "game/script/ScriptFault.h"

#include <set>

#include "game/data/Mods.h"
#include "game/data/TableRowLines.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"

namespace {

std::set<std::string>& told() {
    static std::set<std::string> t;
    return t;
}

struct Subject {
    std::string name, file;
};

// "KIND script of card NAME" and "card NAME" both name the card NAME of equipment.csv. A
// fighter's scripts may be its own row's, its episode's or an action's: no row is named.
Subject subject(const std::string& owner) {
    const std::string of = " script of ", card = "card ";
    const auto at = owner.find(of);
    const std::string rest = at == std::string::npos ? owner : owner.substr(at + of.size());
    if (!rest.starts_with(card)) return {};
    return {rest.substr(card.size()), "equipment.csv"};
}

// The row's line; an upgraded or weakened card without a row of its own is its base's.
std::string where(const Subject& s) {
    auto line = TableRowLines::find(s.file, s.name);
    if (!line && (s.name.ends_with('+') || s.name.ends_with('-')))
        line = TableRowLines::find(s.file, s.name.substr(0, s.name.size() - 1));
    std::string out = s.file;
    if (line) out += ", line " + std::to_string(*line);
    const std::string mods = Mods::changingtext("data/text/" + s.file);
    if (!mods.empty()) out += ", " + mods;
    return out;
}

} // namespace

std::string ScriptFault::report(const std::string& owner) {
    const Script::State& state = Script::state();
    const Subject s = subject(owner);
    std::string out;
    if (s.name.empty())
        out = owner.empty() ? "A script" : "The " + owner;
    else
        out = "Card \"" + s.name + "\" (" + where(s) + ")";
    out += ": its script stopped";
    if (state.errorline > 0) out += " at line " + std::to_string(state.errorline);
    if (state.errorstr) out += " (" + *state.errorstr + ")";
    const std::string what =
        state.errordescription.empty() ? state.error.value_or("") : state.errordescription.front();
    return out + (what.empty() ? "." : ": " + what + ".");
}

void ScriptFault::tell(const std::string& owner, const std::string& script) {
    const std::string line = report(owner);
    kit::log::Log::error(line);
    // The run's own scripts stop on the error screen; a card's stops only itself.
    if (!subject(owner).name.empty() && told().insert(owner + "\n" + script).second)
        Mods::alert("Script error", {line});
}

void ScriptFault::reset() { told().clear(); }
