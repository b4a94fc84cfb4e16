/*
 * Plays the fight's staged moments: the slide-in, the first and last words, messages, sounds and
 * the finale's mood changes. CombatCommand::presentation picks the step by command name, and a
 * step that returns false is unfinished and has to run again, which is how speech holds back the
 * commands queued behind it. speaksfirstwords only asks whether words are due, while
 * preparefirstwords chooses them and moves the innate text away. The monsterspeakfirstwords step
 * has to follow, since it clears the monster's flag and brings the innate text back.
 */
#include <algorithm>
#include <memory>

#include "audio/AudioControl.h"
#include "elements/motion/FieldSlide.h"
#include "elements/motion/StageEffects.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/statuses/InnateAnnouncement.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "game/data/Rules.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "elements/turns/FighterGraphicHooks.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CS = Fight;

// The player met this monster's words once more; the profile keeps the count.
void metagain(Fighter& m) {
    // A monster without a template has no count to raise, so nothing is saved either.
    if (!m.fightertemplate) return;
    ++m.fightertemplate->lastwordprogress;
    Savedata::saveenemylastwordsprogress();
}

bool speaksfirst(const Fighter& m) {
    // The party rule goes by the monster's name and never reads canspeakfirstwords; outside that
    // mode the flag alone decides.
    if (Rules::state().monstermode)
        return Monstermode::hasfirstwords(m.name) && !Monstermode::hasspoken(m.name);
    return m.canspeakfirstwords;
}

// An animated monster plays its animation's last seconds while it slides in and greets as
// the animation starts over, when the slide ends; any other greets at once.
void greet(Fighter& m, double slide) {
    const auto& replay = FighterGraphicHooks::current().playlastseconds;
    // The order of the tests matters: the hook may be empty and must be checked before it is
    // called. A hook that returns false counts as no replay, so the voice then plays at once.
    if (!m.graphicanimated || !replay || !replay(m, slide)) {
        audio::AudioControl::playvoice(m.voice, "personality");
        return;
    }
    // The callback runs after the slide, so it holds its own copy of the voice name and does not
    // depend on the fighter still being there.
    const std::string voice = m.voice;
    Game::delaycall([voice] { audio::AudioControl::playvoice(voice, "personality"); }, slide);
}

void positionfighters(Fighter& p, Fighter& m) {
    // Both start off the stage and slide in over the same time. With a stage width of 1920 the
    // player goes from -750 to -70 and the monster from 1920 to 577.
    p.x = -750;
    p.y = StageSize::current().height - 649;
    m.x = StageSize::current().width;
    m.y = 5;
    // A monster about to speak keeps its stats out of view at -500; the showmonsterstats command
    // slides them back to 0 after the words.
    if (speaksfirst(m)) m.combatstatoffset = -500;
    greet(m, CS::scaled(1));
    FieldSlide::to(p, "x", &Fighter::x, -70, CS::scaled(1));
    FieldSlide::to(m, "x", &Fighter::x, StageSize::current().width - 1343, CS::scaled(1));
}

bool firstwords(Fighter& m) {
    // Nothing below may happen before the speech is over, as each effect is meant to happen once:
    // the event, the cleared flag and the count for a boss.
    if (!m.firstwordscomplete()) return false;
    TutorialSwitches::reportevent("finishedfirstwords");
    m.canspeakfirstwords = false;
    m.cleanuplastwords();
    if (m.fightertemplate && m.fightertemplate->boss) metagain(m);
    auto& finale = ZizaRavaEnemy::state();
    if (finale.active) {
        static const char* phases[] = {"entercombat_zizarava_phase2", "entercombat_zizarava_phase3",
                                       "entercombat_zizarava_phase4",
                                       "entercombat_zizarava_phase5"};
        // Moves the finale on by one phase. The loop stops at the third name because it reads the
        // one after it, so the last phase stays as it is.
        for (int i = 0; i < 3; ++i)
            if (finale.combatphase == phases[i]) {
                finale.combatphase = phases[i + 1];
                Game::sfx(finale.combatphase);
                // Without this break a phase just advanced would match again on the next pass, and
                // phase2 would run straight through to phase5.
                break;
            }
    }
    if (!m.innate.empty()) {
        Game::sfx("showinnate");
        FieldSlide::to(m, "innateypos", &Fighter::innateypos, 2, CS::scaled(0.5),
                       lumenkitaddons::Easing::backOut);
    }
    return true;
}

// Her happy face turns the speech she gave into the last words she will say.
void changezizarava(Fighter& m, const std::string& mood) {
    Game::changezizarava(mood);
    // Any other mood only changes her face; the last words stay as they were.
    if (mood != "happy") return;
    const std::string text = ZizaRavaEnemy::firstword(8);
    if (m.fightertemplate) {
        m.fightertemplate->lastwords1 = text;
        m.fightertemplate->alwayssaylastwords = true;
    }
    // The choice of last words is set directly here, and monsterspeaklastwords later passes
    // selectedlastwords to lastwordscomplete. The cleanup and the zeroed state make the new text
    // start from its beginning.
    Game::state().selectedlastwords_text = text;
    Game::state().selectedlastwords = "lastwords_finale";
    m.cleanuplastwords();
    m.lastwordstate = 0;
}

// Contents "a:b" as a name and what follows the first colon; "a" alone with the fallback.
std::pair<std::string, std::string> split(const std::string& contents, const char* fallback) {
    // Only the first colon divides: "a:b:c" gives "a" and "b:c", and "a:" gives "a" with an empty
    // second part, not the fallback.
    const auto colon = contents.find(':');
    if (colon == std::string::npos) return {contents, fallback};
    return {contents.substr(0, colon), contents.substr(colon + 1)};
}

} // namespace

bool CombatCommand::speaksfirstwords(const Fighter& m) {
    // Ziza Rava goes by her own flag even in party mode, where the others go by the list of names
    // that have spoken.
    const bool party = Rules::state().monstermode && m.name != "Ziza Rava";
    return party ? speaksfirst(m) : m.canspeakfirstwords;
}

bool CombatCommand::preparefirstwords(const std::shared_ptr<Fighter>& m) {
    const bool party = Rules::state().monstermode && m->name != "Ziza Rava";
    if (!speaksfirstwords(*m)) return false;
    if (party) {
        // In party mode this entry stands in for clearing canspeakfirstwords, so it has to be made
        // once the words are due.
        Monstermode::state().firstwordspokenlist.push_back(m->name);
        m->firstwords = Game::getfinalewords(m->name, 1);
    } else {
        Game::choosefirstwords(m);
    }
    if (!m->innate.empty()) {
        Game::sfx("hideinnate");
        FieldSlide::to(*m, "innateypos", &Fighter::innateypos, -125, CS::scaled(0.5),
                       lumenkitaddons::Easing::backOut);
    }
    return true;
}

bool CombatCommand::presentation(const std::string& cmd, const std::string& contents) {
    if (cmd == "message" || cmd == "msg") {
        CS::state().message = contents;
        return true;
    }
    if (cmd == "trace") {
        lumenkit::Debug::log(contents);
        return true;
    }
    if (cmd == "playsound") {
        const auto [event, parameter] = split(contents, "");
        Game::sfx(event, parameter);
        return true;
    }
    if (cmd == "playvoice") {
        const auto [voice, line] = split(contents, "personality");
        audio::AudioControl::playvoice(voice, line);
        return true;
    }
    if (cmd == "announceinnate") {
        InnateAnnouncement::announce();
        return true;
    }
    if (cmd == "zizarava_flash") {
        StageEffects::flash();
        StageEffects::shake();
        Game::sfx("_damage", "medium");
        return true;
    }
    // The steps above need no fighters. Those below do, and without both of them they count as
    // done so that the queue can move on.
    auto p = CS::player();
    auto m = CS::monster();
    if (!p || !m) return true;
    if (cmd == "positionfighters") positionfighters(*p, *m);
    if (cmd == "monsterspeakfirstwords") return firstwords(*m);
    if (cmd == "monsterspeaklastwords") {
        // False until the words are finished, so the event and the count come once for each
        // speech.
        if (!m->lastwordscomplete(Game::state().selectedlastwords)) return false;
        TutorialSwitches::reportevent("finishedlastwords");
        metagain(*m);
    }
    if (cmd == "showmonsterstats")
        FieldSlide::to(*m, "combatstatoffset", &Fighter::combatstatoffset, 0, CS::scaled(1));
    if (cmd == "removemonsterstats")
        FieldSlide::to(*m, "combatstatoffset", &Fighter::combatstatoffset, -500, CS::scaled(1));
    if (cmd == "changezizarava") changezizarava(*m, contents);
    return true;
}

} // namespace elements
