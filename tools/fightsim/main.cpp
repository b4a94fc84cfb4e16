// fightsim: plays fights of our data headless and prints one line per fight. A table
// writer runs it after editing data/; it fails when any script of a fight failed, a fight
// asked for a sound event or voice the sound folder lacks, or a fight's fighters outlived it.
//
//   fightsim --character NAME|all --fighter NAME|all --seed N --fights K [--data FOLDER]
//            [--cards NAME|NAME...] [--remixes NAME|NAME...] [--episode N|finale] [--skills]
//            [--verbose] [--player firstfit|search|both] [--iterations N] [--report FILE]
//            [mod=ID,... [--mods FOLDER]]
// mod= loads mods over the data as the game's argument does, from FOLDER (else the data
// folder's mods/), so that a new fighter or card is played against the rest.
// "all" characters leave the finale door out; --character Backstage plays the finale against
// its contestants and Ziza Rava, and --episode finale has each character lead the finale's
// party as its hero against the other contestants and Ziza Rava. The seed is mixed
// (SeedMix) before each fight's seed is drawn from it. --player search plays the player's
// side with the searching player (its skills always pressed), "both" plays every fight with
// each player; --report writes the fights' Markdown tables (SimReport).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "../common/ReportFile.h"
#include "../common/ToolOptions.h"
#include "game/sim/FightSimulator.h"
#include "game/sim/PlayerChoice.h"
#include "game/sim/SimReport.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/SeedMix.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"

namespace {

struct Options {
    std::string character = "all";
    std::string fighter = "all";
    std::int32_t seed = 1;
    std::int32_t fights = 1;
    std::string install = kit::sys::BaseFolder::folder();
    // Also the fight's story: turns, cards and dice, hit points, statuses, warnings.
    bool verbose = false;
    // Cards the player holds besides the character's own, to try a new card; remixes for
    // the rules, the character's episode, and whether the player presses its skills.
    FightSimulator::Extras extras;
    std::vector<PlayerChoice> players{PlayerChoice()};
    std::int32_t iterations = SearchController::ITERATIONS;
    std::string report;
    // "mod=ID,..." as the game takes it: mods of the data folder's mods/ over its data.
    std::vector<std::string> mods;
    // Where they are: the data folder's mods/ unless named.
    std::string modfolder;
};

constexpr std::string_view usage =
    "usage: fightsim --character NAME|all --fighter NAME|all --seed N --fights K "
    "[--cards NAME|NAME...] [--remixes NAME|NAME...] [--episode N|finale] [--skills] "
    "[--data INSTALLFOLDER] [--verbose] [--player firstfit|search|both] [--iterations N] "
    "[--report FILE] [mod=ID,... [--mods FOLDER]]";

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('|', start), text.size());
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view key = argv[i];
        // The game's own argument, whole: its mods load over the data.
        if (key.starts_with("mod=")) {
            o.mods.emplace_back(key);
            --i;
            continue;
        }
        if (key == "--verbose" || key == "--skills") {
            (key == "--verbose" ? o.verbose : o.extras.useskills) = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[i + 1];
        if (key == "--character")
            o.character = value;
        else if (key == "--fighter")
            o.fighter = value;
        else if (key == "--data")
            o.install = value;
        else if (key == "--mods")
            o.modfolder = value;
        else if (key == "--cards")
            o.extras.cards = split(value);
        else if (key == "--remixes")
            o.extras.remixes = split(value);
        else if (key == "--episode" && value == "finale")
            o.extras.finale = true;
        else if (key == "--episode") {
            if (!ToolOptions::number(value, o.extras.episode) || o.extras.episode < 1) return false;
        } else if (key == "--seed") {
            if (!ToolOptions::seed(value, o.seed)) return false;
        } else if (key == "--fights") {
            if (!ToolOptions::number(value, o.fights) || o.fights < 1) return false;
        } else if (key == "--player") {
            if (!PlayerChoice::chooseall(value, o.players)) return false;
        } else if (key == "--iterations") {
            if (!ToolOptions::number(value, o.iterations) || o.iterations < 1 ||
                o.iterations > SearchController::MAXITERATIONS)
                return false;
        } else if (key == "--report")
            o.report = value;
        else
            return false;
    }
    for (auto& p : o.players) p.iterations = o.iterations;
    return true;
}

std::string commandline(int argc, char** argv) {
    std::string command = "fightsim";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
    return command;
}

// Each error once, in order of first appearance, with how often it happened.
void printerrors(const std::vector<std::string>& errors) {
    std::vector<std::pair<std::string, int>> seen;
    for (const std::string& e : errors) {
        auto at =
            std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == e; });
        if (at == seen.end())
            seen.emplace_back(e, 1);
        else
            ++at->second;
    }
    for (const auto& [e, n] : seen)
        kit::log::Log::write("    " + e + (n > 1 ? " (" + std::to_string(n) + " times)" : ""));
}

// Whom the character meets: the finale's hero the other contestants and Ziza Rava.
std::vector<std::string> opponents(const std::string& character, const Options& o) {
    return o.extras.finale ? FightSimulator::finaleopponents(character)
                           : FightSimulator::opponents(character);
}

std::vector<std::string> choose(const std::string& asked, std::vector<std::string> all) {
    if (asked == "all") return all;
    return {asked};
}

// The fights of one character against one fighter; how many failed.
int playfights(kit::app::FakeClock& clock, const std::string& c, const std::string& f,
               const PlayerChoice& player, const Options& o, std::int32_t level,
               SimReport& report) {
    int failed = 0;
    FightSimulator::Extras extras = o.extras;
    extras.player = player;
    for (std::int32_t k = 0; k < o.fights; ++k) {
        try {
            const auto r = FightSimulator::play(
                clock, c, f, FightSimulator::fightseed(kit::app::SeedMix::mix(o.seed), k), extras);
            kit::log::Log::write(FightSimulator::line(r));
            printerrors(r.errors);
            printerrors(r.missingsounds);
            if (o.verbose)
                for (const std::string& l : r.story) kit::log::Log::write("    " + l);
            failed +=
                r.scripterrors > 0 || r.lockups > 0 || !r.fightersfreed || !r.missingsounds.empty();
            report.add(SimReport::Fight{player.name(), c, level, f, r.winner == "player", r.turns,
                                        r.damagetaken});
        } catch (const std::exception& e) {
            kit::log::Log::error(c + " vs " + f + ": " + e.what());
            ++failed;
        }
    }
    return failed;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        kit::log::Log::error(std::string(usage));
        return 2;
    }
    const std::filesystem::path data = std::filesystem::path(o.install) / "data";
    if (!std::filesystem::is_directory(data)) {
        kit::log::Log::error("fightsim: there is no data folder " + data.string() +
                             " (--data names the folder that holds data/)");
        return 1;
    }
    const std::string why = o.report.empty() ? std::string() : ReportFile::unwritable(o.report);
    if (!why.empty()) {
        kit::log::Log::error("fightsim: cannot write the report " + o.report + ": " + why);
        return 1;
    }
    std::vector<std::string> loadlog;
    auto previous = kit::log::Log::setCallback(
        [&loadlog](std::string_view line) { loadlog.emplace_back(line); });
    FightSimulator::loaddata(o.install, o.mods, o.modfolder);
    kit::log::Log::setCallback(previous);
    const auto characters = choose(o.character, FightSimulator::characters());
    if (characters.empty() || FightSimulator::fighters().empty()) {
        for (const std::string& line : loadlog) kit::log::Log::error(line);
        kit::log::Log::error("fightsim: no characters or fighters in " + data.string());
        return 1;
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard(clock);
    int failed = 0;
    SimReport report;
    // The finale's hero plays at the seventh level, after the six episodes.
    const std::int32_t level = o.extras.finale ? 7 : o.extras.episode;
    for (const PlayerChoice& player : o.players)
        for (const std::string& c : characters)
            for (const std::string& f : choose(o.fighter, opponents(c, o)))
                failed += playfights(clock, c, f, player, o, level, report);
    if (!o.report.empty()) {
        const std::string why =
            ReportFile::write(o.report, report.markdown("Fights", commandline(argc, argv)));
        if (!why.empty()) {
            kit::log::Log::error("fightsim: cannot write the report " + o.report + ": " + why);
            return 1;
        }
    }
    return failed > 0 ? 1 : 0;
}
