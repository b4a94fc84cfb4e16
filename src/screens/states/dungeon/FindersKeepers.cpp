#include "states/dungeon/FindersKeepers.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/ChallengeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/art/ArtGraphics.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Gui.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "states/fight/Combat.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Keep = FindersKeepers;
using Fighter = elements::Fighter;

std::shared_ptr<Fighter> keeper() { return Game::player(); }
std::shared_ptr<Fighter> loser() { return Game::monster(); }

bool onepick() {
    const auto p = keeper();
    return p && p->finderskeepers == 1;
}
bool partymode() { return Rules::state().monstermode; }

double flight() { return 0.5 / BuildConfig::state().speed; }

// The boards of the wall's stage, just above "Welcome!", where a new member stands; a fight's
// enemy figure stands in its frame's lower right, its feet on the frame's foot.
constexpr double RECRUITFEET = 670, FIGUREMIDDLE = 0.69;
// The recruit's short cheer is the screen's headline, as large as the other won fights' and a
// little lower, off the top band: at the steal screens' size it was a caption over an empty
// wall. The steal screens' longer lines keep theirs.
// The cheer stands clear under the top band's pennants, the new member's name in gold under it,
// both on a plate over the wall's busy bricks and above the arch's keystone, which the name
// touched; the plate's room is even above the cheer and under the name, which stood pressed
// against its foot. The plate reaches up toward the pennants so that the name, nearly as
// large as the cheer, has that room under it.
constexpr double HEADERY = 60, CHEERY = 146, RECRUITNAMEY = 258;
constexpr double CHEERPLATETOP = 114, CHEERPLATEFOOT = 432, CHEERPLATEPAD = 72, CHEERPLATEMIN = 900;
const char* const HEADERSIZE = "[150%]";
const char* const CHEERSIZE = "[250%]";
const char* const RECRUITNAMESIZE = "[230%]";
constexpr int RECRUITNAMECOLOUR = 0xFFD84A;
// "Welcome!" stands under the new member's shadow, not on it.
constexpr double WELCOMEROW = 760, BUTTONROW = 660;

// The new member stands on the boards in the middle, over a shadow of its own.
void standrecruit(Fighter& m, double dx, double dy) {
    auto* frame = dynamic_cast<displayobjects::AnimatedAESprite*>(m.graphic.get());
    if (!frame || !frame->manager) return;
    const double w = frame->manager->width * frame->get_scale();
    const double h = frame->manager->height * frame->get_scale();
    m.x = dx + StageSize::current().widthmid - w * FIGUREMIDDLE - m.graphicxoff;
    m.y = dy + StageSize::current().heightmid + RECRUITFEET - h - m.graphicyoff;
    if (m.shadow) return;
    m.shadow = ArtGraphics::stillimage("data/graphics/cutscenes/floorshadow", false);
    if (!m.shadow) return;
    // The fighter's view sets a shadow by its frame's unscaled size: the offsets take it to
    // the figure's feet.
    const double mw = frame->manager->width, mh = frame->manager->height;
    m.shadowxoff = static_cast<std::int32_t>(mw * 0.5 - w * FIGUREMIDDLE);
    m.shadowyoff = static_cast<std::int32_t>(mh - h + m.shadow->get_height() * 0.5);
}

// A card's y slid by dy off the screen.
void fly(const Keep::CardPtr& e, double dy, std::function<void()> complete = {}) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = flight();
    spec.curve = &lumenkitaddons::Easing::easeOutExpo;
    spec.complete = std::move(complete);
    elements::Equipment* c = e.get();
    kit::tween::Tweens::shared().to(
        e, {{"y", [c] { return c->y; }, [c](double v) { c->y = v; }, e->y + dy}}, spec);
}

void drawcards() {
    if (const auto m = loser())
        for (const auto& e : m->equipment) {
            e->update();
            e->draw();
        }
}

} // namespace

std::string FindersKeepers::header() {
    const char* text = partymode() ? "You win! The enemy joins your party!"
                       : onepick() ? "Finders Keepers! Choose one piece of equipment to keep:"
                                   : "Finders Keepers! All enemy equipment is added to your deck!";
    return (partymode() ? CHEERSIZE : HEADERSIZE) + MyLocale::translate(text);
}

void FindersKeepers::finish() {
    state().finderskeepersstate = Title::state().testingmode ? "editor" : "levelup";
}

bool FindersKeepers::steal(const CardPtr& e) {
    State& s = state();
    const auto m = loser();
    if (s.selectedequipment || !e || !m) return false;
    s.selectedequipment = e;
    for (const auto& o : m->equipment)
        if (o != e) fly(o, -StageSize::current().height);
    fly(e, StageSize::current().height, [e] {
        Game::smartgiveequipmenttoplayer(e);
        finish();
    });
    return true;
}

bool FindersKeepers::stealall() {
    State& s = state();
    const auto m = loser();
    if (s.tookall || !m) return false;
    s.tookall = true;
    kit::tween::Tweens::Spec spec;
    spec.seconds = flight();
    kit::tween::Tweens::shared().to(
        m,
        {{"buttonoffset", [] { return state().buttonoffset; },
          [](double v) { state().buttonoffset = v; }, double(StageSize::current().height)}},
        spec);
    // Nothing to fly: the screen is done at once.
    if (m->equipment.empty()) finish();
    const auto cards = m->equipment;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Game::smartgiveequipmenttoplayer(cards[i]);
        const bool last = i + 1 == cards.size();
        fly(cards[i], StageSize::current().height, [last] {
            if (partymode() || last) finish();
        });
    }
    return true;
}

void FindersKeepers::init() {
    screeninit();
    reset();
}

void FindersKeepers::screeninit() {
    State& s = state();
    s.textfield = {std::make_shared<displayobjects::Print>()};
    if (!partymode()) return;
    s.textfield.push_back(std::make_shared<displayobjects::Print>());
    s.redstarbacking = Art::makeredstarbacking();
    s.monsteroffsetx = s.monsteroffsety = 0;
    const auto m = loser();
    const std::string image = m && m->fightertemplate ? m->fightertemplate->combatAnimation : "";
    for (const auto& c : Gamedata::state().challengetemplates)
        if (c->imagename == image && c->imageoffset) {
            s.monsteroffsetx = c->imageoffset->x;
            s.monsteroffsety = c->imageoffset->y;
        }
}

void FindersKeepers::reset() {
    State& s = state();
    s.selectedequipment = nullptr;
    s.finderskeepersstate.clear();
    s.tookall = false;
    if (const auto m = loser()) {
        m->startturn();
        m->fetchequipment(onepick() ? "finderskeepers" : "top", 0);
    }
    s.buttonoffset = 0;
}

void FindersKeepers::stealone() {
    const auto m = loser();
    if (!m) return;
    const auto cards = m->equipment;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardPtr& e = cards[i];
        e->update();
        e->draw();
        Gui::moveto(e->x + static_cast<int>(0.5 * e->width) - ExtendedGui::state().halfbuttonwidth,
                    e->y + e->height + 60);
        if (!state().selectedequipment &&
            Art::getbutton("equip" + std::to_string(i)).showanddraw("Steal"))
            steal(e);
    }
}

void FindersKeepers::single() {
    State& s = state();
    if (partymode()) {
        if (s.redstarbacking) {
            s.redstarbacking->x = -30;
            s.redstarbacking->y = s.buttonoffset;
            s.redstarbacking->update();
            s.redstarbacking->draw();
        }
        if (const auto m = loser()) {
            standrecruit(*m, s.monsteroffsetx, s.monsteroffsety);
            m->update();
            elements::FighterView::show(*m, 0, 0, s.buttonoffset);
        }
    } else {
        drawcards();
    }
    Gui::moveto(StageSize::current().widthmid - ExtendedGui::state().halfbuttonwidth,
                StageSize::current().heightmid + s.buttonoffset +
                    (partymode() ? WELCOMEROW : BUTTONROW));
    if (Art::getbutton("equipall").showanddraw(partymode() ? "Welcome!" : "Steal All")) stealall();
}

void FindersKeepers::drawrecruitname() {
    const State& s = state();
    const auto m = loser();
    if (!partymode() || s.textfield.size() < 2 || !m) return;
    s.textfield[1]->drawno_translate(StageSize::current().widthmid, RECRUITNAMEY,
                                     RECRUITNAMESIZE + MyLocale::translate(m->name),
                                     RECRUITNAMECOLOUR, 1.0, MyLocale::state().headerfont);
}

void FindersKeepers::drawcheerplate() {
    State& s = state();
    if (!partymode() || s.textfield.empty()) return;
    if (!s.cheerplate) {
        s.cheerplate = std::shared_ptr<displayobjects::LumenkitSprite>(
            GameDisplayView::createbackingpanel().release());
    }
    const double width =
        std::max(CHEERPLATEMIN, s.textfield.front()->get_width() + 2 * CHEERPLATEPAD);
    s.cheerplate->x = StageSize::current().widthmid - width / 2;
    s.cheerplate->y = CHEERPLATETOP;
    s.cheerplate->set_width(width);
    s.cheerplate->set_height(CHEERPLATEFOOT - CHEERPLATETOP);
    s.cheerplate->draw();
}

void FindersKeepers::render() {
    State& s = state();
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    drawcheerplate();
    if (!s.textfield.empty())
        s.textfield.front()->drawno_translate(
            StageSize::current().widthmid, partymode() ? CHEERY : HEADERY, header(),
            lumenkit::Col::WHITE, 1.0, MyLocale::state().headerfont);
    drawrecruitname();
    if (onepick())
        stealone();
    else
        single();
}

void FindersKeepers::decompose() {
    State& s = state();
    if (const auto p = keeper()) p->cleanup();
    for (const auto& t : s.textfield) t->dispose();
    if (s.redstarbacking) s.redstarbacking->remove();
    if (s.cheerplate) s.cheerplate->dispose();
    s.cheerplate.reset();
    if (const auto m = loser()) m->cleanup();
    Game::set_monster(nullptr);
    Combat::state().combatmode = false;
    Game::state().activenode = nullptr;
}

const dyn::Class& FindersKeepers::reflection() {
    static const dyn::Class& cls = leveluplifecycle("states.FindersKeepers");
    return cls;
}

} // namespace states
