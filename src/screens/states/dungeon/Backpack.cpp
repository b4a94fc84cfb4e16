#include "states/dungeon/Backpack.h"

#include <string>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Statusbar.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/dungeon/BackpackLabels.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/NodeVisit.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using CardPtr = Backpack::CardPtr;
using GridPtr = Backpack::GridPtr;

// The guide on the 4K stage spans the equipped panel's width and stands over its heading,
// as tall as its title and four lines with as much room under them as over them, where a
// taller board stood half empty; its top then lines up with the backpack's heading.
constexpr double GUIDEHEIGHT = 720, GUIDEABOVEGRID = 280;

struct Cell {
    GridPtr grid;
    std::int32_t c = 0, r = 0;
};

Cell home(const CardPtr& card) {
    const auto& e = card->get_equipment();
    return {card->container.lock(), e ? e->column : 0, e ? e->row : 0};
}

void put(const CardPtr& card, const Cell& at) {
    if (!at.grid) return;
    at.grid->place(card, at.c, at.r);
    card->fixwidthheight();
}

void take(const CardPtr& card, const Cell& at) {
    if (at.grid) at.grid->remove(*card);
}

bool fits(const CardPtr& card, const Cell& at) {
    return at.grid && at.grid->fitcheck(*card, at.c, at.r);
}

// An empty cell: there, else one row up, else one row down, else home.
bool moveto(const CardPtr& card, const Cell& from, Cell to) {
    take(card, from);
    for (std::int32_t shift : {0, -1, 1}) {
        const Cell tried{to.grid, to.c, to.r + shift};
        if (!fits(card, tried)) continue;
        put(card, tried);
        return true;
    }
    put(card, from);
    return false;
}

// Two cards trade cells; a tall card one row from a small one in its own grid keeps clear
// of itself by moving its partner's new place by that row.
bool swap(const CardPtr& a, const Cell& from, const CardPtr& b, const Cell& other) {
    take(a, from);
    take(b, other);
    Cell anew = other, bnew = from;
    const std::int32_t rows = from.r - other.r;
    if (a->size != b->size && from.grid == other.grid && (rows == 1 || rows == -1)) {
        if (b->size == 2) anew.r += rows;
        if (a->size == 2) bnew.r -= rows;
    }
    if (fits(a, anew) && fits(b, bnew)) {
        put(a, anew);
        put(b, bnew);
        return true;
    }
    put(a, from);
    put(b, other);
    return false;
}

CardPtr dragged() {
    return std::dynamic_pointer_cast<elements::Collectible>(Game::ui().active_collectible);
}

// The grid under the pointer becomes the hot one unless an earlier grid was.
void drawgrid(const GridPtr& grid, const std::string& id, const BackpackLabels::Texts& texts) {
    if (!grid || !grid->active) return;
    auto& s = elements::GridPointer::state();
    grid->draw(false, false);
    BackpackLabels::draw(id, *grid, texts);
    if (s.hotslotx != -1 && !s.hotcontainer) s.hotcontainer = grid;
}

// The hero's own card fights every time but never stands in the grids: said on a plate under
// them, where Equipped counted one card fewer than the fight dealt. The plate stands this far
// under the equipped panel, its line this far inside it: slim, so that it keeps a margin over
// the status bar, where it pressed against it.
constexpr double OWNCARDGAP = 18, OWNCARDPADX = 48, OWNCARDPADY = 9;
// The face's bounds keep room over its capitals: the line lifted this much stands in the
// plate's middle, where its tails touched the rim.
constexpr double OWNCARDLIFT = 15;
std::string ownline() {
    const auto& player = Game::player();
    const auto card = player ? player->getskillcard() : nullptr;
    if (!card) return "";
    auto vars = std::make_shared<dyn::Dict>();
    vars->set("card", dyn::Value(MyLocale::translate(card->name)));
    return MyLocale::variablestring(
        MyLocale::translate("Your hero's own [yellow]{card}[] always fights too."),
        dyn::Value::object(vars));
}

} // namespace

bool Backpack::drawpreview() {
    const auto& s = elements::GridPointer::state();
    CardPtr card = dragged();
    if (!card && s.hotcontainer) card = s.hotcontainer->getitem(s.hotslotx, s.hotsloty);
    const auto& inv = Inventory::state();
    if (!card || !card->get_equipment() || !inv.equipmentslots) return false;
    elements::Equipment& e = *card->get_equipment();
    const auto& grid = *inv.equipmentslots;
    e.x = grid.x + inv.slotwidth * grid.width * 0.5 - e.width * 0.5;
    e.y = e.size == 2 || e.size == 4 ? 120 : 300;
    e.draw();
    return true;
}

void Backpack::drawguide() {
    auto& guide = state().guide;
    const auto& inv = Inventory::state();
    if (!inv.equipmentslots) return;
    if (!guide) guide = std::make_shared<displayobjects::TitledPanel>();
    // Over the equipped panel, edge to edge with it, from the top down to its heading.
    const auto& grid = *inv.equipmentslots;
    double left = grid.x, width = inv.slotwidth * grid.width;
    if (const auto& panel = grid.background)
        left = panel->x, width = panel->get_width() * panel->get_scale();
    guide->draw(left, grid.y - GUIDEABOVEGRID - GUIDEHEIGHT, width, GUIDEHEIGHT, "The backpack");
    // Centred on the board, where they hung from under its title over a void.
    guide->figures({"Cards in the backpack travel with you but sit out fights.",
                    "Drag a card to Equipped to fight with it.",
                    "Drag it back here to keep it for later.",
                    "Point at a card to see it large here."});
}

void Backpack::drawowncard() {
    const std::string line = state().returnscene == "dungeon" ? ownline() : "";
    auto& plate = Art::getplate("owncardplate");
    auto& text = Art::gettextfield("owncard");
    const auto& inv = Inventory::state();
    if (line.empty() || !inv.equipmentslots || !inv.equipmentslots->background) {
        plate.remove();
        text.remove();
        return;
    }
    const auto& l = MyLocale::state();
    auto& panel = *inv.equipmentslots->background;
    const double mid = panel.x + panel.get_width() * panel.get_scale() * 0.5;
    const double top = panel.y + panel.get_height() * panel.get_scale() + OWNCARDGAP;
    const double room = StageSize::current().width - mid - OWNCARDPADX;
    const auto& font =
        Symbol::bounds(line, l.notefont).width * 0.5 < room ? l.notefont : l.readablefont;
    const auto size = Symbol::bounds(line, font);
    plate.show(mid - size.width * 0.5 - OWNCARDPADX, top, size.width + 2 * OWNCARDPADX,
               size.height + 2 * OWNCARDPADY);
    text.drawno_translate(mid, top + OWNCARDPADY - OWNCARDLIFT, line, lumenkit::Col::WHITE, 1.0,
                          font, lumenkit::Text::CENTER);
}

namespace {

void setgrids(double bx, double by, double ex, double ey, bool backpack) {
    const auto& inv = Inventory::state();
    if (!inv.backpack) Inventory::prepare();
    inv.equipmentslots->active = true;
    if (backpack) inv.backpack->active = true;
    inv.backpack->set_selected(nullptr);
    inv.equipmentslots->set_selected(nullptr);
    inv.backpack->x = bx, inv.backpack->y = by;
    inv.equipmentslots->x = ex, inv.equipmentslots->y = ey;
    const auto floor = Dungeon::currentfloor();
    if (floor && floor->style)
        Backpack::state().background = Art::getanimateddungeonbackground(*floor->style);
}

void besideanvil(const char* returnscene) {
    const auto& inv = Inventory::state();
    if (!inv.backpack) Inventory::prepare();
    const double c = static_cast<int>(inv.slotwidth * 4 + 10);
    setgrids(10, inv.backpack->y, (StageSize::current().width - c) * 0.5 + c - inv.slotwidth * 1.5,
             inv.equipmentslots->y, true);
    Backpack::state().returnscene = returnscene;
}

} // namespace

void Backpack::openequipment() {
    setgrids(327, 343, 2338, 1150, true);
    state().returnscene = "dungeon";
    Inventory::reset();
}

void Backpack::openfromblacksmith() { besideanvil("blacksmith"); }
void Backpack::openfromcopyshop() { besideanvil("copyshop"); }
void Backpack::openupgrade() { setgrids(2037, 163, 2138, 1043, false); }

bool Backpack::drop(const CardPtr& card) {
    const auto& s = elements::GridPointer::state();
    const Cell from = home(card);
    if (!s.dropcontainer) {
        put(card, from);
        return false;
    }
    const Cell to{s.dropcontainer, s.dropcolumn, s.droprow};
    const CardPtr there = s.dropcontainer->getitem(s.dropcolumn, s.droprow);
    if (!there || there == card) return moveto(card, from, to);
    return swap(card, from, there, home(there));
}

void Backpack::leave() {
    if (const CardPtr held = dragged()) {
        put(held, home(held));
        held->snapback();
        Game::ui().active_collectible = nullptr;
    }
    Inventory::reequipplayer();
    const std::string& back = state().returnscene;
    if (back == "blacksmith" || back == "copyshop") {
        if (const dyn::Class* next =
                SceneSwitch::find(back == "blacksmith" ? "states.Blacksmith" : "states.Copyshop"))
            return changescene(*next);
    }
    backtomap();
}

void Backpack::reset() { Inventory::reset(); }

void Backpack::screeninit() {
    const auto floor = Dungeon::currentfloor();
    if (floor && floor->style)
        state().background = Art::getanimateddungeonbackground(*floor->style);
    state().statusbar = std::make_shared<displayobjects::Statusbar>();
}

void Backpack::drawscenery() {
    const auto& background = state().background;
    if (!background) return;
    background->update();
    if (!Screen::state().enabledisplay_backgrounds) return;
    background->drawBottom();
    background->drawTop();
}

bool Backpack::widgets() {
    elements::GridPointer::cleardrop();
    elements::GridPointer::state().hotcontainer = nullptr;
    elements::GridPointer::state().hotslotx = elements::GridPointer::state().hotsloty = -1;
    const auto& inv = Inventory::state();
    drawgrid(inv.equipmentslots, "equippedheading", {"EQUIPPED", "Drop a card here", "", "", true});
    drawgrid(inv.backpack, "backpackheading",
             {"IN BACKPACK", "Drop a card here", "Nothing in the backpack yet",
              "Drop a card here to carry it"});
    drawowncard();
    if (!drawpreview() && state().returnscene == "dungeon") {
        drawguide();
    } else if (state().guide) {
        state().guide->remove();
    }
    if (const auto& bar = state().statusbar) bar->draw(Game::player().get());
    Gui::moveto(BUTTONX, StageSize::current().height - BUTTONRISE);
    displayobjects::Button& back = Art::getbutton("backpackback");
    if (back.show("Back")) NodeVisit::fadethen(&Backpack::leave);
    back.draw();
    if (const CardPtr held = dragged()) {
        if (lumenkit::Mouse::leftheld()) {
            held->draw(false, false);
        } else {
            // A card that found a new cell stands there already.
            if (!drop(held)) held->snapback();
            held->redraw();
            Game::ui().active_collectible = nullptr;
        }
    }
    return true;
}

void Backpack::update() { frame(&Backpack::widgets); }

void Backpack::decompose() {
    State& s = state();
    if (s.background) s.background->remove();
    if (s.statusbar) s.statusbar->remove(Game::player().get());
    s.guide.reset();
    Art::clearupdisplayobjects();
    Inventory::dispose();
    elements::GridPointer::state().hotcontainer = nullptr;
    elements::GridPointer::cleardrop();
}

const dyn::Class& Backpack::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Backpack> b("states.Backpack");
        lifecycle(b)
            .staticMethod("openequipment", [] { openequipment(); })
            .staticMethod("openfromblacksmith", [] { openfromblacksmith(); })
            .staticMethod("openfromcopyshop", [] { openfromcopyshop(); })
            .staticMethod("openupgrade", [] { openupgrade(); });
        return b.build();
    }();
    return cls;
}

} // namespace states
