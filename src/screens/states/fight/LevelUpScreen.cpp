/*
 * Closes a won fight and then runs the screen that follows it, one frame at a time. endfight
 * tidies the player, runs the after-combat scripts, works out the experience to give and switches
 * scene; update then picks the frame's work from the string in State::state. While that is
 * "gainxp", countpoint moves points from giveexp into LevelProgress and calls ding when a bar
 * fills, which raises the level and collects its rewards. findnextstate leads on to those rewards
 * or, through a fade, to leave. The order in endfight matters, because init resets much of the
 * shared State.
 */
#include "states/fight/LevelUpScreen.h"

#include <algorithm>

#include "displayobjects/widgets/Button.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/WinCombatAnimation.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/FightEnding.h"
#include "states/fight/FightScripts.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/dungeon/TerribleCurse.h"

namespace states {

namespace {

constexpr std::int32_t HPCAP = 999;

void aftercombatscripts(const Combat::FighterPtr& p, const Combat::FighterPtr& m) {
    FightScripts::runstage(
        p, m,
        {&elements::Fighter::scriptaftercombat, &elements::Equipment::scriptaftercombat,
         Rules::state().extrascript_aftercombat, "player_aftercombat", "enemy_aftercombat",
         "aftercombat_playerequipment", "aftercombat_enemyequipment", true});
}

// Runs before the after-combat scripts, so they meet a player without the fight's statuses. The
// statuses are also cleared before startturn, which therefore starts from an empty list.
void tidyplayer(elements::Fighter& p) {
    if (p.layout == elements::EquipmentLayout::SPELLBOOK) elements::Spellbook::cleanup();
    p.showhploss = 0;
    p.status.clear();
    Combat::state().playerlowhealthwarning = false;
    p.startturn();
    p.scraptemporaryequipment();
    if (p.layout == elements::EquipmentLayout::DECK)
        elements::Deck::resetaftercombat();
    else
        for (const auto& c : p.equipment) c->resetaftercombat();
}

// Blind inspiration offers two cards to scrap, the second face down; else three.
void inspire() {
    auto& curse = TerribleCurse::state();
    const bool blind = Rules::state().inventor_blindinspiration;
    curse.openchoices = blind ? 2 : 3;
    curse.blindchoices = blind ? 1 : 0;
}

} // namespace

void LevelUpScreen::endfight() {
    const Combat::FighterPtr p = Combat::player();
    const Combat::FighterPtr m = Combat::monster();
    // With either fighter gone nothing happens: no scripts, no experience and no change of scene.
    if (!p || !m) return;
    tidyplayer(*p);
    Combat::state().scriptstate = "endfight";
    aftercombatscripts(p, m);
    // tidyplayer scrapped temporary equipment before the scripts ran; this second pass catches any
    // that a script has handed out since.
    p->scraptemporaryequipment();
    Game::removetemporarygadgets();
    if (Game::state().activenode) Game::removeandclearfog();
    ++p->fightswon;
    State& s = state();
    // A level 3 monster with a super form gives 4 points. giveexp is counted down to zero on the
    // screen, so lastbattleexpreward keeps the total for the banner to show.
    s.giveexp = m->level + (m->hassuper ? 1 : 0);
    s.lastbattleexpreward = s.giveexp;
    // An ending leaves here with the win and the experience already recorded, but without the
    // switch to this screen.
    if (FightEnding::episodeending(*m) || FightEnding::partywin(*p, *m)) return;
    const bool steal = p->finderskeepers > 0;
    // The steal screen opens after the banner has gone, so the monster has to outlast this method:
    // its equipment is reset, and the cleanup in the other branch is skipped.
    if (steal) {
        for (const auto& c : m->equipment) c->resetaftercombat();
    } else {
        m->cleanup();
        Game::set_monster(nullptr);
        Combat::state().combatmode = false;
        Game::state().activenode = nullptr;
    }
    Combat::changescene("levelup", "levelup");
    // The scene list enters the screen at once; what endfight sets comes after its reset.
    init();
    // Stealing takes precedence: an Inventor with finderskeepers above zero gets no scrap screen
    // after this fight. bannerhidden reads both flags.
    s.showfinderskeepers = steal;
    s.showinventorgadgets = !steal && p->name == "Inventor" && Rules::state().inventor_inspiration;
    if (s.showinventorgadgets) inspire();
    // Replaces the "gainxp" that reset leaves, so the banner comes first; bannershown puts
    // "gainxp" back. With no delay left, the first point counts on the first counting frame.
    s.state = "youwinanimation";
    s.statedelay = 0;
    Combat::state().scriptstate.clear();
}

void LevelUpScreen::reset() {
    screeninit();
    State& s = state();
    s.state = "gainxp";
    s.statedelay = 0.5;
    // The reward lists survive a reset, so clearing leveledup is what stops findnextstate from
    // offering an earlier level's rewards after a fight without a level-up.
    s.leveledup = s.celebratelevelup = s.afterlevelupscripthasrun = false;
    s.showfinderskeepers = s.showinventorgadgets = false;
    s.celebrateleveluptimer = 0;
    s.winanimationstate = "before";
    s.positions = std::make_shared<Positionoffsets>();
    s.scene.clear();
    // Left true, this would make update stop before drawing on the new visit.
    s.forcescenechange = false;
}

void LevelUpScreen::update() {
    State& s = state();
    Screen::startupdate();
    drawbackdrop();
    bool going = true;
    if (s.state == "chooseoptionalrewards" || s.state == "choosestartingequipment")
        going = chooseoffered();
    else if (s.state == "chooserequiredrewards")
        going = chooserequired();
    else if (s.state == "finderskeepers")
        FindersKeepers::update();
    else if (s.state == "gainxp")
        gainxp();
    else if (s.state == "inventorgadgets")
        TerribleCurse::update();
    else if (s.state == "youwinanimation")
        showbanner();
    // A "Take" or a change of scene during the logic half ends the frame here, before anything is
    // drawn from state that has just changed.
    if (!going || s.forcescenechange) return;
    Screen::endupdate();
    Screen::startrender();
    drawstate();
    sidescreen();
    // Tested again because sidescreen can itself change the scene while rendering.
    if (s.forcescenechange) return;
    Screen::endrender();
    fitwindow();
}

void LevelUpScreen::gainxp() {
    State& s = state();
    if (banneron()) s.winanimation->update();
    countpoint();
    if (s.giveexp == 0) okbutton();
}

void LevelUpScreen::countpoint() {
    State& s = state();
    const auto p = Combat::player();
    if (!p) return;
    // With the five default costs, level 6 is the top. Points left over there are dropped, which
    // lets gainxp show "Ok" at once.
    if (p->level > static_cast<std::int32_t>(s.levelupcost.size())) {
        s.giveexp = 0;
        return;
    }
    if (s.giveexp <= 0) return;
    s.statedelay -= Game::state().deltatime * BuildConfig::state().speed;
    if (s.statedelay > 0) return;
    // With giveexp 3 and nextlevelexp 2, the first point leaves 2 and 1, the second leaves 1 and 0
    // and calls ding, and the third goes into the new bar after the longer wait of 1.0.
    --s.giveexp;
    --elements::LevelProgress::state().nextlevelexp;
    s.statedelay = 0.15;
    if (elements::LevelProgress::state().nextlevelexp > 0) {
        if (!s.celebratelevelup) Game::sfx("gainxp");
        return;
    }
    Game::sfx("gainxp");
    Game::sfx("levelup");
    ding();
    Screen::shake();
    s.statedelay = 1.0;
    s.celebrateleveluptimer = 2.0 / BuildConfig::state().speed;
    s.celebratelevelup = true;
}

void LevelUpScreen::ding() {
    State& s = state();
    const auto p = Combat::player();
    if (!p) return;
    // Read before the level goes up: leaving level 1 takes levelupcost[1], 4 by default, as the
    // next bar. Leaving level 5 runs past the list and gives 0, for which experiencebar returns no
    // sections.
    const auto at = static_cast<std::size_t>(std::max(p->level, 0));
    elements::LevelProgress::state().nextlevelexp =
        at < s.levelupcost.size() ? s.levelupcost[at] : 0;
    // The bar shows lastlevelexp minus nextlevelexp as earned, so equal values start it empty.
    elements::LevelProgress::state().lastlevelexp = elements::LevelProgress::state().nextlevelexp;
    s.leveledup = true;
    ++p->level;
    // A rule that takes health away on level-up still leaves the player one point.
    p->maxhp = std::clamp(p->maxhp + Rules::state().hpchangeonlevelup, 1, HPCAP);
    p->hp = p->maxhp;
    s.eligiblerewards.clear();
    s.requiredrewards.clear();
    s.requiredrewardstaken.clear();
    for (const Reward& r : elements::LevelProgress::state().leveluprewards) {
        if (r->level != p->level) continue;
        if (r->musttake) {
            // Both lists grow together, so index i means the same reward in each; chooserequired
            // relies on that.
            s.requiredrewards.push_back(r);
            s.requiredrewardstaken.push_back(false);
        } else {
            s.eligiblerewards.push_back(r);
        }
    }
    std::stable_sort(s.eligiblerewards.begin(), s.eligiblerewards.end(),
                     [](const Reward& a, const Reward& b) { return a->level < b->level; });
}

void LevelUpScreen::findnextstate(const std::string& leaving) {
    // The side screen goes at once: the beaten monster with it, whatever follows.
    leaveside(leaving);
    State& s = state();
    // Required rewards come before the offers. Without a level-up, or with nothing at the new
    // level, the screen goes straight to its end.
    if (s.leveledup && !(s.requiredrewards.empty() && s.eligiblerewards.empty())) {
        s.state = s.requiredrewards.empty() ? "chooseoptionalrewards" : "chooserequiredrewards";
        return;
    }
    s.state = "finished";
    // The screen fades out before the floor comes back; it keeps drawing meanwhile.
    const bool leveledup = s.leveledup;
    // leveledup is captured by value, so the script's condition stays as it was when the fade
    // began, whatever happens to State meanwhile. The script runs before leave changes the scene.
    FadeControl::fadeout(FadeControl::completion([leveledup] {
        if (leveledup) runafterlevelupscript();
        leave();
        FadeControl::fadein();
    }));
}

void LevelUpScreen::leave() {
    Game::endcombatmusic();
    // On the scene list the floor screen follows; elsewhere the way back is only noted.
    if (lumenkit::Scene::getcurrentsceneclass() == &reflection())
        changescene(Dungeon::reflection());
    state().scene = "dungeon";
}

void LevelUpScreen::runafterlevelupscript() {
    State& s = state();
    if (s.afterlevelupscripthasrun) return;
    // The script gets no fighter, and nothing runs without an active episode.
    if (const auto& e = RunEpisode::state().activeepisode)
        FightScripts::run(e->scriptafterlevelup, "afterlevelup", nullptr);
}

const dyn::Class& LevelUpScreen::reflection() {
    // Built once, on the first call. leave compares the current scene's class with this one by
    // address, so every call has to return the same object.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<LevelUpScreen> b("states.LevelUpScreen");
        lifecycle(b)
            .staticMethod("endfight", [] { endfight(); })
            .staticMethod("restartgame", [] { elements::LevelProgress::restartgame(); })
            .staticMethod("ding", [] { ding(); })
            .staticMethod("showinitialoptions", [] { showinitialoptions(); });
        return b.build();
    }();
    return cls;
}

} // namespace states
