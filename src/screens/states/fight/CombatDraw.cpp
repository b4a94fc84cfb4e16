#include "states/fight/Combat.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/RemixBar.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/dice/Dice.h"
#include "elements/display/BoardGaps.h"
#include "elements/display/DiceTray.h"
#include "elements/display/EnemyLedge.h"
#include "elements/display/EnemyRoom.h"
#include "elements/display/InnateView.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterView.h"
#include "elements/display/HostPlate.h"
#include "elements/display/HeroPortrait.h"
#include "elements/fighter/BoardBand.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/statuses/Innate.h"
#include "elements/statuses/JinxApply.h"
#include "elements/turns/CombatCommand.h"
#include "elements/display/PlayerTurnControls.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Dungeon.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using lumenkit::Gfx;

constexpr double INNATEHEIGHT = 72;

// The board's free places under its cards, then the cards.
void drawcards(const elements::Fighter& f) {
    elements::BoardGaps::show(f, f.isplayer ? "player" : "monster");
    for (const auto& c : f.equipment) c->draw();
}

void hidegaps(const elements::Fighter* f) {
    if (f) elements::BoardGaps::remove(f->isplayer ? "player" : "monster");
}

// The player's side of the board: the deck's skill card, the stolen card, every card.
void drawplayercards(const elements::Fighter& p) {
    if (p.layout == elements::EquipmentLayout::DECK)
        if (const auto& skill = elements::Deck::state().skillcard) skill->draw();
    drawcards(p);
    if (p.hasstolencard && p.stolencard) p.stolencard->draw();
}

void drawdice(const elements::Fighter& f) {
    for (const auto& d : f.dicepool) d->draw();
}

// The hero's dice rest on their tray wherever its stats show, and while the finale's party
// picks its next member under the row of the turn's dice. A hero lowered off the stage (for
// the host's opening words) takes its stats along, and its tray: an empty one showed through
// the words' box.
void drawdicetray(const elements::Fighter& p) {
    const bool onstage = p.y < StageSize::current().height;
    if ((TutorialSwitches::state().show_playerstats && onstage) ||
        elements::Monstermode::selecting())
        elements::DiceTray::show(p);
    else
        elements::DiceTray::remove();
}

// The centre message blinks: bright for the first half of every 0.8 seconds.
void drawmessage() {
    const auto& s = Combat::state();
    double& shown = Combat::screen().messagetime;
    auto& field = Art::gettextfield("messagetext");
    if (!s.showmessage) {
        field.remove();
        return;
    }
    shown += Game::state().deltatime;
    const bool bright = std::fmod(shown, 0.8) <= 0.4;
    field.drawtranslate(StageSize::current().widthmid, StageSize::current().heightmid - 48,
                        s.message, bright ? 0xEEEEEE : 0xFFFFFF, 1.0, MyLocale::state().gamefont,
                        lumenkit::Text::CENTER);
}

// The enemy's innate traits on a dark strip across the screen's middle.
void drawinnate(elements::Fighter& m) {
    if (m.innate.empty()) return;
    auto& s = Combat::screen();
    if (!s.innatebackground) {
        s.innatebackground =
            std::make_shared<displayobjects::LumenkitSprite>(0.5, -1, "ui/panels/borderless_black");
        s.innatebackground->set_width(1776);
        s.innatebackground->set_height(INNATEHEIGHT);
    }
    if (!s.innatetextfield) s.innatetextfield = std::make_shared<displayobjects::Print>();
    elements::InnateView::show(m, *s.innatebackground, *s.innatetextfield);
}

// The hero in its portrait frame, under the cards of its board when they are shown; the
// finale party's selector sends the hero off with its frame.
void drawhero(elements::Fighter& p, bool cardsshown) {
    auto& own = Combat::screen();
    if (elements::Monstermode::selecting()) {
        elements::FighterView::show(p, 0, own.limitbreakposition, 0);
        return;
    }
    if (!own.heroframe) own.heroframe = elements::HeroPortrait::makeframe();
    elements::HeroPortrait::show(p, *own.heroframe, elements::HeroPortrait::spot(p, cardsshown),
                                 own.limitbreakposition);
}

// The right edge of the board's band, or of a wider board dealt in this fight, either
// fighter's, where its cards come to rest: a narrower board leaves the enemy where it is.
double boardright(const elements::Fighter* p, const elements::Fighter& m) {
    double right = elements::BoardBand::RIGHT;
    auto reach = [&right](const std::shared_ptr<elements::Equipment>& card) {
        if (card && card->finalpos && card->finalpos->x > 0)
            right = std::max(right, card->finalpos->x + card->width);
    };
    for (const auto* f : {p, &m}) {
        if (!f) continue;
        for (const auto& card : f->equipment) reach(card);
        if (f->hasstolencard) reach(f->stolencard);
    }
    if (p && p->layout == elements::EquipmentLayout::DECK) reach(elements::Deck::state().skillcard);
    return right;
}

} // namespace

elements::FloorStyle Combat::area() {
    const auto floor = Dungeon::currentfloor();
    return floor && floor->style ? *floor->style : elements::FloorStyle::DUNGEON;
}

void Combat::draw() {
    const State& s = state();
    ScreenState& own = screen();
    const auto p = player();
    const auto m = monster();
    const bool scenery = own.background && Screen::state().enabledisplay_backgrounds;
    // The backdrop's top band lies under the enemy, its stats and its innate strip.
    if (scenery) {
        own.background->drawBottom();
        own.background->drawTop();
    }
    if (m) {
        elements::EnemyRoom::fit(*m, boardright(p.get(), *m));
        elements::EnemyLedge::show(*m, m->combatstatoffset);
        elements::HostPlate::show(*m, m->combatstatoffset);
        elements::FighterView::show(*m, 0, 0, 0);
        elements::FighterHud::showcombatstats(*m, Gfx::RIGHT, m->combatstatoffset, 0, 1);
        drawinnate(*m);
    }
    // The finale party's selector lays out the dealt party cards before they are drawn.
    if (p && elements::Monstermode::selecting()) elements::Monstermode::selectioncontrols(*p);
    if (p && (s.showplayerequipment || s.previewingequipment))
        drawplayercards(*p);
    else
        hidegaps(p.get());
    if (m && (s.showmonsterequipment || s.previewingequipment))
        drawcards(*m);
    else
        hidegaps(m.get());
    elements::PlayerTurnControls::drawpreviewwidgets();
    drawfleeprompt();
    elements::JinxApply::drawjinxes();
    if (elements::ZizaRavaCommands::state().active) elements::ZizaRavaCommands::draw();
    // The dice-placing phase placed the turn's buttons; they show above the cards.
    elements::PlayerTurnControls::drawwidgets();
    if (p) {
        drawhero(*p, s.showplayerequipment || s.previewingequipment);
        if (TutorialSwitches::state().show_playerstats)
            elements::FighterHud::showcombatstats(*p, Gfx::LEFT, p->combatstatoffset, 0,
                                                  s.showgold ? 2 : 1, true);
        if (Rules::state().remix && own.remixbar) own.remixbar->draw();
        drawdicetray(*p);
        drawdice(*p);
    }
    if (m) drawdice(*m);
    drawmessage();
}

void Combat::drawoverlays() {
    if (monster()) displayobjects::TooltipManager::draw();
    drawlimitbreakanimation();
}

} // namespace states
