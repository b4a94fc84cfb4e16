/*
 * Runs the copying screen frame by frame: update hands widgets and drawcopy to the shared frame,
 * and clicks are handled before the picture is drawn. The equipped grid's selection is the card to
 * copy; the buttons, copy and both drawing halves read it anew through selected. The state's
 * numbought splits a visit in two: at 0 the player picks and copies, above 0 the confirmation and
 * "Ok" take over. open has to run first, since the visit type it stores decides the button layout
 * and what done passes on when leaving.
 */
#include "states/dungeon/Copyshop.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/Smith.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/NodeVisit.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Button = displayobjects::Button;

Button& copybutton(std::size_t i) { return *Copyshop::state().button[i]; }

double buttonrow() { return StageSize::current().height - Copyshop::ROWRISE; }
double bw() { return ExtendedGui::state().buttonwidth; }

// A plain button whose click fades out into the step.
void fadebutton(std::size_t i, const char* label, double x, std::function<void()> step) {
    // The position goes through Gui first because show is given none.
    Gui::moveto(x, buttonrow());
    if (copybutton(i).show(label, 0, "", true)) NodeVisit::fadethen(std::move(step));
    copybutton(i).draw();
}

// The card shown centred, its top at y for a small card and at tally for a tall one.
double showcard(elements::Equipment& e, double y, double tally) {
    // Half the card's width comes off the stage's middle: a width of 600 on a middle of 1900 gives
    // x 1600.
    e.x = StageSize::current().widthmid - e.width * 0.5;
    e.y = e.size == 2 ? tally : y;
    e.draw();
    return e.y;
}

void centred(std::size_t i, double x, double y, const std::string& text) {
    // The alignment is shared by later text drawing, so it is put back to LEFT once this text is
    // drawn.
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    Copyshop::state().textfield[i]->drawno_translate(x, y, text);
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

// The instruction stands centred over the equipped grid.
void instruction(const std::string& text) {
    const auto& grid = *Inventory::state().equipmentslots;
    // Half the grid's width is cut to a whole number before it is added: 3 slots of 101 give
    // 151.5, hence 151.
    const double x = grid.x + static_cast<int>(grid.width * Inventory::state().slotwidth * 0.5);
    centred(1, x, grid.y - 120, text);
}

} // namespace

// Setting numbought back to 0 is what allows a copy again on the next visit.
void Copyshop::open(const std::string& type, const SmithPtr& smith) {
    State& s = state();
    s.type = type;
    s.smith = smith;
    s.numbought = 0;
}

// The price grows by 12 with each upgrade counted on the player: usedupgrade 0 gives 12, 2 gives
// 36. Without a player it is 12.
std::int32_t Copyshop::upgradecost() {
    const auto p = Game::player();
    return 12 * ((p ? p->usedupgrade : 0) + 1);
}

// A missing grid and an empty selection both come out as null, so callers need a single test.
std::shared_ptr<elements::Collectible> Copyshop::selected() {
    const auto& grid = Inventory::state().equipmentslots;
    return grid ? grid->get_selected() : nullptr;
}

bool Copyshop::canCopy() {
    const auto card = selected();
    const auto& bag = Inventory::state().backpack;
    return card && card->get_equipment() && bag && Inventory::spacein(*bag, *card);
}

// Tests numbought and canCopy itself rather than relying on buttons having done so; a second call
// in the same visit returns false.
bool Copyshop::copy() {
    if (state().numbought > 0 || !canCopy()) return false;
    const auto& e = *selected()->get_equipment();
    // The copy is created from the card's present state: a card with 2 uses remaining passes on 2,
    // and its upgraded state goes along. The original stays in its slot.
    if (!Inventory::state().backpack->addandcreate(e.name, e.upgraded, e.totalusesremaining))
        return false;
    // Sound, shake and count come after the backpack has accepted the card, so a refused copy
    // leaves the visit open for another try.
    audio::AudioControl::play("upgradeequipment");
    Screen::shake();
    ++state().numbought;
    return true;
}

// A map node is emptied once a copy was made.
void Copyshop::done() { reequipandleave(state().type == "shop"); }

void Copyshop::backpack() {
    Backpack::openfromcopyshop();
    changescene(Backpack::reflection());
}

void Copyshop::reset() { NodeVisit::opengrids(); }

void Copyshop::screeninit() {
    State& s = state();
    s.build(BACKDROP, false);
    s.makewidgets();
}

// Decides the frame's buttons from numbought, the visit type and canCopy. Buttons that do not
// belong to the present case are removed, since they persist in the state from frame to frame.
void Copyshop::buttons() {
    State& s = state();
    const double mid = StageSize::current().widthmid;
    if (s.numbought > 0) {
        // Button 4 needs no removal here: the frame that made the copy went through the canCopy
        // branch, which removed it.
        for (std::size_t i : {1, 2, 3}) copybutton(i).remove();
        return fadebutton(0, "Ok", mid - bw() * 0.5, &Copyshop::done);
    }
    copybutton(0).remove();
    const auto& screen = Screen::state();
    // A click above the button row drops the selection. The box ends at the row because "Copy"
    // still needs the selection when it is clicked.
    if (lumenkit::Mouse::leftclick() &&
        lumenkit::Geom::inbox(screen.mousex, screen.mousey, 0, 0, StageSize::current().width,
                              buttonrow()))
        Inventory::state().equipmentslots->set_selected(nullptr);
    const bool reward = s.type == "levelup";
    // With a middle of 1000 and a button width of 400, a reward visit puts its three buttons at
    // 200, 800 and 1400; otherwise the two stand at 400 and 1200. Both "Copy" variants use this
    // position, so it is set before the branch.
    Gui::moveto(mid - bw() * (reward ? 2 : 1.5), buttonrow());
    if (canCopy()) {
        if (copybutton(1).show("Copy")) copy();
        copybutton(1).draw();
        copybutton(4).remove();
    } else {
        copybutton(1).remove();
        // A selection the backpack has no room for says why.
        copybutton(4).unavailableshow("Copy", selected() ? "Backpack full" : "");
        copybutton(4).draw();
    }
    if (reward) fadebutton(2, "Backpack", mid - bw() * 0.5, &Copyshop::backpack);
    fadebutton(3, "Leave", reward ? mid + bw() : mid + bw() * 0.5, [] { reequipandleave(); });
}

void Copyshop::drawafter() {
    const auto card = selected();
    if (!card || !card->get_equipment()) return;
    const double y = showcard(*card->get_equipment(), 720, 540);
    centred(0, StageSize::current().widthmid, y - 180,
            MyLocale::translate("A copy has been added to your backpack!"));
}

// With a card selected it shows the card, the question and the grid; without one, the prompt and
// the grid, provided the grid is active.
void Copyshop::drawbefore() {
    const auto& grid = Inventory::state().equipmentslots;
    const auto card = selected();
    if (card && card->get_equipment()) {
        const auto& e = card->get_equipment();
        showcard(*e, 300, 120);
        auto vars = std::make_shared<dyn::Dict>();
        vars->set("equipname", dyn::Value(MyLocale::translate(e->name)));
        instruction(MyLocale::variablestring(MyLocale::translate("Make a copy of {equipname}"),
                                             dyn::Value::object(vars)));
        grid->draw(true, false);
    } else if (grid->active) {
        instruction(MyLocale::translate("Select item to copy"));
        grid->draw(true, false);
        // A hotslotx of -1 means the pointer is on no slot; otherwise the grid is named as the
        // container under it.
        if (elements::GridPointer::state().hotslotx != -1)
            elements::GridPointer::state().hotcontainer = grid;
    }
}

bool Copyshop::widgets() {
    NodeVisit::clearhover();
    buttons();
    return true;
}

// A copy made this frame is confirmed from this frame on.
void Copyshop::drawcopy() {
    if (state().numbought > 0)
        drawafter();
    else
        drawbefore();
}

void Copyshop::update() { frame(&Copyshop::widgets, &Copyshop::drawcopy); }

void Copyshop::decompose() {
    NodeVisit::disposegrids();
    ShopScreen::decompose();
}

const dyn::Class& Copyshop::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Copyshop> b("states.Copyshop");
        NodeVisit::smithoperations(leavablelifecycle(std::move(b)));
        return b.build();
    }();
    return cls;
}

} // namespace states
