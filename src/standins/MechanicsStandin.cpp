#include "standins/MechanicsStandin.h"

#include "game/script/Script.h"
#include "kit/log/Log.h"

MechanicsStandin::State& MechanicsStandin::state() {
    static State s;
    return s;
}

void MechanicsStandin::record(const std::string& name, const std::string& detail) {
    state().calls.push_back(detail.empty() ? name : name + ": " + detail);
}

void MechanicsStandin::errorreport(const std::vector<std::string>& lines) {
    std::vector<std::string> shown = lines;
    const auto& details = Script::state().errordescription;
    if (!details.empty()) {
        shown.push_back("");
        shown.push_back("[gray]Error details:[]");
        shown.insert(shown.end(), details.begin(), details.end());
    }
    for (const std::string& line : shown) kit::log::Log::error(line);
    state().errorreports.push_back(std::move(shown));
}
