/*
 * Lets the player destroy a piece of equipment and puts its gadget on the skill card, for as many
 * passes as the rules set. offer() deals the choices, pick() takes a click and scrap() does the
 * exchange, then deals again or ends the screen by setting gadgetstate. A hidden choice takes a
 * detour: it slides to the middle, reveal() turns it over, and a second click scraps it. The lists
 * of cards, gadgets, panels and visibility run in parallel, so one index means the same choice in
 * all of them. The steps are chained by the completions of slides, and render() decides from the
 * state strings what to draw.
 */
#include "states/dungeon/TerribleCurse.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "states/fight/Combat.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Curse = TerribleCurse;

std::shared_ptr<elements::Fighter> inventor() { return Game::player(); }

// Half a second at speed 1; a speed of 2 makes it 0.25.
double slidetime() { return 0.5 / BuildConfig::state().speed; }

// One tween of a field of the state, keyed by the state's own field.
void slide(double* field, double to, double delay, std::function<void()> complete = {}) {
    // All slides share this one key, and overwrite is off so that they can run side by side:
    // pick() starts two at once for a hidden choice. The field is held as a bare pointer, so it
    // has to outlive the tween, as the state's own fields do.
    static const auto key = std::make_shared<int>(0);
    kit::tween::Tweens::Spec spec;
    spec.seconds = slidetime();
    // Scaled like the duration, so the overlap of two slides keeps its proportions at any speed.
    spec.delay = delay / BuildConfig::state().speed;
    spec.curve = &lumenkitaddons::Easing::easeOutExpo;
    spec.overwrite = false;
    spec.complete = std::move(complete);
    kit::tween::Tweens::shared().to(
        key, {{"v", [field] { return *field; }, [field](double v) { *field = v; }, to}}, spec);
}

void text(std::size_t i, double y, const std::string& line,
          const displayobjects::Print::FontPtr& font) {
    Curse::state().textfield[i]->drawno_translate(StageSize::current().widthmid, y, line,
                                                  lumenkit::Col::WHITE, 1.0, font);
}

std::string scrappedname() {
    // Needs selectedskill to be a valid index; drawblind() has checked that before it asks for the
    // name. The name is translated and the modifier is appended as it stands.
    const auto& s = Curse::state();
    const auto& c = s.crumbleequipment[static_cast<std::size_t>(s.selectedskill)];
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("item", dyn::Value(MyLocale::translate(c->name) + c->namemodifier));
    return MyLocale::variablestring(MyLocale::translate("You scrapped {item}!"),
                                    dyn::Value::object(vars));
}

} // namespace

// Two choices stand 540 to either side of the middle, three stand 1080 apart. A count or index
// outside the table gives the middle.
double TerribleCurse::choicex(std::size_t i, std::size_t n) {
    static const std::vector<std::vector<double>> offsets = {{0}, {-540, 540}, {-1080, 0, 1080}};
    if (n == 0 || n > offsets.size() || i >= n) return StageSize::current().widthmid;
    return StageSize::current().widthmid + offsets[n - 1][i];
}

// Only disposes; the lists stay filled. offer() therefore calls it before clearing them, since
// afterwards there would be nothing left to reach.
void TerribleCurse::disposeoffer() {
    State& s = state();
    for (const auto& c : s.crumbleequipment) c->dispose();
    for (const auto& u : s.unavailableimg) u->dispose();
    for (const auto& r : s.newgadget) r->dispose();
    for (const auto& r : s.blindgadget) r->dispose();
}

// Cards that appear for parts come first, the rest in random order.
bool TerribleCurse::offer() {
    State& s = state();
    Combat::state().state = "playerturn:allocatedice";
    s.blindskillanimationstate.clear();
    s.gadgetstate.clear();
    s.selectedskill = -1;
    disposeoffer();
    s.crumbleequipment.clear();
    s.unavailableimg.clear();
    s.choicevisibility.clear();
    s.newgadget.clear();
    s.blindgadget.clear();
    std::vector<CardPtr> preferred;
    if (const auto p = inventor())
        for (const auto& c : p->equipment)
            if (c->skillcard.empty())
                (c->appearsforparts ? preferred : s.crumbleequipment).push_back(c);
    // Only the ordinary cards are shuffled. The preferred ones are appended and the reversal
    // brings them to the front, where the cut below spares them: A, B and a preferred P become P,
    // B, A, and two open choices leave P and B.
    lumenkit::Random::shuffle(s.crumbleequipment);
    s.crumbleequipment.insert(s.crumbleequipment.end(), preferred.begin(), preferred.end());
    std::reverse(s.crumbleequipment.begin(), s.crumbleequipment.end());
    // A negative number of choices counts as 0, as the conversion to an unsigned size would
    // otherwise turn it into a huge one.
    const auto most = static_cast<std::size_t>(std::max(s.openchoices, 0));
    if (s.crumbleequipment.size() > most) s.crumbleequipment.resize(most);
    for (const auto& c : s.crumbleequipment) {
        s.newgadget.push_back(std::make_shared<elements::LevelUpReward>("skill", 1, c->gadget));
        s.blindgadget.push_back(
            std::make_shared<elements::LevelUpReward>("blindskill", 1, "special_blindgadget"));
        s.choicevisibility.push_back(true);
        auto panel =
            std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/small_silence");
        panel->scale9grid(116, 171, 604, 319);
        s.unavailableimg.push_back(panel);
    }
    // The hidden choice is the last one dealt, and needs a second card beside it, so at least one
    // choice is shown openly.
    if (s.blindchoices == 1 && s.crumbleequipment.size() >= 2) s.choicevisibility.back() = false;
    if (s.crumbleequipment.empty()) return false;
    // The new offer starts one stage height above its place and slides down to 0.
    s.screenoffsety = -StageSize::current().height;
    slide(&s.screenoffsety, 0, 0);
    return true;
}

void TerribleCurse::init() {
    screeninit();
    reset();
}

void TerribleCurse::screeninit() {
    State& s = state();
    for (auto& t : s.textfield) t = std::make_shared<displayobjects::Print>();
    for (auto& d : s.drawimage) d = std::make_shared<displayobjects::DrawImage>();
}

void TerribleCurse::reset() {
    state().gadgetcount = 0;
    // Set after offer(), which clears gadgetstate on its way and would wipe it out.
    if (!offer()) state().gadgetstate = "noequipment";
}

// Takes a choice only while none is under way: selectedskill is -1 just between an offer and its
// first click, so a second click during the slides changes nothing.
bool TerribleCurse::pick(std::size_t i) {
    State& s = state();
    if (s.selectedskill != -1 || !s.blindskillanimationstate.empty() ||
        i >= s.crumbleequipment.size())
        return false;
    s.selectedskill = static_cast<std::int32_t>(i);
    const double up = -StageSize::current().height;
    if (s.choicevisibility[i]) {
        // -2 matches no index, so all cards are still drawn while they slide away, and it is not
        // -1, so no further click counts. The completion holds the card and gadget itself and
        // needs no index.
        s.selectedskill = -2;
        const CardPtr card = s.crumbleequipment[i];
        const RewardPtr gadget = s.newgadget[i];
        slide(&s.screenoffsety, up, 0, [card, gadget] { scrap(card, gadget); });
        return true;
    }
    s.blindskillanimationstate = "selected";
    // The moving card starts where it was just drawn: the last of two choices stands 540 right of
    // the middle, 240 below the screen's offset.
    if (s.crumbleequipment.size() == 2) {
        s.blindgadgetposx = StageSize::current().widthmid + 540;
        s.blindgadgetposy = s.screenoffsety + 240;
    }
    slide(&s.screenoffsety, up, 0);
    // The other choices leave upwards while the hidden one moves to the middle; it is turned over
    // only when that slide has finished.
    slide(&s.blindgadgetposx, StageSize::current().widthmid, 0.1, [] { reveal(); });
    return true;
}

void TerribleCurse::reveal() {
    State& s = state();
    s.blindskillanimationstate = "reveal";
    const auto i = static_cast<std::size_t>(s.selectedskill);
    // With the choice now visible, drawequipment() shows the card in place of the panel and
    // drawskill() the real gadget in place of the blind one.
    s.choicevisibility[i] = true;
    s.crumbleequipment[i]->animate("flashandshake");
}

// Without a skill card nothing is destroyed: the error is logged and the screen ends.
void TerribleCurse::scrap(const CardPtr& card, const RewardPtr& gadget) {
    State& s = state();
    const auto p = inventor();
    const auto skillcard = p ? p->getskillcard() : nullptr;
    if (!skillcard) {
        kit::log::Log::trace("Picking up an item, but we don't have an item compatible skillcard");
        s.gadgetstate = "levelup";
        return;
    }
    card->dispose();
    std::erase(p->equipment, card);
    // The card also leaves the offer, so that disposeoffer() in the next pass does not dispose it
    // a second time.
    std::erase(s.crumbleequipment, card);
    auto& skills = *skillcard->skills;
    // The pass number is the slot: the first gadget replaces skill 0, the second skill 1. An old
    // skill is removed before its slot is overwritten, and a list that is too short grows to fit.
    const auto slot = static_cast<std::size_t>(s.gadgetcount);
    if (const auto old = skillcard->getskill(slot)) old->remove();
    if (skills.size() <= slot) skills.resize(slot + 1);
    skills[slot] = dyn::Value::instance(std::make_shared<elements::Skill>(gadget->rewardname));
    // With _inventor_gadgets at 2, the first pass sees 0 < 1 and goes again, the second sees 1 < 1
    // and ends. The count goes up before offer() so that the next pass fills the next slot and
    // shows the other headline.
    const bool again = s.gadgetcount < Rules::state()._inventor_gadgets - 1;
    if (again) ++s.gadgetcount;
    // A later pass with nothing left to offer ends the screen as a last pass does.
    if (!again || !offer()) s.gadgetstate = Title::state().testingmode ? "editor" : "levelup";
    Inventory::reset();
}

void TerribleCurse::drawequipment(std::size_t i, elements::Equipment& card, double x, double y) {
    State& s = state();
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    if (s.choicevisibility[i]) {
        card.removedice();
        card.x = x - card.width * 0.5;
        card.y = (y + 450) - static_cast<int>(card.height * 0.5);
        // Its skills are marked unavailable before the draw, as the card is on show here as an
        // item to destroy.
        std::fill(card.skillsavailable.begin(), card.skillsavailable.end(), false);
        card.draw();
        return;
    }
    // The panel takes the card's width but a fixed height of 480, so its top lies 240 above the
    // centre line.
    auto& panel = *s.unavailableimg[i];
    panel.x = x - card.width * 0.5;
    panel.y = y + 450 - 240;
    panel.set_width(card.width);
    panel.set_height(480);
    panel.set_alpha(0.8);
    panel.draw();
    const auto font = MyLocale::state().gamefont;
    const std::string n = std::to_string(i);
    Art::gettextfield(n + "a").drawno_translate(x, y + 318, MyLocale::translate("Something else"),
                                                lumenkit::Col::WHITE, 1.0, font);
    Art::gettextfield(n + "b").drawno_translate(x, y + 408, MyLocale::translate("chosen at random"),
                                                lumenkit::Col::WHITE, 1.0, font);
}

// Draws the arrow and the gadget under the card and returns what the reward's draw reports, which
// the callers take as a click. While the choice is hidden the blind gadget stands in, so the real
// one is not given away.
bool TerribleCurse::drawskill(std::size_t i, const RewardPtr& gadget, double x, double y) {
    State& s = state();
    if (i < s.drawimage.size()) s.drawimage[i]->show(x - 90, y + 720 - 30, "combat/downarrow");
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    const RewardPtr& shown = s.choicevisibility[i] ? gadget : s.blindgadget[i];
    return shown->draw(x, y + 960);
}

void TerribleCurse::drawallequipment(bool drawselected) {
    State& s = state();
    const std::size_t n = s.crumbleequipment.size();
    for (std::size_t i = 0; i < n && i < s.crumbleequipment.size(); ++i) {
        // The chosen hidden card is left out here because drawblind() draws it at its own moving
        // position.
        if (static_cast<std::int32_t>(i) == s.selectedskill && !drawselected) continue;
        const double x = choicex(i, n);
        drawequipment(i, *s.crumbleequipment[i], x, s.screenoffsety + 240);
        // drawskill() stands first in the condition because it also draws: the gadgets have to
        // appear even when a choice has been made and clicks no longer count.
        if (drawskill(i, s.newgadget[i], x, s.screenoffsety + 480) && s.selectedskill == -1)
            pick(i);
    }
}

void TerribleCurse::drawblind() {
    State& s = state();
    const auto i = static_cast<std::size_t>(s.selectedskill);
    // A selectedskill of -1 or -2 becomes a huge unsigned number in the cast, so this one test
    // also catches the states without a chosen index.
    if (i >= s.crumbleequipment.size()) return;
    const CardPtr card = s.crumbleequipment[i];
    const double x = s.blindgadgetposx, y = s.blindgadgetposy;
    // The headline names the item, so it waits until the card has been turned over.
    if (s.blindskillanimationstate != "selected") {
        Art::gettextfield("scrapped")
            .drawno_translate(StageSize::current().widthmid, 72, scrappedname(),
                              lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont);
        card->update();
    }
    drawequipment(i, *card, x, y);
    // Card and gadget keep the 240 between them that drawallequipment() uses, so the pair looks
    // the same when it starts to move.
    const bool clicked = drawskill(i, s.newgadget[i], x, y + 240);
    if (!clicked || s.blindskillanimationstate != "reveal") return;
    // Leaving "reveal" at once keeps another click during the slide from starting a second scrap
    // of the same card.
    s.blindskillanimationstate = "complete";
    const RewardPtr gadget = s.newgadget[i];
    slide(&s.blindgadgetposy, -StageSize::current().height, 0.1,
          [card, gadget] { scrap(card, gadget); });
}

void TerribleCurse::render() {
    State& s = state();
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    // The readable face: the small one drew the header 8 pixels tall.
    const auto font = MyLocale::state().readablefont;
    text(0, s.screenoffsety + 36,
         MyLocale::translate(s.gadgetcount == 0
                                 ? "Victory! You throw away your boring old gadget. You are "
                                   "inspired to create a new gadget!"
                                 : "Again! Again! You are overcome with [yellow]inspiration[]!"),
         font);
    text(1, s.screenoffsety + 108,
         MyLocale::translate("Choose an item to [yellow]destroy for parts[]!"), font);
    // Once gadgetstate is set the screen is ending or had nothing to offer, and just the two
    // header lines are drawn.
    if (!s.gadgetstate.empty()) return;
    if (s.blindskillanimationstate.empty()) return drawallequipment(true);
    // During "selected" the other choices are still sliding out and are drawn along with the
    // hidden one; after that it stands alone.
    if (s.blindskillanimationstate == "selected") drawallequipment(false);
    drawblind();
}

void TerribleCurse::decompose() {
    State& s = state();
    if (const auto p = inventor()) p->cleanup();
    // The widget slots stay null until screeninit() has filled them, hence the checks.
    for (const auto& d : s.drawimage)
        if (d) d->dispose();
    for (const auto& t : s.textfield)
        if (t) t->dispose();
    disposeoffer();
}

const dyn::Class& TerribleCurse::reflection() {
    static const dyn::Class& cls = leveluplifecycle("states.TerribleCurse");
    return cls;
}

} // namespace states
