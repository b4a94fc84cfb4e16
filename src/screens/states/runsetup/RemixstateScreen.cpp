// The rule-change screen's frame: the slots, the offered cards and the choice's flight.
#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/RemixTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "lumenkitaddons/Lerp.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/RemixPanel.h"
#include "states/runsetup/Remixstate.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// Below the stage's valance, whose fringe reaches y 195: at 186 the title's letters stood in
// its shadow, a few pixels under the fringe's points.
constexpr double TITLEY = 258;
// An empty slot after the one the choice goes to: its label's ink (light, a little under the
// lit slot's white) and how far inside its rim its face is shaded. A later floor of the plan
// is a shorter plate of the column's one width, where a narrower one read as misaligned, and
// a rail joins it to the floor before it.
constexpr double QUIETIN = 24, RAILW = 12;
constexpr int QUIETINK = 0xE4DFEE, QUIETNOTE = 0xBDB4D2;
// An empty slot's label line and note line.
constexpr double LABELH = 82, NOTEH = 60;
constexpr int RAILINK = 0x8A7FA8;
// The room between the slots' column and the offered cards'.
constexpr double COLUMNSGAP = 80;
// The hint under the offered cards, a little below the second.
constexpr double HINTGAP = 36;

using Easing = lumenkitaddons::Easing;

// Divides the screen's durations: at speed 2 a tween of 0.25 seconds takes 0.125.
double speed() { return BuildConfig::state().speed; }

// Moves one axis of one entry in elementpositions over a quarter of a second at speed 1. The move
// starts from wherever the point is now, and complete, if given, runs when it ends.
void tweenpoint(std::size_t i, bool vertical, double to, kit::tween::Tweens::Curve curve,
                std::function<void()> complete = {}) {
    Remixstate::Point& p = Remixstate::state().elementpositions[i];
    // The tween writes through this pointer into the shared State on later frames, so the array
    // must stay where it is. initstate overwrites its values but doesn't move it.
    double* v = vertical ? &p.y : &p.x;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.25 / speed();
    spec.curve = curve;
    spec.complete = std::move(complete);
    // Each point and axis its own target key, so one tween never overwrites another.
    static std::array<std::shared_ptr<int>, 10> keys;
    // Five points with two axes fill the ten keys: point 2 uses key 4 for x and key 5 for y.
    auto& key = keys[i * 2 + (vertical ? 1 : 0)];
    if (!key) key = std::make_shared<int>(0);
    kit::tween::Tweens::shared().to(
        key, {{vertical ? "y" : "x", [v] { return *v; }, [v](double n) { *v = n; }, to}}, spec);
}

void title(const std::string& id, double x, double y, const std::string& key) {
    Art::gettextfield(id).drawno_translate(x, y, "[big]" + MyLocale::translate(key),
                                           lumenkit::Col::WHITE, 1.0, MyLocale::state().headerfont,
                                           lumenkit::Text::CENTER);
}

// Draws a card when there is a rule change and an empty slot's plate when there is none. The
// offered cards pass slot -1, so a missing one draws nothing at all.
void showremix(double x, double y, std::int32_t slot, RemixPanel& panel,
               const Remixstate::RemixPtr& remix, bool highlight = false,
               double height = RemixPanel::HEIGHT) {
    if (remix) {
        panel.draw(x, y, slot, *remix, highlight, height);
        return;
    }
    // The panel may still show a card from an earlier frame, which would stay over the plate.
    panel.remove();
    const auto& slots = Remixstate::state().emptyslots;
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return;
    auto& sprite = *slots[static_cast<std::size_t>(slot)];
    // The slot the choice goes to is lit and says so; the later ones wait quietly, their
    // floor's number alone on a dimmed slot, where each repeated the same sentence.
    const bool next = slot == Remixstate::plannedslot();
    // Size is set again on each draw because a later slot's height follows the number of later
    // slots, whereas makepanels gives them all a full card's height.
    sprite.set_width(RemixPanel::width());
    sprite.set_height(Remixstate::slotheight(slot));
    sprite.x = x;
    sprite.y = y;
    sprite.set_alpha(1.0);
    sprite.draw();
    // The widgets are pooled by name, so the position in the id keeps the plates' texts and shades
    // apart. The same place gets the same widgets back each frame.
    const std::string id = "emptyslot" + std::to_string(static_cast<int>(x)) + "|" +
                           std::to_string(static_cast<int>(y));
    // Solid still, only shaded: a see-through slot let the stage's lights run through it.
    auto& shade = Art::getfillrect(id + "shade");
    // The shade is pooled, so one shown here earlier has to be taken away once the slot is the
    // next to be filled.
    if (next)
        shade.remove();
    else
        shade.show(x + QUIETIN, y + QUIETIN, sprite.get_width() - 2 * QUIETIN,
                   sprite.get_height() - 2 * QUIETIN, lumenkit::Col::BLACK, 0.3);
    const double mid = x + std::floor(sprite.get_width() / 2);
    // The label and its note stand as one block in the slot's middle.
    const double top = y + std::floor((sprite.get_height() - LABELH - NOTEH) / 2);
    Art::gettextfield(id).drawno_translate(mid, top,
                                           "[130%]" + Remixstate::emptyslotlabel(slot) + "[]",
                                           next ? lumenkit::Col::WHITE : QUIETINK, 1.0,
                                           MyLocale::state().headerfont, lumenkit::Text::CENTER);
    // A later floor says what waits there, where its number alone read as a placeholder.
    Art::gettextfield(id + "note")
        .drawno_translate(mid, top + LABELH, Remixstate::emptyslotnote(slot),
                          next ? 0xD8D0E8 : QUIETNOTE, 1.0, MyLocale::state().readablefont,
                          lumenkit::Text::CENTER);
}

// The rail from the bottom of the slot above down to a later slot's plate at (x, y): the
// floors read as one plan, a path on from the floor the choice goes to.
void drawrail(double x, double y, std::int32_t slot, double above) {
    auto& rail = Art::getfillrect("remixrail" + std::to_string(slot));
    // Slot 0 can't be a later one, since a later slot comes after a planned slot of at least 0.
    // Below this line slot - 1 is therefore a real slot.
    if (!Remixstate::laterslot(slot)) return rail.remove();
    // With slot 0 planned at 438, its card ends at 738 and slot 1 starts at 798, so the rail fills
    // exactly the gap of 60.
    const double bottom = above + Remixstate::slotheight(slot - 1);
    rail.show(x + std::floor((RemixPanel::width() - RAILW) / 2), bottom, RAILW, y - bottom, RAILINK,
              0.8);
}

void makepanels() {
    Remixstate::State& s = Remixstate::state();
    // The sprites from an earlier build are disposed before their pointers go, so reset can run
    // again on a screen that is already built.
    for (const auto& e : s.emptyslots) e->dispose();
    s.emptyslots.clear();
    s.remixpanel.clear();
    // Makes as many panels as totalremixes says at this moment, so that count has to be set before
    // the screen is built.
    for (std::int32_t i = 0; i < RunRemixes::state().totalremixes; ++i) {
        s.remixpanel.push_back(std::make_shared<RemixPanel>());
        auto slot =
            std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/witch/emptyslot");
        slot->scale9grid(68, 70, 642, 383);
        slot->set_width(RemixPanel::width());
        slot->set_height(RemixPanel::HEIGHT);
        s.emptyslots.push_back(slot);
    }
    s.remixpaneloptions = {std::make_shared<RemixPanel>(), std::make_shared<RemixPanel>()};
}

Remixstate::RemixPtr option(std::size_t i) {
    const auto& list = Remixstate::state().remixoptions;
    return i < list.size() ? list[i] : nullptr;
}

void drawhint() {
    auto& hint = Art::gettextfield("remixhint");
    if (Remixstate::state().state != "selection") return hint.remove();
    // With the column's top at 438 the second card starts at 942 and ends at 1382, which puts the
    // hint at 1418. It keeps that place when only one card is offered.
    hint.drawno_translate(Remixstate::offerx() + RemixPanel::width() / 2,
                          Remixstate::offery(1) + Remixstate::OFFERH + HINTGAP,
                          MyLocale::translate("Click a rule change to choose it."), 0xF2E7CB, 1.0,
                          MyLocale::state().readablefont, lumenkit::Text::CENTER);
}

// What the "Random" card turns into. run shows that card only when a second candidate exists; with
// a single candidate this falls back to the first, and with none to null.
Remixstate::RemixPtr secondcandidate() {
    const auto& list = Remixstate::state().potentialremixoptions;
    return list.size() > 1 ? list[1] : (list.empty() ? nullptr : list[0]);
}

} // namespace

void Remixstate::reset() {
    Art::initdisplayobjects();
    State& s = state();
    s.background = Art::gettwoframebackground("openstage");
    // Fixed here for the whole visit, so filling the slot at the end of the flight doesn't change
    // the column's layout.
    s.plannedslot = RunRemixes::getfirstemptyslot();
    makepanels();
    s.randomremixlist.clear();
    // The spin follows the order of fighterlist, and a fighter without a rule change of that name
    // is skipped.
    for (const std::string& name : Gamedata::state().fighterlist)
        for (const auto& row : Gamedata::state().remixtemplates)
            if (row->name == name) s.randomremixlist.push_back(row);
}

void Remixstate::decompose() {
    Art::clearupdisplayobjects();
    State& s = state();
    if (s.background) s.background->remove();
    s.background.reset();
    // Clearing the lists is enough for the panels, whose destructor disposes their widgets. The
    // empty slots' sprites are disposed by hand below.
    s.remixpaneloptions.clear();
    s.remixpanel.clear();
    for (const auto& e : s.emptyslots) e->dispose();
    s.emptyslots.clear();
    // Back to "not planned", so plannedslot asks for the first empty slot again instead of reusing
    // this visit's answer.
    s.plannedslot = -2;
}

// Sets the mode and lays out its starting points. Callers that carry a position over must store it
// afterwards, because all five points are zeroed here.
void Remixstate::initstate(const std::string& name) {
    State& s = state();
    s.state = name;
    s.statedelay = 0;
    s.elementpositions = {};
    if (name == "selection" || name == "premadeselection") {
        // Only the two selection modes forget the choice. It survives the change to
        // "randomiseremix" and "addremix", where runstate needs it to find the chosen card and its
        // panel.
        s.selectedremix = -1;
        const bool premade = name == "premadeselection";
        const double column = offerx() + RemixPanel::width() / 2;
        // A premade choice parks the title two stage widths out, so it isn't seen, yet choose can
        // still time itself by the title's tween. The card starts level with the slot it will go
        // to.
        s.elementpositions[0] = {premade ? StageSize::current().width * 2.0 : column, TITLEY};
        s.elementpositions[1] = {offerx(),
                                 premade ? sloty(RunRemixes::getfirstemptyslot()) : offery(0)};
        s.elementpositions[2] = {offerx(), offery(1)};
    }
}

double Remixstate::slotx() {
    // The panel's width is widthmid - 740, so this comes to widthmid - 40 - (widthmid - 740) = 700
    // on a stage of any width.
    return StageSize::current().widthmid - COLUMNSGAP / 2 - RemixPanel::width();
}

double Remixstate::offerx() { return StageSize::current().widthmid + COLUMNSGAP / 2; }

// Each card starts 440 + 64 = 504 below the one before: 438 and 942 when the column starts at 438.
double Remixstate::offery(std::int32_t card) { return sloty(0) + card * (OFFERH + OFFERGAP); }

std::int32_t Remixstate::plannedslot() {
    const std::int32_t planned = state().plannedslot;
    // -1 is a real answer, "no slot is empty", and is kept. Only -2 falls through to a fresh look.
    return planned >= -1 ? planned : RunRemixes::getfirstemptyslot();
}

bool Remixstate::laterslot(std::int32_t slot) {
    const std::int32_t next = plannedslot();
    const auto& taken = RunRemixes::state().remixes;
    const auto i = static_cast<std::size_t>(slot);
    // With no empty slot next is -1 and nothing counts as later. A filled slot after the planned
    // one stays a full card, and an index past the end of the list counts as empty.
    return next >= 0 && slot > next && (i >= taken.size() || !taken[i]);
}

std::string Remixstate::emptyslotlabel(std::int32_t slot) {
    if (RunRemixes::state().hardmode && slot == 0) return MyLocale::translate("Hard mode");
    // Hard mode gives slot 0 a label of its own, so the floors start one slot later: slot 1 is
    // floor 2 there, while slot 0 is floor 2 otherwise.
    const std::int32_t floor = slot + (RunRemixes::state().hardmode ? 1 : 2);
    return MyLocale::translate("Floor") + " " + std::to_string(floor);
}

std::string Remixstate::emptyslotnote(std::int32_t slot) {
    return MyLocale::translate(slot == RunRemixes::getfirstemptyslot()
                                   ? "Your choice starts on this floor"
                                   : "Another rule change is offered here");
}

void Remixstate::drawslots() {
    const State& s = state();
    const double px = StageSize::current().widthmid - std::floor(RemixPanel::width() * 0.5);
    // Stops at the smaller of the two counts, since the panels were made for the total at the last
    // reset and totalremixes may have changed since.
    for (std::int32_t i = 0;
         i < RunRemixes::state().totalremixes && i < static_cast<std::int32_t>(s.remixpanel.size());
         ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const RemixPtr remix =
            slot < RunRemixes::state().remixes.size() ? RunRemixes::state().remixes[slot] : nullptr;
        const double x = s.previewmode ? px : slotx(), lift = s.previewmode ? 42 : 0;
        showremix(x, sloty(i) - lift, i, *s.remixpanel[slot], remix);
        // For slot 0 this asks for slot -1, which sloty answers with the column's top; drawrail
        // doesn't use it, as slot 0 gets no rail.
        drawrail(x, sloty(i) - lift, i, sloty(i - 1) - lift);
    }
}

// Starts the choice: the chosen card moves vertically, the other card and the title leave to the
// right, and the rule change is taken once they are done.
void Remixstate::choose(std::int32_t card) {
    State& s = state();
    s.selectedremix = card;
    // Leaving "selection" or "premadeselection" at once stops drawoffer from choosing again on the
    // next frame, while the shared root keeps the cards drawn as they move.
    s.state = "selection_1";
    s.statedelay = 0.5 / speed();
    const double half = StageSize::current().widthmid;
    const auto out = [half](std::size_t i) {
        tweenpoint(i, false, state().elementpositions[i].x + half, &Easing::backOut);
    };
    if (card == 0) {
        tweenpoint(1, true, sloty(RunRemixes::getfirstemptyslot()), &Easing::easeInSine);
        out(2);
    } else {
        out(1);
        tweenpoint(2, true, StageSize::current().heightmid - 150.0, &Easing::easeInSine);
    }
    // The title's tween is the clock for the whole step. It lasts as long as the cards' tweens,
    // and the delay after it brings the total to 0.5 seconds at speed 1.
    tweenpoint(0, false, s.elementpositions[0].x + half, &Easing::backOut, [] {
        Game::delaycall(
            [] {
                State& st = state();
                const RemixPtr chosen = option(static_cast<std::size_t>(st.selectedremix));
                // A copy, because randomiseremix and addremix both clear the positions. Card 0 is
                // point 1 and card 1 is point 2.
                const Point at =
                    st.elementpositions[static_cast<std::size_t>(st.selectedremix) + 1];
                if (chosen && chosen->name == "Random") {
                    audio::AudioControl::play("remix_random_rule");
                    randomiseremix(at.x, at.y);
                } else {
                    audio::AudioControl::play("remix_selected_rule");
                    addremix(chosen, at.x, at.y);
                }
            },
            0.25 / speed());
    });
}

void Remixstate::drawoffer() {
    State& s = state();
    const Point& t = s.elementpositions[0];
    title("remixchoose", t.x, t.y, "Choose a rule change:");
    std::int32_t hover = -1;
    const double mx = Screen::state().mousex, my = Screen::state().mousey;
    const double w = RemixPanel::width(), h = OFFERH;
    if (s.state == "selection") {
        // Goes from the second card to the first, so the first wins if both are under the mouse.
        // An absent card can't be hovered.
        for (std::int32_t i = 1; i >= 0; --i) {
            const Point& p = s.elementpositions[static_cast<std::size_t>(i) + 1];
            if (option(static_cast<std::size_t>(i)) &&
                lumenkit::Geom::inbox(mx, my, p.x, p.y, w, h))
                hover = i;
        }
    } else if (s.state == "premadeselection") {
        // A premade choice counts as hovered on its first frame, so the code below chooses it
        // without a click.
        hover = 0;
    }
    for (std::size_t i = 0; i < 2 && i < s.remixoptions.size(); ++i) {
        const Point& p = s.elementpositions[i + 1];
        // selectedremix keeps the chosen card lit after choose, when the hover test no longer
        // runs.
        const bool lit = hover == static_cast<std::int32_t>(i) ||
                         s.selectedremix == static_cast<std::int32_t>(i);
        showremix(p.x, p.y, -1, *s.remixpaneloptions[i], s.remixoptions[i], lit, h);
    }
    drawhint();
    const bool click = s.state == "selection" && lumenkit::Mouse::leftclick();
    // Comes after the drawing, so the cards are shown in their resting places on the frame that
    // chooses one.
    if (hover >= 0 && (click || s.state == "premadeselection")) choose(hover);
}

void Remixstate::runstate() {
    State& s = state();
    // The root groups a mode with its numbered steps, so "selection_1" is still drawn by
    // drawoffer.
    const std::string root = lumenkit::S::getroot(s.state, "_");
    const Point& at = s.elementpositions[0];
    auto& flying = s.remixpaneloptions;
    const std::size_t chosen = s.selectedremix < 0 ? 0 : static_cast<std::size_t>(s.selectedremix);
    if (s.state == "randomiseremix") {
        // An empty spin list shows the second candidate throughout.
        const auto n = static_cast<std::int32_t>(s.randomremixlist.size());
        std::int32_t i = 0;
        if (n > 0) {
            const double spin = 2.0 / speed();
            const auto k = static_cast<std::int32_t>(
                lumenkitaddons::Lerp::from_value(0, n, s.statedelay, spin, "sine_in"));
            // Wraps the step into 0 to n - 1: with n = 6, a k of 6 gives 0 and a k of -1 gives 5.
            // Index 0 stands for the second candidate, which is also what an empty list leaves.
            i = ((n + k) % n + n) % n;
        }
        const RemixPtr shown =
            i == 0 ? secondcandidate() : s.randomremixlist[static_cast<std::size_t>(i)];
        showremix(at.x, at.y, -1, *flying[chosen], shown);
        if (s.statedelay <= 0) {
            s.statedelay = 1.0 / speed();
            s.state = "randomiseremix_1";
        }
    } else if (root == "randomiseremix") {
        // The highlight follows the two-frame animation, so the card that came up blinks until it
        // starts towards its slot.
        showremix(at.x, at.y, -1, *flying[chosen], secondcandidate(),
                  Game::ui().twoframeanimation == 0);
        if (s.state == "randomiseremix_1" && s.statedelay <= 0) {
            s.state = "randomiseremix_2";
            // Puts the real rule change in place of the "Random" card. addremix and the flight
            // read it back through option, and would otherwise apply and show "Random" itself.
            if (chosen < s.remixoptions.size()) s.remixoptions[chosen] = secondcandidate();
            // The step was moved on to "randomiseremix_2" first, so this tween starts once and not
            // on each frame. When it ends, addremix takes over from the point it reached.
            tweenpoint(0, true, sloty(RunRemixes::getfirstemptyslot()), &Easing::easeInSine, [] {
                Game::delaycall(
                    [] {
                        State& st = state();
                        addremix(option(static_cast<std::size_t>(st.selectedremix)),
                                 st.elementpositions[0].x, st.elementpositions[0].y);
                    },
                    0.25 / speed());
            });
        }
    } else if (root == "addremix") {
        // Point 0 is the card in flight here, moved by the tween from addremix. It is drawn after
        // the slots, so it passes over them.
        showremix(at.x, at.y, -1, *flying[chosen], option(chosen), true);
    } else if (root == "selection" || root == "premadeselection") {
        drawoffer();
    }
}

void Remixstate::update() {
    State& s = state();
    // decompose leaves the panel list empty, so an update after it has to build the screen again
    // before anything is drawn.
    if (s.remixpanel.empty()) init();
    Screen::startupdate();
    if (s.background) {
        s.background->set_frame(lumenkit::Core::gettimer() % 600 > 300 ? 0 : 1);
        s.background->draw();
    }
    auto& shade = Art::getfillrect("remixshade");
    shade.show(0, 0, StageSize::current().width, StageSize::current().height, lumenkit::Col::BLACK,
               0.5);
    shade.draw();
    if (s.previewmode) {
        title("remixtitle", StageSize::current().widthmid, TITLEY, "Current rule changes");
        drawslots();
        Gui::moveto(2350, StageSize::current().height - 192);
        if (Art::getbutton("remixback").showanddraw("Back")) {
            // Set before returntodungeon, which hands control to the dungeon before it returns.
            Dungeon::state().dontrestartmusic = true;
            returntodungeon();
        }
    } else {
        // The whole stage keeps one shade: a darker left half drew a seam down the middle.
        title("remixtitle", slotx() + RemixPanel::width() / 2, TITLEY, "Current rule changes");
        drawslots();
    }
    // Stops at exactly 0 and runs before runstate, so a step whose wait ends on this frame moves
    // on in the same frame.
    if (s.statedelay > 0) s.statedelay = std::max(0.0, s.statedelay - Game::state().deltatime);
    // The Back button may have closed the screen a few lines above. The lists are empty then, and
    // runstate would index into them.
    if (!s.remixpaneloptions.empty()) runstate();
    Screen::endupdate();
    Screen::startrender();
    Screen::endrender();
}

} // namespace states
