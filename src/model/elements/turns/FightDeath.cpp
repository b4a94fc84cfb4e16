#include "elements/turns/Fight.h"

#include <string>

#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/turns/FightHooks.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "elements/motion/StageEffects.h"

namespace elements {

namespace {

void shake() { StageEffects::shake(); }

// A fighter under 1 hit point takes the first saving status it holds; true when saved.
bool saved(Fighter& f) {
    const char* const keepers[] = {"alternate_survive", "survive", "againstallodds", "vampire"};
    bool found = false;
    for (const char* kind : keepers) {
        if (!f.hasstatus(kind)) continue;
        if (std::string(kind) == "survive") f.removestatus(kind);
        f.hp = 1;
        found = true;
        break;
    }
    if (!found && f.hasstatus("alternate_vampire")) {
        f.hp = f.maxhp;
        f.removestatus("alternate_vampire");
        found = true;
    }
    if (found) shake();
    return found;
}

// The fight's end replaces whatever was still to come.
void queueend(const std::string& cmd) {
    Fight::State& s = Fight::state();
    s.commandqueue = {};
    s.queuedelay = 0;
    s.endqueued = true;
    Fight::addcommand(cmd);
}

void playerdies(Fighter& p) {
    Game::sfx("defeatplayer");
    p.hp = 0;
    if (Rules::state().monstermode) {
        queueend("monsterwin_monstermode");
        return;
    }
    Game::sfx("stopallmusic");
    Fight::state().playerlowhealthwarning = false;
    queueend("monsterwin");
}

// Damage past the enemy's last point goes back to the player.
void reflectexcess(Fighter& m, const Fight::FighterPtr& p) {
    if (!m.hasstatus("reflectexcess")) return;
    const std::int32_t excess = -m.hp;
    m.removestatus("reflectexcess");
    if (excess <= 0) return;
    Script::actionexecute("attack(" + std::to_string(excess) + ");", p, p);
    Game::sfx("_damage", Game::gettag(excess));
    shake();
}

void enemydies(Fighter& m, const Fight::FighterPtr& p) {
    Fight::State& s = Fight::state();
    reflectexcess(m, p);
    if (!s.defeatmonstertoneplayed) {
        Game::sfx("defeatmonster");
        Game::playvictorymusic();
        s.defeatmonstertoneplayed = true;
        s.playerlowhealthwarning = false;
    }
    m.hp = 0;
    queueend("playerwin");
    ZizaRavaEnemy::showfall();
}

} // namespace

// Once an end is queued the fight is decided: a later hit on a fallen fighter must not
// queue it again and restart its farewell.
void Fight::checktargetdeath() {
    State& s = state();
    if (!s.combatmode || s.playerhaswoncombat || s.endqueued || !s.scene.empty()) return;
    const auto p = player();
    const auto m = monster();
    if (!p || !m) return;
    if (p->hp < 1 && !saved(*p)) playerdies(*p);
    // Both down together: the enemy's end replaces the player's, and the fight is won.
    if (m->hp < 1 && !saved(*m)) enemydies(*m, p);
}

} // namespace elements
