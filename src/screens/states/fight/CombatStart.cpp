/*
 * Sets a fight up, builds and takes down its screen, and leaves it for the next one. startcombat
 * clears the shared state, readies both fighters in a fixed order, runs the before-combat scripts
 * and ends by queueing commands, so the opening plays out later through the queue. screeninit and
 * decompose are a pair over the display objects, and rebuildscreen runs one after the other
 * without touching the turn or the fighters. onscenelist tells a fight that is the current scene
 * from one run without it.
 */
#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/RemixBar.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/statuses/JinxApply.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/fight/FightScripts.h"
#include "states/fight/LevelUpScreen.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"

namespace states {

namespace {

constexpr std::int32_t HPCAP = 999;

// The rule's share of the enemy's health; a tiny share still leaves it one point to lose.
std::int32_t adjustedmaxhp(std::int32_t maxhp) {
    // With a factor of 0.5, 25 health becomes 12 and 1 becomes 0, which the clamp lifts back to 1;
    // a result above 999 is cut to 999.
    const double scaled = std::floor(double(maxhp) * Rules::state().enemyhpadjust);
    return static_cast<std::int32_t>(std::clamp(scaled, 1.0, double(HPCAP)));
}

void beforecombatscripts(const Combat::FighterPtr& p, const Combat::FighterPtr& m) {
    FightScripts::runstage(
        p, m,
        {&elements::Fighter::scriptbeforecombat, &elements::Equipment::scriptbeforecombat,
         Rules::state().extrascript_startcombat, "beforecombat_player", "beforecombat_enemy",
         "beforecombat_playerequipment", "beforecombat_enemyequipment"});
}

// Scaling comes before SpecialEnemies::startcombat, so that step sees the adjusted maximum. The
// upgrade loop holds each card by reference and swaps it in place; a card whose upgrade yields no
// Equipment stays as it was.
void prepareenemy(elements::Fighter& m) {
    m.maxhp = adjustedmaxhp(m.maxhp);
    if (Rules::state().enemiescanthrowdice) m.ai += "|canthrowdice";
    m.hp = std::min(m.hp, HPCAP);
    elements::SpecialEnemies::startcombat(m);
    if (Rules::state().upgradeenemyequipment)
        for (auto& c : m.equipment)
            if (!c->upgradetype.empty())
                if (auto up = std::dynamic_pointer_cast<elements::Equipment>(Game::upgrade(c)))
                    c = up;
    // Full health is set last, from whatever the maximum is after the steps above.
    m.hp = m.maxhp;
}

// The deck starts the fight shuffled in its discard pile; the spellbook's slots are empty.
void startmechanics(elements::Fighter& p) {
    // Any other layout has nothing to prepare here. A snap style other than "cards" is left alone.
    if (p.layout == elements::EquipmentLayout::DECK) {
        std::string& style = elements::DeckPublic::state().snapstyle;
        if (style == "cards") style = "discard";
        elements::Deck::newcombat();
    } else if (p.layout == elements::EquipmentLayout::SPELLBOOK) {
        elements::Spellbook::cleanup();
    }
}

// Their pictures, when there is a screen to show them on.
void dressfighters(elements::Fighter& p, elements::Fighter& m) {
    if (!lumenkit::Gfx::state().starlingassets) return;
    Art::changemonster(m);
    if (!p.graphic) Art::changeplayer(p);
}

// The finale party fights with the cards of its member: the leader's own cards go.
void startparty(elements::Fighter& p) {
    // Outside the party mode the player's own cards stay. In it they are disposed before the list
    // is cleared, and the member's setup starts from an empty list.
    if (!Rules::state().monstermode) return;
    for (const auto& c : p.equipment) c->dispose();
    p.equipment.clear();
    elements::Monstermode::startcombat(p);
}

void prepareplayer(elements::Fighter& p) {
    p.finderskeepers = 0;
    p.status.clear();
    // Cards lent for a single turn can be left over from the previous fight and must not enter
    // this one.
    std::erase_if(p.equipment, [](const auto& c) { return c->temporary_thisturnonly; });
}

} // namespace

void Combat::startcombat(const FighterPtr& enemy) {
    State& s = state();
    // Another screen's prepared background outlives the reset.
    const bool preloaded = s.assetspreloaded;
    // Both resets would drop the background and the flag that vouches for it, so the two are
    // carried across together; screeninit later reads the flag to decide whether to load a
    // background.
    const auto background = screen().background;
    s.reset();
    screen().reset();
    s.assetspreloaded = preloaded;
    screen().background = background;
    const FighterPtr p = player();
    if (!p || !enemy) return;
    if (Game::get_monster() != enemy) Game::set_monster(enemy);
    Game::startcombatmusic(enemy);
    Game::ui().hideskills = false;
    s.canflee = true;
    elements::JinxApply::reset();
    // The party's cards have to be in place before prepareplayer, freshcards and the Pickpocket
    // check below, which all work on the player's current equipment.
    startparty(*p);
    // The gauge's first frame registers the player's limit-break tooltip anew.
    displayobjects::TooltipManager::removetooltip(elements::Fighter::LIMITTOOLTIP);
    Game::state().rules_stackplayerdice_index = Game::state().rules_stackenemydice_index = 0;
    prepareenemy(*enemy);
    dressfighters(*p, *enemy);
    // The delay grows with each fight already fled: 1 at first, 3 after two.
    s.fleedelay = p->fightsfled + 1;
    Game::ui().selected_dice = nullptr;
    prepareplayer(*p);
    p->bonusdice = p->extradice = enemy->bonusdice = enemy->extradice = 0;
    freshcards(*p);
    freshcards(*enemy);
    // Read after the enemy's upgrades and the party's card swap, so it reflects the cards that are
    // really fought with.
    s.showgold = p->hasequipment("Pickpocket") || enemy->hasequipment("Pickpocket");
    beforecombatscripts(p, enemy);
    startmechanics(*p);
    p->resetturnhistory();
    enemy->resetturnhistory();
    addcommand("positionfighters", "", scaled(1));
    s.combatmode = true;
    // An enemy with an innate has it announced first. This path returns without starting the
    // player's turn, so neither startturn nor the playerturn command happens here.
    if (!enemy->innate.empty()) {
        addcommand("announceinnate");
        return;
    }
    startturn(*p);
    addcommand("playerturn", "rolldice");
}

namespace {

// The screen a fight leaves for: the three it names, else any screen by its dotted name.
const dyn::Class* screenclass(const std::string& screen) {
    if (screen == "levelup") return &LevelUpScreen::reflection();
    if (screen == "dungeon") return &Dungeon::reflection();
    if (screen == "title") return &Title::reflection();
    return SceneSwitch::find(screen);
}

} // namespace

// The display objects go before the scene changes, and they go even when there is no scene to
// change.
void Combat::leavefight(const std::string& screen) {
    decompose();
    // A fight without the scene list, the simulator's, only records where it went.
    if (!onscenelist()) return;
    if (const dyn::Class* next = screenclass(screen)) SceneSwitch::to(*next);
}

// Works by identity: reflection returns the same class object on each call.
bool Combat::onscenelist() { return lumenkit::Scene::getcurrentsceneclass() == &reflection(); }

void Combat::reset() {
    screeninit();
    state().forcescenechange = false;
    state().onscreen = true;
}

// The preloaded flag is good for one screen start: it spares the background made ahead of time,
// then is cleared so that the next start loads one for its own area.
void Combat::screeninit() {
    State& s = state();
    if (!s.assetspreloaded) screen().background = Art::getanimatedcombatbackground(area());
    s.assetspreloaded = false;
    s.forcescenechange = false;
    // Each screen start parks the flee prompt.
    s.flee_x = std::make_shared<double>(FLEE_HIDDENX);
    s.flee_showprompt = false;
    Art::initdisplayobjects();
    auto& remixbar = screen().remixbar;
    if (remixbar) remixbar->dispose();
    remixbar = Rules::state().remix ? std::make_shared<displayobjects::RemixBar>() : nullptr;
}

// Most pointers are nulled after disposal, so a second call finds nothing to dispose twice. The
// background is only taken off the stage and its pointer kept.
void Combat::decompose() {
    ScreenState& s = screen();
    if (s.background) s.background->remove();
    for (auto* sprite : {&s.flee_backing, &s.innatebackground, &s.heroframe})
        if (*sprite) {
            (*sprite)->dispose();
            *sprite = nullptr;
        }
    if (s.limitbreakanimation) s.limitbreakanimation->dispose();
    s.limitbreakanimation = nullptr;
    if (s.innatetextfield) s.innatetextfield->dispose();
    s.innatetextfield = nullptr;
    if (s.remixbar) s.remixbar->dispose();
    s.remixbar = nullptr;
    Art::clearupdisplayobjects();
    displayobjects::TooltipManager::dispose();
}

void Combat::rebuildscreen() {
    decompose();
    screeninit();
}

} // namespace states
