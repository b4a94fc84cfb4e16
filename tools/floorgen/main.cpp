// floorgen: builds an episode's dungeon headless and prints every floor: its style, theme,
// template, camera, start and stairs, and each visible node with its content and links.
// With --walk it also walks every floor from its start to its stairs (on the finale's last
// floor to Ziza Rava's node), beating the enemies in the way, and fails when a walk gets
// stuck. It fails on a script or data error too. The seed is mixed (SeedMix) first.
//
//   floorgen --episode NAME --seed N [--walk] [--data FOLDER]

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../common/ToolOptions.h"
#include "game/sim/EpisodeDungeon.h"
#include "elements/dungeon/FloorDump.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "kit/app/SeedMix.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/Errorstate.h"

namespace {

struct Options {
    std::string episode;
    std::int32_t seed = 1;
    bool walk = false;
    std::string install = kit::sys::BaseFolder::folder();
};

constexpr std::string_view usage =
    "usage: floorgen --episode NAME --seed N [--walk] [--data INSTALLFOLDER]";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view key = argv[i];
        if (key == "--walk") {
            o.walk = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (key == "--episode") {
            o.episode = value;
        } else if (key == "--data") {
            o.install = value;
        } else if (key == "--seed") {
            if (!ToolOptions::seed(value, o.seed)) return false;
        } else {
            return false;
        }
    }
    return !o.episode.empty();
}

// Every floor walked to its goal; false when one got stuck.
bool walkall() {
    bool ok = true;
    for (const auto& floor : states::Dungeon::state().floor) {
        // Asked first: the host's node is cleared once her fight is won.
        const auto goal = elements::EpisodeDungeon::goal(*floor);
        const bool host = goal && goal->type == elements::DungeonBlockType::ZIZARAVA;
        const auto w = elements::EpisodeDungeon::walk(*floor);
        const char* reached = !w.arrived ? "STUCK" : host ? "Ziza Rava" : "stairs";
        kit::log::Log::write("walk floor " + std::to_string(floor->depth) + ": " + reached +
                             " after " + std::to_string(w.steps) + " steps, " +
                             std::to_string(w.fights) + " fights");
        ok = ok && w.arrived;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        kit::log::Log::write(std::string(usage));
        return 2;
    }
    FightSimulator::loaddata(o.install);
    const auto episode = elements::EpisodeDungeon::find(o.episode);
    if (!episode) {
        kit::log::Log::write("floorgen: no episode \"" + o.episode + "\" in " + o.install +
                             "data/");
        return 1;
    }
    const bool built = elements::EpisodeDungeon::build(*episode, kit::app::SeedMix::mix(o.seed));
    kit::log::Log::write(elements::FloorDump::describe(states::Dungeon::state().floor));
    const auto& errors = states::Errorstate::state();
    bool ok = built && !Script::state().error && errors.reports == 0;
    for (const std::string& line : errors.errortext) kit::log::Log::write("error: " + line);
    if (o.walk) ok = walkall() && ok;
    return ok ? 0 : 1;
}
