#include "game/sim/RunPlayer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "dyn/Class.h"
#include "game/sim/EpisodeDungeon.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/app/ScriptedInput.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "game/sim/FirstFitController.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "game/ui/ShownButtons.h"
#include "kit/app/Event.h"
#include "kit/app/EventPump.h"
#include "lumenkit/Core.h"
#include "lumenkit/Scene.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/Errorstate.h"
#include "states/runsetup/GameComplete.h"
#include "states/runsetup/Remixstate.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace {

// The buttons the player presses on the screens between fights, the first one shown wins:
// rewards before the way on, the way on before the way back.
// The finale's choice of hero starts with the hero shown first.
constexpr const char* BUTTONS[] = {"Take",         "Ok",    "Continue", "Next",
                                   "Exit",         "Leave", "Skip",     "Back to Title",
                                   "Title Screen", "Start", "Back"};

bool avoided(const std::string& label) {
    for (const char* a : {"Title", "Mods", "Credits", "Quit", "Flee", "Run away!", "Options"})
        if (label == a) return true;
    return false;
}

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

void dispatch(kit::app::EventType type, double x, double y) {
    kit::app::Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    kit::app::EventPump::shared().dispatch(e);
}

// The buttons on show, for a run that got stuck.
std::string shown() {
    const std::string labels = ShownButtons::describe();
    const std::string fade = FadeControl::state().fademode == FadeControl::NONE
                                 ? ""
                                 : ", fade " + std::to_string(FadeControl::state().fademode);
    return (labels.empty() ? " (no button shown" : " (buttons " + labels) + fade + ")";
}

std::string scenename() {
    const dyn::Class* c = lumenkit::Scene::getcurrentsceneclass();
    return c ? c->name() : "";
}

std::int32_t episodewins(const states::Episodestate::EpisodePtr& e) {
    return e && e->progress ? e->progress->get("win").toInt() : 0;
}

std::shared_ptr<elements::templates::CharacterTemplate> charactertemplate(const std::string& n) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == n) return c;
    return nullptr;
}

} // namespace

RunPlayer::RunPlayer(std::string character, std::int32_t episode, std::int32_t seed,
                     const PlayerChoice& choice, bool verbose)
    : fighter_(choice.make()), verbose_(verbose), detours_(choice.search),
      listener_([this](std::string_view l) { logged(l); }) {
    fighter_->tell = [this](const std::string& line) {
        if (story_) story_->told(line);
    };
    result_.character = std::move(character);
    result_.episode = episode;
    result_.seed = seed;
}

RunPlayer::~RunPlayer() = default;

void RunPlayer::tell(std::string line) {
    if (verbose_) result_.story.push_back(std::move(line));
}

void RunPlayer::logged(std::string_view line) {
    if (story_) story_->logged(line);
    if (FightSimulator::lockup(line)) ++result_.lockups;
    if (!line.starts_with("Script error")) return;
    ++result_.scripterrors;
    result_.errors.emplace_back(line.substr(0, line.find('\n')));
}

void RunPlayer::takeerror() {
    if (auto& error = Script::state().error) {
        logged("Script error: " + *error);
        error.reset();
    }
}

std::string RunPlayer::line(const Result& r) {
    return r.character + ", episode " + std::to_string(r.episode) + ", seed " +
           std::to_string(r.seed) + ": floors " + std::to_string(r.floors) + ", fights won " +
           std::to_string(r.fightswon) + ", gold " + std::to_string(r.gold) + ", result " +
           r.result + ", script errors " + std::to_string(r.scripterrors) +
           (r.lockups > 0 ? ", lock-ups " + std::to_string(r.lockups) : "");
}

void RunPlayer::frame() {
    ++frame_;
    if (finished()) return;
    if (releaseat_ >= 0 && frame_ >= releaseat_) {
        dispatch(kit::app::EventType::MouseUp, releasex_, releasey_);
        releaseat_ = -1;
    }
    takeerror();
    const std::string scene = scenename();
    if (scene != scene_ && infight_) {
        closefight();
        if (flights_.hopeless()) return giveup();
    }
    if (scene != scene_) scene_ = scene, moved_ = frame_;
    notice();
    if (scene == states::Errorstate::reflection().name()) {
        const auto& text = states::Errorstate::state().errortext;
        return end("error screen" + (text.empty() ? "" : ": " + text.front()));
    }
    if (runover(scene)) return end(wins() > winsbefore_ ? "won" : "lost");
    if (frame_ - moved_ > STUCKFRAMES) {
        // A fight names the step it stopped at.
        const std::string& step = states::Combat::state().state;
        const bool infight = scene == states::Combat::reflection().name() && !step.empty();
        return end("stuck in " + scene + (infight ? " at " + step : "") + shown());
    }
    if (frame_ > RUNFRAMES) return end("out of time in " + scene);
    if (scene == states::Combat::reflection().name()) return fight();
    if (frame_ < next_ || FadeControl::state().fademode != FadeControl::NONE) return;
    if (scene == states::Title::reflection().name()) return started_ ? void() : startrun();
    if (scene == states::Dungeon::reflection().name()) return walk();
    if (scene == states::Remixstate::reflection().name() && choose()) return;
    if (detours_ && judge(scene)) return;
    if (!pressbutton()) clickcentre();
}

std::int32_t RunPlayer::wins() const {
    return episodewins(states::Episodestate::getepisode(result_.character, result_.episode));
}

bool RunPlayer::runover(const std::string& scene) const {
    if (!started_) return false;
    return scene == states::Title::reflection().name() ||
           scene == states::GameComplete::reflection().name() ||
           scene == states::CharacterSelect::reflection().name();
}

// What the character select screen's Start does for the character, without the screen:
// the run, then the episode's introduction.
void RunPlayer::startrun() {
    const auto c = charactertemplate(result_.character);
    const auto e = states::Episodestate::getepisode(result_.character, result_.episode);
    if (!c || !e)
        return end("no episode " + std::to_string(result_.episode) + " of \"" + result_.character +
                   "\"");
    auto& es = states::Episodestate::state();
    es.character = c;
    RunEpisode::state().activeepisode = e;
    winsbefore_ = episodewins(e);
    // The finale opens on its own cutscene, which leads to the choice of its hero.
    const bool finale = e->character == "Backstage";
    if (!states::Episodestate::startorreport(e, !finale)) {
        // No frame follows the end: the failure that stopped the start is counted now.
        takeerror();
        return end("the run did not start");
    }
    started_ = true;
    states::Title::changescene(*states::SceneSwitch::find("states.ViewCutscene"));
    if (finale)
        states::SceneSwitch::call("states.ViewCutscene", "playcutscene",
                                  {dyn::Value("endingintro")});
    else
        states::SceneSwitch::call("states.ViewCutscene", "playintroduction");
    next_ = frame_ + 60;
}

// The jester's node while he still waits on the floor: a player on his quest seeks him out.
elements::GraphNode* RunPlayer::jesternode(const elements::Floor& floor) {
    for (const auto& node : floor.nodes)
        if (node->type == elements::DungeonBlockType::ENEMY && node->enemytemplate &&
            node->enemytemplate->name == "Jester")
            return node.get();
    return nullptr;
}

// Once the figure stands still: a click on the next node of the way to the stairs, or to
// the jester first.
void RunPlayer::walk() {
    const auto floor = states::Dungeon::currentfloor();
    const auto& at = states::Dungeon::state().playerposition;
    const Game::UiState& u = Game::ui();
    if (!floor || !at || u.playermoving || (u.playerstepqueue && !u.playerstepqueue->empty()) ||
        states::Dungeon::state().disableinput)
        return;
    if (detours_ && lookinbackpack()) return;
    const auto me = player();
    const bool hurt = me && me->hp * 4 < me->maxhp * 3;
    const auto wanted = [&](const elements::GraphNode& n) {
        using K = elements::DungeonBlockType;
        const bool good = n.type == K::ITEM || n.type == K::UPGRADE ||
                          (hurt && n.type == K::HEALTH) || n.type == K::TRADE ||
                          n.type == K::COPYSHOP || (n.type == K::SHOP && me && me->gold > 0);
        return detours_ && good && !n.visited && !aimedat_.count(&n);
    };
    elements::GraphNode* jester = jesternode(*floor);
    elements::GraphNode* target =
        jester ? elements::EpisodeDungeon::towards(*floor, *at, *jester) : nullptr;
    if (!target) target = elements::EpisodeDungeon::nexttarget(*floor, *at, wanted);
    if (target) aimedat_.insert(target);
    if (!target)
        return end("no way to the stairs on floor " +
                   std::to_string(Game::state().currentfloor + 1));
    constexpr double half = elements::GraphNode::CELL / 2;
    click(target->left + half + floor->camerax, target->top + half + floor->cameray);
    next_ = frame_ + 60;
}

// The simulated player plays the player's side of a fight, before each of its frames.
void RunPlayer::fight() {
    const auto p = states::Combat::player();
    const auto m = states::Combat::monster();
    if (!infight_ && p && m) {
        infight_ = true;
        current_ = {m->name};
        current_.health = p->maxhp;
        current_.boss = m->fightertemplate && m->fightertemplate->boss;
        fighthp_ = p->hp;
        if (verbose_) {
            story_ = std::make_unique<FightStory>();
            story_->cast(*p, *m);
        }
    }
    if (story_) story_->frame();
    if (infight_ && p) {
        current_.damage += std::max(0, fighthp_ - p->hp);
        fighthp_ = p->hp;
        current_.turns = states::Combat::state().turncount;
        if (states::Combat::playerallocating()) stall_.seen(current_.turns, m ? m->hp : 0);
    }
    if (!flee()) fighter_->frame();
}

// A fight going nowhere is left as a player leaves it: the flag, then the prompt's button,
// once the flag is up. True while the player is busy with them instead of its dice.
bool RunPlayer::flee() {
    const auto& s = states::Combat::state();
    if (!stall_.hopeless() || !s.canflee || s.fleedelay > 0 || s.attempttoflee ||
        !states::Combat::playerallocating())
        return false;
    if (frame_ < next_) return true;
    if (const auto* b = ShownButtons::find("Run away!")) {
        current_.fled = true;
        click(b->x + b->w / 2, b->y + b->h / 2);
    } else {
        click(FLAGX, FLAGY);
    }
    next_ = frame_ + 45;
    return true;
}

// The fight is over once its screen is left: won when the player still stands.
void RunPlayer::closefight() {
    infight_ = false;
    stall_ = {};
    const auto p = player();
    const bool standing = p && p->hp > 0;
    current_.fled = current_.fled && standing;
    current_.won = standing && !current_.fled;
    if (story_) {
        story_->end(current_.won    ? "player"
                    : current_.fled ? "nobody: the player fled"
                                    : "monster",
                    current_.turns);
        tell("fight " + std::to_string(result_.fights.size() + 1) + ": " + current_.fighter);
        for (auto& l : story_->lines) tell("    " + l);
        story_.reset();
    }
    flights_.fought(current_.fighter, current_.fled);
    result_.fights.push_back(std::move(current_));
}

// Fleeing only brings the same fight back: the run is given up, and lost.
void RunPlayer::giveup() {
    tell("the player gives up the run: fled " + flights_.fighter() + " " +
         std::to_string(FleeLoop::FLIGHTS) + " times in a row");
    end("lost");
}

// The first known button shown, else the first other one that does not leave the game or
// the run (a choice between gadgets, spells or cards).
bool RunPlayer::pressbutton() {
    const ShownButtons::Entry* e = nullptr;
    for (const char* label : BUTTONS)
        if (!e) e = ShownButtons::find(label);
    for (const auto& b : ShownButtons::shown())
        if (!e && ShownButtons::reachable(b) && !avoided(b.label)) e = &b;
    if (!e) return false;
    click(e->x + e->w / 2, e->y + e->h / 2);
    next_ = frame_ + 45;
    return true;
}

// A click in the middle of the screen now and then: it takes a speech box away.
void RunPlayer::clickcentre() {
    click(StageSize::current().widthmid, StageSize::current().heightmid);
    next_ = frame_ + 90;
}

void RunPlayer::click(double x, double y) {
    int wx = 0, wy = 0;
    ScriptedInput::towindow(x, y, wx, wy);
    dispatch(kit::app::EventType::MouseMove, wx, wy);
    dispatch(kit::app::EventType::MouseDown, wx, wy);
    releaseat_ = frame_ + 3;
    releasex_ = wx;
    releasey_ = wy;
}

// What the run has reached so far; any change counts as moving on.
void RunPlayer::notice() {
    const std::int32_t floors = result_.floors, gold = result_.gold, won = result_.fightswon;
    if (started_ && scene_ == states::Dungeon::reflection().name())
        result_.floors = std::max(result_.floors, Game::state().currentfloor + 1);
    if (const auto p = player()) {
        result_.gold = p->gold;
        result_.fightswon = std::max(result_.fightswon, p->fightswon);
        const std::int32_t hp = p->hp;
        if (hp != hp_) hp_ = hp, moved_ = frame_;
    }
    // A long fight moves on with every turn; one that stops within a turn is still caught.
    const std::int32_t turn = states::Combat::state().turncount;
    if (scene_ == states::Combat::reflection().name() && turn != turn_)
        turn_ = turn, moved_ = frame_;
    const auto* at = states::Dungeon::state().playerposition.get();
    if (at != at_) at_ = at, moved_ = frame_;
    if (floors != result_.floors || gold != result_.gold || won != result_.fightswon)
        moved_ = frame_;
    if (floors != result_.floors) tell("floor " + std::to_string(result_.floors));
}

void RunPlayer::end(std::string how) {
    if (infight_) closefight();
    result_.result = std::move(how);
    lumenkit::Core::quit(0);
}
