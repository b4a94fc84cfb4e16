/*
 * Prepares an offer of rule changes, opens the screen on it and puts the chosen one into a slot of
 * the run before handing control back to the dungeon. offerremixes fills the candidate list that
 * run turns into one or two cards, so it has to come first; giveremix picks its row by name
 * instead. Both paths end in addremix, which flies the card to its slot. The steps share the
 * single State, and initstate clears its positions and delay whenever it sets a mode. The slots'
 * column is measured here too, and its heights depend on which slot is planned for the choice.
 */
#include "states/runsetup/Remixstate.h"

#include <algorithm>
#include <cmath>

#include "dyn/ClassBuilder.h"
#include "elements/templates/RemixTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "lumenkit/Scene.h"
#include "lumenkitaddons/Easing.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/RemixPanel.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

// Compares pointers, not names: a row counts as taken only while that same object sits in a slot.
bool taken(const Remixstate::RemixPtr& row) {
    const auto& slots = RunRemixes::state().remixes;
    return std::find(slots.begin(), slots.end(), row) != slots.end();
}

Remixstate::RemixPtr candidate(std::size_t i) {
    const auto& list = Remixstate::state().potentialremixoptions;
    return i < list.size() ? list[i] : nullptr;
}

// What the flight tween moves: the card in flight's point.
std::shared_ptr<int>& flightanchor() {
    // The int's value is never read. The pointer only gives the flight tween a target, while the
    // point itself moves through the getters and setters in addremix.
    static auto anchor = std::make_shared<int>(0);
    return anchor;
}

void openscreen(const std::string& mode) {
    Remixstate::state().scene.clear();
    lumenkit::Scene::change(Remixstate::reflection());
    Remixstate::initstate(mode);
    // preview leaves this set, and update would then centre the slots and show the Back button
    // over the offer.
    Remixstate::state().previewmode = false;
    FadeControl::fadein();
}

} // namespace

void Remixstate::offerremixes(const std::vector<std::string>& list, bool lastoneisrandom) {
    State& s = state();
    s.potentialremixoptions.clear();
    s.lastoneisrandom = lastoneisrandom;
    const auto& rows = Gamedata::state().remixtemplates;
    if (list.empty()) {
        // With no names given, every free row but "Random" is a candidate, and the shuffle decides
        // which two run will show.
        for (const auto& row : rows)
            if (row->name != "Random" && !taken(row)) s.potentialremixoptions.push_back(row);
        lumenkit::Random::shuffle(s.potentialremixoptions);
        return;
    }
    // Named candidates keep the order of the list, unshuffled, so the first two free names become
    // the cards.
    for (const std::string& name : list)
        for (const auto& row : rows)
            if (row->name == name && !taken(row)) s.potentialremixoptions.push_back(row);
}

void Remixstate::run() {
    State& s = state();
    RunRemixes::state().totalremixes = RunRemixes::state().hardmode ? 5 : 4;
    // A missing "Random" row, or no second candidate, shows the second candidate plainly.
    RemixPtr second = candidate(1);
    // Only the card is swapped. With candidates A and B the screen shows A and "Random", while B
    // stays second in potentialremixoptions and is what the spin ends on.
    if (s.lastoneisrandom && second)
        if (auto random = Gamedata::getremixtemplate("Random")) second = random;
    s.remixoptions.clear();
    if (auto first = candidate(0)) s.remixoptions.push_back(first);
    if (second) s.remixoptions.push_back(second);
    if (s.remixoptions.empty()) {
        // Nothing left to offer: the floor starts at once.
        kit::log::Log::trace("No rule change to offer, starting the floor");
        Dungeon::continueafterremix();
        return;
    }
    openscreen("selection");
}

void Remixstate::preview() {
    // Switches the mode only and changes no scene. No branch of runstate answers to "preview", so
    // just the slots and the Back button are drawn.
    initstate("preview");
    state().previewmode = true;
}

void Remixstate::giveremix(const std::string& name) {
    State& s = state();
    RunRemixes::sethardmode(true);
    s.remixoptions.clear();
    for (const auto& row : Gamedata::state().remixtemplates)
        if (row->name == name) s.remixoptions.push_back(row);
    if (s.remixoptions.empty()) {
        kit::log::Log::warning("No rule change named \"" + name + "\" to give");
        returntodungeon();
        return;
    }
    openscreen("premadeselection");
}

double Remixstate::sloty(std::int32_t slot) {
    // Five full cards and their gaps make 5 * 300 + 4 * 60 = 1740, so the column starts at 1914 -
    // 1740 = 174 instead of 438. A slot of 0 or below gives the column's top.
    double y = std::min(COLUMNTOP, COLUMNFOOT - columnheight());
    for (std::int32_t j = 0; j < slot && j < RunRemixes::state().totalremixes; ++j)
        y += slotheight(j) + SLOTGAP;
    return y;
}

double Remixstate::columnheight() {
    // Starts one gap short because n slots have n - 1 gaps between them.
    double total = -SLOTGAP;
    for (std::int32_t j = 0; j < RunRemixes::state().totalremixes; ++j)
        total += slotheight(j) + SLOTGAP;
    return total;
}

double Remixstate::slotheight(std::int32_t slot) {
    return laterslot(slot) ? laterheight() : RemixPanel::HEIGHT;
}

double Remixstate::laterheight() {
    std::int32_t later = 0;
    const std::int32_t n = RunRemixes::state().totalremixes;
    for (std::int32_t j = 0; j < n; ++j) later += laterslot(j) ? 1 : 0;
    if (later == 0) return LATERH;
    // Five slots with the first one planned leave 1476 - 240 - 300 = 936 for four plates, 234
    // each. Four slots leave 996 for three, 332 each, which LATERH cuts to 236.
    const double room = COLUMNFOOT - COLUMNTOP - SLOTGAP * (n - 1) -
                        RemixPanel::HEIGHT * static_cast<double>(n - later);
    return std::min(LATERH, std::floor(room / later));
}

void Remixstate::addremix(const RemixPtr& remix, double x, double y) {
    if (!remix) return;
    remix->apply();
    initstate("addremix");
    State& s = state();
    // Has to follow initstate, which zeroes every position; x and y are copies, so they outlive
    // that.
    s.elementpositions[0] = {x, y};
    const std::int32_t slot = RunRemixes::getfirstemptyslot();
    if (slot == -1) {
        // Every usable slot is taken: the change applies but has nowhere to show.
        kit::log::Log::trace("No empty slot for the rule change " + remix->name);
        Game::delaycall([] { returntodungeon(); }, 0.5 / BuildConfig::state().speed);
        return;
    }
    // The column keeps the plan it shows while the card flies into its slot and after.
    s.plannedslot = slot;
    Point& p = s.elementpositions[0];
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.curve = &lumenkitaddons::Easing::easeInSine;
    // The slot is filled only when the card lands. Until then the column draws it as empty, under
    // the card still in flight.
    spec.complete = [remix, slot] {
        RunRemixes::state().remixes[static_cast<std::size_t>(slot)] = remix;
        Game::delaycall([] { returntodungeon(); }, 0.5 / BuildConfig::state().speed);
    };
    // sloty(slot) depends on the planned slot, so it is read after plannedslot is set above.
    kit::tween::Tweens::shared().to(
        flightanchor(),
        {{"x", [&p] { return p.x; }, [&p](double v) { p.x = v; }, slotx()},
         {"y", [&p] { return p.y; }, [&p](double v) { p.y = v; }, sloty(slot)}},
        spec);
}

void Remixstate::randomiseremix(double x, double y) {
    initstate("randomiseremix");
    state().elementpositions[0] = {x, y};
    state().statedelay = 2.0 / BuildConfig::state().speed;
}

void Remixstate::returntodungeon() {
    FadeControl::fadeout(nullptr);
    // Drops the panels while update may still be running, which is why update checks for them
    // before runstate.
    decompose();
    state().scene = "dungeon";
    Dungeon::continueafterremix();
}

const dyn::Class& Remixstate::reflection() {
    // The fields are bound once to addresses inside this State. State::reset assigns in place, so
    // they stay valid.
    State& s = state();
    static const dyn::Class& cls =
        // No screeninit by name: init and reset build the screen.
        steps<Step::init, Step::reset, Step::update, Step::decompose, Step::localresize>(
            dyn::ClassBuilder<Remixstate>("states.Remixstate").constructor<>())
            .staticField("remixes", &RunRemixes::state().remixes)
            .staticField("hardmode", &RunRemixes::state().hardmode)
            .staticField("totalremixes", &RunRemixes::state().totalremixes)
            .staticField("previewmode", &s.previewmode)
            .staticField("selectedremix", &s.selectedremix)
            .staticField("state", &s.state)
            .staticField("statedelay", &s.statedelay)
            .staticMethod("resetfornewrun", &RunRemixes::resetfornewrun)
            .staticMethod("sethardmode", &RunRemixes::sethardmode)
            .staticMethod("getfirstemptyslot", &RunRemixes::getfirstemptyslot)
            .staticMethod("offerremixes",
                          [](const std::vector<std::string>& list, const dyn::Value& random) {
                              // A null second argument counts as true, matching the default in the
                              // C++ declaration.
                              offerremixes(list, random.isNull() || random.truth());
                          })
            .staticMethod("run", &run)
            .staticMethod("preview", &preview)
            .staticMethod("giveremix", &giveremix)
            .staticMethod("returntodungeon", &returntodungeon)
            .build();
    return cls;
}

} // namespace states
