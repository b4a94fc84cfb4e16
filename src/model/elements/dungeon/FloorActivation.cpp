// Stepping onto a node starts what it holds: a fight, a pick-up, a screen, healing or the
// stairs. Every activation ends by handing the map its input back.
#include "audio/AudioControl.h"
#include "dyn/Dict.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/NodeTransitions.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/motion/StageEffects.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "lumenkitaddons/Easing.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;
using Done = std::function<void()>;

void play(const char* event) { audio::AudioControl::play(event); }

std::shared_ptr<Fighter> player() { return Game::player(); }

bool deckplayer() {
    auto p = player();
    return p && p->layout == EquipmentLayout::DECK;
}
bool bearplayer() {
    auto p = player();
    return p && p->name == "Bear";
}
bool partymode() { return Rules::state().monstermode; }

using Opens = NodeAction::Opens;

void openonscreen(const NodeAction& action) {
    if (const auto& opennode = DungeonHooks::current().opennode) opennode(action);
}

// The shop screen takes the node's shelf; the node stays for another visit, but for the
// party's finale shop, which empties it.
void openshop(const std::shared_ptr<Shop>& shop) {
    const Opens opens = partymode()    ? Opens::FINALESHOP
                        : bearplayer() ? Opens::BEARSHOP
                                       : Opens::SHOP;
    openonscreen({.opens = opens, .shop = shop});
}

// A viewer's service of a node (the deck's at an anvil, the party's apple): the node is
// used up only once the service was used.
void openviewer(const std::shared_ptr<GraphNode>& node, Opens viewer, const std::string& mode) {
    Game::state().activenode = node;
    openonscreen({.opens = viewer, .what = mode});
}

// The trading post takes the node's offer; a bear is only talked to.
void opentrade(const std::shared_ptr<Trade>& trade) {
    const Opens opens = partymode()    ? Opens::FINALETRADE
                        : bearplayer() ? Opens::BEARTRADE
                                       : Opens::TRADE;
    openonscreen({.opens = opens, .trade = trade});
}

// The anvil or the copy shop, on the node's record; the node stays until it is used. In the
// finale the smith hands over a die instead.
void openservice(Opens service, const std::shared_ptr<Smith>& smith) {
    openonscreen({.opens = service, .smith = smith});
}

// The fight screen against the node's enemy: a win empties the node on the way to the
// level-up screen, a flight or a loss leaves it.
void enterfight(const std::shared_ptr<Fighter>& enemy, const std::shared_ptr<GraphNode>& node) {
    if (!enemy) return;
    Game::state().activenode = node;
    Fight::openfight(enemy);
}

double offsetx() {
    const auto& o = Game::ui().playeroffset;
    return o ? o->get("x").toFloat() : 0.0;
}

// Once the screen is covered: the walk is finished, the screen opens and is uncovered.
Done covered(const Done& finish, std::function<void()> open) {
    return [finish, open = std::move(open)] {
        finish();
        open();
        NodeTransitions::fadein();
    };
}

// What a screen does with the node when it opens; nothing once the floor is gone.
std::function<void()> onfloor(std::weak_ptr<Floor> floor, std::function<void(Floor&)> open) {
    return [floor = std::move(floor), open = std::move(open)] {
        if (auto f = floor.lock()) open(*f);
    };
}

} // namespace

void Floor::activatenode(const NodePtr& node, std::function<void()> oncomplete) {
    if (!node) return;
    node->visited = true;
    auto finish = [oncomplete = std::move(oncomplete)] {
        if (oncomplete) oncomplete();
        elements::DungeonRun::state().disableinput = false;
        elements::DungeonRun::state().disablebutton = false;
    };
    // Refused during a transition, or of a kind that does nothing: the walk still ends and
    // the map takes clicks again; the content stays for a later visit.
    if (NodeTransitions::fading()) return finish();
    switch (node->type) {
    case Kind::ZIZARAVA: return zizaravaentrance(node, finish);
    case Kind::TEAMMATE:
    case Kind::ENEMY: return fightentrance(node, finish);
    case Kind::ITEM:
    case Kind::BOOSTERPACK: return openchest(node, finish);
    case Kind::UPGRADE:
    case Kind::COPYSHOP: return openanvil(node, finish);
    case Kind::TRADE:
    case Kind::SHOP: return openstall(node, finish);
    case Kind::HEALTH: return partymode() ? openstall(node, finish) : heal(*node, finish);
    case Kind::STAIRS: return takestairs(*node, finish);
    default: return finish();
    }
}

void Floor::fightentrance(const NodePtr& node, const std::function<void()>& finish) {
    preloadfighter(*node);
    play("entercombat_sfx");
    const double px = offsetx(), xoff = node->xoff;
    const auto t = node->enemytemplate;
    const bool super = node->enemyissuper;
    auto cover = [node, finish, t, super, px, xoff] {
        finish();
        enterfight(t ? Fighter::make(t->name, super, t) : nullptr, node);
        NodeTransitions::combatfadein();
        Game::ui().playeroffset->set("x", dyn::Value(px));
        node->xoff = xoff;
        node->separated = false;
    };
    separateanimation(*node, 180, 0.45, &lumenkitaddons::Easing::backOut,
                      [super, cover] { NodeTransitions::combatfadeout(super, cover); });
}

void Floor::zizaravaentrance(const NodePtr& node, const std::function<void()>& finish) {
    if (!node->enemytemplate) node->enemytemplate = ZizaRavaEnemy::gettemplate();
    ZizaRavaEnemy::state().active = true;
    play("entercombat_zizarava_sfx_initial");
    NodeTransitions::backdropentrance();
    StageEffects::flash();
    StageEffects::shake();
    const double wait = 1.5 / BuildConfig::state().speed;
    Game::delaycall(
        [node, finish, wait] {
            Game::delaycall(
                [node, finish] {
                    play("entercombat_zizarava_sfx_fight");
                    NodeTransitions::combatfadeout(false, [node, finish] {
                        finish();
                        const auto t = node->enemytemplate;
                        Game::set_monster(t ? Fighter::make("Ziza Rava", false, t) : nullptr);
                        enterfight(Game::monster(), node);
                        NodeTransitions::combatfadein();
                        Game::set_combatcamera(ZizaRavaEnemy::state().camera_bottom);
                    });
                },
                wait);
        },
        wait);
}

void Floor::openchest(const NodePtr& node, const std::function<void()>& finish) {
    play("enterchest");
    const bool pack = node->type == Kind::BOOSTERPACK;
    // The pick-up screen clears the node once the find is taken.
    auto open = onfloor(weakself(), [node, pack](Floor&) {
        const Opens opens = pack                          ? Opens::BOOSTERPACK
                            : Rules::state().doublechests ? Opens::DOUBLECHEST
                                                          : Opens::CHEST;
        openonscreen({.opens = opens, .what = node->item});
    });
    if (pack)
        NodeTransitions::circlefadeout(node->x + camerax, node->y + cameray, covered(finish, open));
    else
        NodeTransitions::fadeout(covered(finish, open));
}

void Floor::openanvil(const NodePtr& node, const std::function<void()>& finish) {
    const bool upgrade = node->type == Kind::UPGRADE;
    if (upgrade)
        play("enteranvil");
    else if (!deckplayer())
        play("entershop");
    NodeTransitions::fadeout(
        covered(finish, onfloor(weakself(), [node, upgrade](Floor& f) {
                    const auto smith = f.getsmith(node.get());
                    if (upgrade && partymode())
                        openservice(Opens::FINALEANVIL, smith);
                    else if (deckplayer())
                        openviewer(node, Opens::DECKVIEWER, upgrade ? "upgrade" : "copyshop");
                    else
                        openservice(upgrade ? Opens::ANVIL : Opens::COPYSHOP, smith);
                })));
}

void Floor::openstall(const NodePtr& node, const std::function<void()>& finish) {
    const Kind kind = node->type;
    play(kind == Kind::TRADE ? "entertradingpost" : "entershop");
    auto open = onfloor(weakself(), [node, kind](Floor& f) {
        if (kind == Kind::TRADE) return opentrade(f.gettrade(node.get()));
        if (kind == Kind::HEALTH) return openviewer(node, Opens::PARTYVIEWER, "apple");
        openshop(f.getshop(node.get()));
    });
    separateanimation(*node, 180, 0.45, &lumenkitaddons::Easing::backOut,
                      [finish, open] { NodeTransitions::fadeout(covered(finish, open)); });
}

void Floor::heal(GraphNode& node, const std::function<void()>& finish) {
    auto p = player();
    const double x = node.x - node.xoff + 110 + camerax, y = node.y - node.yoff + 10 + cameray;
    if (p && p->hp < p->maxhp) {
        const std::int32_t amount = p->maxhp / 5;
        play("_heal");
        node.type = Kind::EMPTY;
        p->hp = std::min(p->hp + amount, p->maxhp);
        std::string healed = "+";
        NodeTransitions::floattext(x, y, healed += std::to_string(amount));
    } else {
        NodeTransitions::floattext(x, y, MyLocale::translate("Full health!"));
    }
    finish();
}

void Floor::takestairs(GraphNode& node, const std::function<void()>& finish) {
    play("nextfloor");
    const auto floors = static_cast<std::int32_t>(elements::DungeonRun::state().floor.size());
    const bool beyond = Game::state().currentfloor >= floors;
    const double x = beyond ? 0 : node.x + camerax, y = beyond ? 0 : node.y + cameray;
    NodeTransitions::circlefadeout(x, y, [finish, beyond] {
        finish();
        // The tutorial takes over the stairs while it waits
        // for them.
        if (!beyond && TutorialSwitches::state().wait_ondescend)
            TutorialSwitches::reportevent("ondescend");
        else
            openonscreen({.opens = Opens::STAIRS});
    });
}

} // namespace elements
