/*
 * Keeps the guided run's overlay and drives its script from one shared state. Speech boxes, arrows
 * and smoke are all TextboxCommands in one list, which update draws before it counts down the
 * delay or runs the step that state names. Steps add to the list, test it with
 * alltextboxesfinished, and end its boxes either by an animated close that leaves the entries in
 * place or by a clear that disposes of them at once.
 */
#include "game/cutscene/Tutorial.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "kit/log/Log.h"
#include "states/dungeon/Dungeon.h"

void Tutorial::State::reset() {
    *this = State();
    TutorialSwitches::state().reset();
}

// Unlike State::reset, this leaves tempx, tempy and the missed set alone, so a lookup already
// logged stays quiet.
void Tutorial::init() {
    auto& s = state();
    s.tutorialactive = false;
    s.state.clear();
    s.delay = 0;
    s.textboxes.clear();
    auto& switches = TutorialSwitches::state();
    switches.eventlog.clear();
    switches.waitingforevent = false;
    TutorialSwitches::showall();
    switches.wait_beforeendturn = switches.wait_beforediceassign = false;
    switches.prevent_dicerolls = switches.wait_ondescend = false;
    switches.debug_showtextboxesabovefade = false;
    s.shoptext.clear();
    s.blacksmithtext.clear();
    s.tradertext.clear();
    clearalltextboxes();
}

bool Tutorial::due() {
    return ProgressTracking::isunlocked("onlywarrior") && !Savedata::checkflag("tutorialcomplete");
}

void Tutorial::update() {
    auto& s = state();
    const auto boxes = s.textboxes; // a box's completion may clear the list
    for (const auto& box : boxes) box->display();
    if (!s.tutorialactive) return;
    if (s.delay > 0) {
        // The frame that uses up the delay still returns: with 0.03 left and a deltatime of 0.05,
        // delay becomes -0.02 and the step runs on the next frame.
        s.delay -= Game::state().deltatime;
        return;
    }
    runstep();
}

void Tutorial::textbox(double x, double y, const dyn::Value& contents, int halign, int valign,
                       bool clicktodismiss, const std::string& voice, bool supportsymbols) {
    const auto box = TextboxCommand::plain(x, y, halign, valign, contents);
    box->voice = voice;
    box->actualtextbox->backingtexture = "ui/panels/borderless_blue";
    if (!clicktodismiss) box->type = TextboxCommand::TIMEDBOX;
    // A '[' in any line, as in "[yellow]End Turn[]", turns symbols on even when the caller did not
    // ask for them.
    box->supportsymbols =
        supportsymbols || std::any_of(box->contents.begin(), box->contents.end(),
                                      [](auto& l) { return l.find('[') != std::string::npos; });
    state().textboxes.push_back(box);
}

void Tutorial::addindicator(double x, double y, const std::string& name) {
    auto box = std::make_shared<TextboxCommand>();
    // Puts the box at (0, 0), so x and y have to be set after it.
    box->setvoice(nullptr);
    box->type = TextboxCommand::INDICATOR;
    box->x = x;
    box->y = y;
    box->contents = {name};
    state().textboxes.push_back(box);
}

void Tutorial::showarrow(double x, double y, const std::string& direction) {
    addindicator(x, y, direction);
}
void Tutorial::addsinglesmoke(double x, double y) { addindicator(x, y, "smoke"); }
void Tutorial::addfastsinglesmoke(double x, double y) { addindicator(x, y, "fastsmoke"); }

void Tutorial::smokecross(double x, double y, double w, double h, void (*puff)(double, double)) {
    // With x 1000, y 900 and the default 350 and 500, the centre is (650, 400) and the puffs go to
    // (650, 336), (586, 400), (714, 400) and (650, 464).
    const double cx = x - w, cy = y - h;
    puff(cx, cy - 64);
    puff(cx - 64, cy);
    puff(cx + 64, cy);
    puff(cx, cy + 64);
}

void Tutorial::showsmoke(double x, double y, double w, double h) {
    smokecross(x, y, w, h, &addsinglesmoke);
}
void Tutorial::showfastsmoke(double x, double y, double w, double h) {
    smokecross(x, y, w, h, &addfastsinglesmoke);
}

void Tutorial::showsmokeonnode(const elements::GraphNode& node) {
    const auto& floors = states::Dungeon::state().floor;
    if (floors.empty() || !floors.front()) return missed("a floor for the smoke");
    const auto& floor = *floors.front();
    showsmoke(node.xoff + node.x + floor.camerax, node.yoff + node.y + floor.cameray);
}

void Tutorial::missed(const std::string& what) {
    // insert reports true only for a new text, so a step that fails every frame logs one warning.
    if (state().missed.insert(what).second)
        kit::log::Log::warning("Tutorial: no " + what + "; that part is skipped");
}

void Tutorial::smokesound() { audio::AudioControl::play("_diceburn"); }

bool Tutorial::alltextboxesfinished() {
    const auto& boxes = state().textboxes;
    // An empty list counts as finished. Indicators are asked too, so each entry needs an
    // actualtextbox.
    return std::all_of(boxes.begin(), boxes.end(),
                       [](const auto& box) { return box->actualtextbox->dismissed; });
}

void Tutorial::closealltextboxes() {
    for (const auto& box : state().textboxes) {
        // An indicator has no closing animation here: -1 matches none of the Type values. It stays
        // in the list until clearalltextboxes.
        if (box->type >= TextboxCommand::INDICATOR)
            box->type = -1;
        else if (!box->actualtextbox->dismissed)
            box->actualtextbox->animate_out();
    }
}

void Tutorial::clearalltextboxes() {
    auto& boxes = state().textboxes;
    for (const auto& box : boxes) box->dispose();
    boxes.clear();
}
