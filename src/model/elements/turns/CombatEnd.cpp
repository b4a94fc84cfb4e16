/*
 * Carries out the steps that end a fight: wins, losses, fleeing, a beaten party member and the way
 * back to the dungeon or title. A deciding step such as playerwin changes the state at once and
 * then queues the visible sequence, which comes back through the command queue one step at a time.
 * The sequences share a pattern: reset the clean-up timer, tidy the board, wait for
 * cleanupfinished, then show a message or leave. Scene changes run inside a fade, after the step
 * itself has already finished.
 */
#include <memory>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "elements/dice/Dice.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/statuses/Innate.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "elements/motion/StageEffects.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Debug.h"
#include "game/state/RunEpisode.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CS = Fight;
using FighterPtr = std::shared_ptr<Fighter>;

void queue(const std::string& cmd, const std::string& contents = "", double delay = 0) {
    CS::addcommand(cmd, contents, delay);
}

// An empty wait is finished as soon as it runs, so only its delay has an effect.
void pause(double seconds) { queue("wait", "", seconds); }

// The message with its placeholder (playername unless told) filled by the fighter's
// translated name.
void message(const std::string& text, const Fighter& f, const char* key = "playername") {
    // The text is filled in when the step is queued, not when it is shown, so a later change to
    // the fighter's name does not reach it.
    auto values = std::make_shared<dyn::Dict>();
    values->set(key, dyn::Value(MyLocale::translate(f.name)));
    queue("message", MyLocale::variabletranslate(text, dyn::Value::object(values)));
}

// The innate is tidied when the fight is over for good; callers pass false where the fight may
// still go on, as in an attempt to flee or a lost party member.
void tidyups(bool innate) {
    queue("tidydice");
    queue("tidyequipment");
    if (innate) queue("tidyinnate");
}

// The run's end: the message, a key, the run save gone, the title or the report.
void lose(const std::string& text, const Fighter& p, const char* key = "playername") {
    // The save is deleted after the key press and before the return to the title, so the beaten
    // run cannot be continued from there.
    message(text, p, key);
    queue("wait", "keypress");
    queue("deletesave");
    queue("returntotitle_afterloss");
}

void slidey(Fighter& f, double to) { FieldSlide::to(f, "y", &Fighter::y, to, CS::scaled(1)); }

bool playerwin(Fighter& p, Fighter& m) {
    CS::State& s = CS::state();
    s.playerhaswoncombat = true;
    // The reward is the monster's gold plus one: 4 gold pays 5, and a monster with none still pays
    // 1. Its gold is then zeroed, so it cannot be paid out twice.
    const std::int32_t goldwon = m.gold + 1;
    m.gold = 0;
    p.gold += goldwon;
    elements::LevelProgress::state().lastbattlegoldreward = goldwon;
    p.onstatusremove("alternate_silence");
    p.bonusdice = p.extradice = 0;
    // Set before anything is queued, since the fight stays on screen while the sequence below
    // plays.
    s.preventfurtheractions = true;
    s.endcombatfreeze = 0;
    pause(0.5);
    tidyups(true);
    // The words are chosen now, while the steps that speak them run later from the queue. The
    // monster's stats go first and its sprite only after the last pause.
    if (m.alwaysspeaklastwords) {
        Game::chooselastwords(std::static_pointer_cast<Fighter>(m.shared_from_this()));
        kit::log::Log::trace("chosen last words: " + Game::state().selectedlastwords + ", " +
                             Game::state().selectedlastwords_text);
        queue("removemonsterstats");
        pause(CS::scaled(0.8));
        queue("playvoice", m.voice + ":personality");
        queue("monsterspeaklastwords");
        pause(CS::scaled(0.8));
    }
    queue("removemonstersprite");
    queue("removeplayersprite");
    // Sprites are sent off before the wait, so they slide out while dice and cards are still being
    // cleared.
    queue("wait", "cleanupfinished");
    queue("returntodungeon");
    return true;
}

bool monsterwin(Fighter& p) {
    CS::state().endcombatfreeze = 0;
    pause(CS::scaled(0.5));
    tidyups(true);
    queue("removeplayersprite");
    queue("wait", "cleanupfinished");
    pause(CS::scaled(0.5));
    lose("{playername} was defeated...", p);
    return true;
}

// A party member lost: the board is cleared before the party decides what comes next.
bool partymemberlost() {
    CS::state().endcombatfreeze = 0;
    StageEffects::flash();
    pause(CS::scaled(0.5));
    tidyups(false);
    queue("removeplayersprite");
    queue("wait", "cleanupfinished");
    pause(CS::scaled(0.5));
    // What follows the loss is decided in a step of its own, which runs only when the board is
    // clear.
    queue("setup_monstermodechangecharacter");
    return true;
}

// Only the hero chosen for the finale ends the run; a contestant who joined is one more
// member. Without a chosen hero any of the six characters counts as the leader.
bool isleader(const std::string& name) {
    // With Witch chosen, both "Witch" and "The Witch" match and "Robot" does not. With no hero
    // chosen, "The Robot" is cut to "Robot" and found among the six names.
    const std::string& hero = Monstermode::state().selectedplayer;
    if (!hero.empty()) return name == hero || name == "The " + hero;
    const std::string bare = name.starts_with("The ") ? name.substr(4) : name;
    for (const char* c : {"Inventor", "Jester", "Robot", "Thief", "Warrior", "Witch"})
        if (bare == c) return true;
    return false;
}

void clearstatuses(Fighter& p) {
    while (!p.status.empty()) {
        const std::size_t before = p.status.size();
        p.status.front()->removenow();
        // removenow may leave the status in the list; it is then erased by hand, because otherwise
        // the loop would meet the same status for ever.
        if (p.status.size() == before) p.status.erase(p.status.begin());
    }
}

// The beaten member leaves the party; the next one is picked in a new turn of the player.
bool changecharacter(Fighter& p) {
    // Taken out before the checks, so the empty-list test below counts only those who are left.
    Monstermode::removecard(p.name);
    // Tested ahead of the party size: the leader's defeat ends the run even when other members
    // remain.
    if (isleader(p.name)) {
        lose("{partyleady}'s rebellion was defeated...", p, "partyleady");
        return true;
    }
    if (Monstermode::state().cardlist.empty()) {
        lose("Party was wiped out...", p);
        return true;
    }
    p.hp = 1;
    clearstatuses(p);
    CS::state().playerlowhealthwarning = false;
    // The selection mode and the forgotten previous monster are set before the turn steps are
    // queued, so the player's new turn starts with them in place.
    Monstermode::state().mode = "selection";
    Monstermode::state().previousmonster.clear();
    message("{playername} was knocked out!", p);
    queue("wait", "keypress");
    queue("message", "");
    // The monster's turn is closed first, then the player's start of turn follows.
    queue("monsterturn", "endturn");
    queue("playerturn", "startturn");
    return true;
}

bool startflee(Fighter& p) {
    // An attempt does not leave the fight: the player's turn ends and the monster gets its turn,
    // with this flag left in the fight state to mark the attempt.
    CS::state().attempttoflee = true;
    CS::state().endcombatfreeze = 0;
    tidyups(false);
    queue("wait", "cleanupfinished");
    queue("playerturn", "endturn");
    message("{playername} attempts to flee!", p);
    queue("wait", "keypress");
    queue("message", "");
    queue("monsterturn", "startturn");
    return true;
}

// Anyone fleeing at once: pauses, tidy-ups, the message and the way back.
bool fleeanytime(Fighter& who, double gap, const std::string& back) {
    // who is the one fleeing, player or monster, and supplies the name in the message. back is the
    // queued step that leaves the fight and also tells the two cases apart for the sound.
    CS::state().endcombatfreeze = 0;
    pause(gap);
    tidyups(true);
    queue("wait", "cleanupfinished");
    pause(gap);
    if (back == "returntodungeon_enemyflee") Game::sfx("flee");
    message("{playername} fled...", who);
    queue("wait", "keypress");
    queue(back);
    return true;
}

// What the fade back to the dungeon does once dark: a fleeing player steps back off the
// node, a fled enemy leaves its node empty.
void backtodungeon(Fighter& p, Fighter& m, bool playerfled) {
    if (p.layout == EquipmentLayout::SPELLBOOK) Spellbook::cleanup();
    // Cleared before startturn, so that call meets no statuses left over from the fight.
    p.status.clear();
    CS::stoplowhealthwarning();
    p.startturn();
    // Temporary cards go before the reset, so only the cards the player keeps are reset for the
    // next fight.
    p.scraptemporaryequipment();
    if (p.layout == EquipmentLayout::DECK)
        Deck::resetaftercombat();
    else
        for (const auto& c : p.equipment) c->resetaftercombat();
    p.showhploss = 0;
    // Cleaned up while still the current monster. The reference stays valid after set_monster
    // because the fade's callback holds a shared pointer to it.
    m.cleanup();
    Game::set_monster(nullptr);
    auto& dungeon = elements::DungeonRun::state();
    // Without a recorded position from before the fight the player stays on the node.
    if (playerfled && dungeon.playerposition_beforecombat)
        dungeon.playerposition = dungeon.playerposition_beforecombat;
    CS::state().combatmode = false;
    if (playerfled)
        Game::sfx("fleebacktodungeon");
    else if (Game::state().activenode)
        Game::removeandclearfog();
    Game::endcombatmusic();
    CS::changescene("dungeon");
}

void deleterunsave() {
    if (Game::state().continuesave) Savedata::deletesave("continuesave");
}

// The loss counts against the episode, the run save goes; the title or the end-of-game
// report follows.
void afterloss() {
    // When onscenelist is false, the title follows directly and neither progress nor the run save
    // is touched.
    if (!CS::onscenelist()) return CS::changescene("title");
    if (const auto& e = RunEpisode::state().activeepisode) {
        // The count is raised and saved before the run save is deleted, so the loss is on record
        // by the time the run is gone.
        e->progress->set("loss", dyn::Value(e->progress->get("loss").toInt() + 1));
        Savedata::reallysaveprogressrightnow();
    }
    deleterunsave();
    ProgressTracking::failedepisodechecks();
    CS::state().combatmode = false;
    // The report is read only after the failed-episode checks have run. An empty one leads to the
    // title; otherwise the dungeon's losegame hook takes over, if there is one.
    if (ProgressTracking::state().endgamereport.empty()) return CS::changescene("title");
    if (const auto& lose = DungeonHooks::current().losegame) lose();
}

bool leave(const std::string& cmd, const FighterPtr& p, const FighterPtr& m) {
    if (cmd == "returntodungeon") {
        if (const auto& win = DungeonHooks::current().winfight) win();
    } else if (cmd == "returntodungeon_flee" || cmd == "returntodungeon_enemyflee") {
        const bool fled = cmd == "returntodungeon_flee";
        // The shared pointers are captured by value, so both fighters live until the fade calls
        // back, even if the fight has let go of them by then.
        StageEffects::fadethen([p, m, fled] { backtodungeon(*p, *m, fled); });
    } else if (cmd == "returntotitle_afterloss") {
        StageEffects::fadethen(afterloss);
    } else if (cmd == "removemonstersprite") {
        slidey(*m, -1176);
    } else if (cmd == "removeplayersprite") {
        // The target lies 20 past the stage height: on a stage 1080 high the player slides to
        // 1100.
        slidey(*p, StageSize::current().height + 20);
    }
    return true;
}

} // namespace

// Picks the handler by name. The handlers queue their waiting instead of doing it here, so a step
// that is handled always finishes in one run.
bool CombatCommand::endoffight(const std::string& cmd) {
    FighterPtr p = CS::player();
    FighterPtr m = CS::monster();
    // Without both fighters nothing is handled, not even deletesave, and execute passes the
    // command on to presentation.
    if (!p || !m) return false;
    if (cmd == "playerwin") return playerwin(*p, *m);
    if (cmd == "monsterwin") return monsterwin(*p);
    if (cmd == "monsterwin_monstermode") return partymemberlost();
    if (cmd == "startflee") return startflee(*p);
    if (cmd == "playerflee") {
        // A fled fight ends too: the Jester's fixed dice must not reach the next monster.
        Innate::check(m, "endcombat");
        // Counted here for a flight that succeeded; startflee only announces the attempt and
        // leaves the count alone.
        ++p->fightsfled;
        Game::sfx("flee");
        message("{playername} fled...", *p);
        queue("wait", "keypress");
        queue("returntodungeon_flee");
        return true;
    }
    if (cmd == "playerfleeanytime") return fleeanytime(*p, 0.5, "returntodungeon_flee");
    if (cmd == "enemyfleeanytime")
        return fleeanytime(*m, CS::scaled(0.5), "returntodungeon_enemyflee");
    if (cmd == "deletesave") {
        if (!CS::onscenelist()) return true;
        // The character is marked as played before the run save goes.
        ProgressTracking::markcharacterasplayed();
        deleterunsave();
        return true;
    }
    if (cmd == "setup_monstermodechangecharacter") return changecharacter(*p);
    // These names are listed so that leave, which answers true whatever it is given, sees only its
    // own commands. A name missing here would fall through to presentation.
    for (const char* c : {"returntodungeon", "returntodungeon_flee", "returntodungeon_enemyflee",
                          "returntotitle_afterloss", "removemonstersprite", "removeplayersprite"})
        if (cmd == c) return leave(cmd, p, m);
    return false;
}

} // namespace elements
