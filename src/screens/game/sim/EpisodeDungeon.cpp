#include "game/sim/EpisodeDungeon.h"

#include <algorithm>
#include <optional>

#include "audio/AudioControl.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/turns/Fight.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// The nodes a click on the target walks, the target last when the search stopped beside it.
std::vector<GraphNode*> route(Floor& floor, GraphNode& from, GraphNode& to) {
    floor.reducedpath = false;
    auto path = floor.pathfind(from, to);
    if (floor.reducedpath) path.push_back(&to);
    return path;
}

// The goal's path, else the path to the first enemy in node order that can be reached.
std::vector<GraphNode*> nextwalk(Floor& floor, GraphNode& at, GraphNode& goal) {
    auto path = route(floor, at, goal);
    if (!path.empty() && path.back() == &goal) return path;
    for (const auto& node : floor.nodes)
        if (node->type == Kind::ENEMY)
            if (auto p = route(floor, at, *node); !p.empty() && p.back() == node.get()) return p;
    return {};
}

// Clicks on the floor's nodes through Floor.update, one frame of 1/60 s at a time on a
// fake clock (the installed one when it is fake), the floor the current one.
class Clicker {
public:
    explicit Clicker(Floor& floor) : floor_(floor) {
        if (!dynamic_cast<kit::app::FakeClock*>(&kit::app::Clock::current())) guard_.emplace(own_);
        clock_ = dynamic_cast<kit::app::FakeClock*>(&kit::app::Clock::current());
        auto& d = elements::DungeonRun::state();
        auto it = std::find_if(d.floor.begin(), d.floor.end(),
                               [&](const Floor::Ptr& f) { return f.get() == &floor; });
        if (it == d.floor.end())
            it = d.floor.insert(d.floor.end(),
                                std::static_pointer_cast<Floor>(floor.shared_from_this()));
        Game::state().currentfloor = static_cast<std::int32_t>(it - d.floor.begin());
        d.playerposition = floor.playerstartposition;
        d.disableinput = false;
        Game::ui().playermoving = false;
        Game::ui().playerstepqueue = std::make_shared<dyn::Array>();
        // The bar fades last as long as in the game, also where nothing set them up.
        auto& fade = FadeControl::state();
        if (fade.fadetime <= 0) fade.fadetime = fade.currentfadetime = 0.25;
        Game::updatetimer();
    }
    // False when the walk and what it started are not over within a minute.
    bool click(const GraphNode& node) {
        Screen::state().mousex = node.left + GraphNode::CELL / 2 + floor_.camerax;
        Screen::state().mousey = node.top + GraphNode::CELL / 2 + floor_.cameray;
        lumenkit::Mouse::state().left.current = 2;
        frame();
        lumenkit::Mouse::state().left.current = 0;
        for (int i = 0; i < 3600; ++i) {
            if (settled()) return beatfight();
            frame();
        }
        return false;
    }

private:
    // A fight the click opened is won on the spot: its node is cleared as a win clears it,
    // also where no player was made to fight it.
    static bool beatfight() {
        if (Fight::state().combatmode) {
            if (const auto& win = DungeonHooks::current().winfight) win();
        } else if (Game::state().activenode) {
            Game::removeandclearfog();
        }
        return true;
    }
    void frame() {
        clock_->advanceFrames(1);
        Game::updatetimer();
        kit::tween::Tweens::shared().update();
        kit::app::Timers::shared().runDue();
        FadeControl::update();
        // A floor starts once its sounds are loaded.
        audio::AudioControl::update();
        floor_.update();
    }
    static bool settled() {
        const Game::UiState& g = Game::ui();
        return !g.playermoving && g.playerstepqueue->empty() &&
               !elements::DungeonRun::state().disableinput &&
               FadeControl::state().fademode == FadeControl::NONE &&
               !kit::tween::Tweens::shared().running();
    }

    Floor& floor_;
    kit::app::FakeClock own_;
    std::optional<kit::app::ClockGuard> guard_;
    kit::app::FakeClock* clock_ = nullptr;
};

} // namespace

EpisodeDungeon::EpisodePtr EpisodeDungeon::find(const std::string& name) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            const bool generator = e->generator.size() == 1 && e->generator.front() == name;
            if (generator || e->episodename == name) return e;
        }
    return nullptr;
}

bool EpisodeDungeon::build(const templates::EpisodeTemplate& episode, std::int32_t seed) {
    Rules::State& r = Rules::state();
    r.superenemieslevel2 = episode.superlevel2;
    r.superenemieslevel3 = episode.superlevel3;
    r.superenemieslevel4 = episode.superlevel4;
    r.superenemieslevel5 = episode.superlevel5;
    lumenkit::Random::set_seed(seed);
    return Game::createdungeon(episode.generator);
}

Floor::NodePtr EpisodeDungeon::goal(const Floor& floor) {
    auto stairs = floor.findnode(Kind::STAIRS);
    return stairs ? stairs : floor.findnode(Kind::ZIZARAVA);
}

GraphNode* EpisodeDungeon::nexttarget(Floor& floor, GraphNode& at) {
    const auto end = goal(floor);
    return end ? towards(floor, at, *end) : nullptr;
}

GraphNode* EpisodeDungeon::towards(Floor& floor, GraphNode& at, GraphNode& to) {
    const auto path = nextwalk(floor, at, to);
    return path.empty() ? nullptr : path.back();
}

GraphNode* EpisodeDungeon::nexttarget(Floor& floor, GraphNode& at,
                                      const std::function<bool(const GraphNode&)>& wanted) {
    for (const auto& node : floor.nodes) {
        if (node.get() == &at || !wanted(*node)) continue;
        const auto path = route(floor, at, *node);
        if (path.empty() || path.back() != node.get()) continue;
        if (std::none_of(path.begin(), path.end() - 1,
                         [](const GraphNode* n) { return n->type == Kind::ENEMY; }))
            return node.get();
    }
    return nexttarget(floor, at);
}

EpisodeDungeon::Walk EpisodeDungeon::walk(Floor& floor) {
    Walk w;
    const auto end = goal(floor);
    if (!floor.playerstartposition || !end) return w;
    Clicker clicker(floor);
    // Each round beats an enemy or arrives: the floor's nodes bound the rounds.
    for (std::size_t round = 0; round <= floor.nodes.size(); ++round) {
        GraphNode* at = elements::DungeonRun::state().playerposition.get();
        if (!at) return w;
        const auto path = nextwalk(floor, *at, *end);
        if (path.empty()) return w;
        GraphNode* target = path.back();
        const bool fight = target->type == Kind::ENEMY;
        if (!clicker.click(*target)) return w;
        w.steps += static_cast<std::int32_t>(path.size());
        if (target == end.get()) {
            w.arrived = end->visited;
            return w;
        }
        if (fight) ++w.fights;
    }
    return w;
}

} // namespace elements
