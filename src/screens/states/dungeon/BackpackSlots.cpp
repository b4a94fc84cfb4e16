/*
 * Works out, slot by slot, where the mouse points and where a dragged card would land, and draws a
 * grid's background, slots and cards. The results go into the shared GridPointer state, which
 * Backpack reads for its preview and on release. Highlight boxes are kept in Inventory's map
 * between frames until dispose empties it.
 */
#include "states/dungeon/BackpackSlots.h"

#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "elements/rewards/GridPointer.h"
#include "states/dungeon/Backpack.h"

namespace states {

namespace {

// Coordinates are cut to whole pixels: 327.6 and 343 with "_2" give "327_343_2". A grid that moves
// gets new keys, and its earlier boxes stay in the map until dispose.
std::string key(double sx, double sy, const char* which) {
    return std::to_string(static_cast<long long>(sx)) + "_" +
           std::to_string(static_cast<long long>(sy)) + which;
}

// Whether a card of that size held with its cell on the mouse's slot covers slot (sx, sy).
bool covered(std::int32_t size, std::int32_t slotselected, double sx, double sy) {
    const auto& s = Inventory::state();
    const double mx = Screen::state().mousex, my = Screen::state().mousey;
    // True when the mouse is in the slot dx columns and dy rows away from this one, so at(-1, 0)
    // means this slot is the right-hand neighbour of the mouse's.
    auto at = [&](double dx, double dy) {
        return lumenkit::Geom::inbox(mx, my, sx + dx * s.slotwidth, sy + dy * s.slotheight,
                                     s.slotwidth, s.slotheight);
    };
    switch (size) {
    case 1: return at(0, 0);
    // With slotselected 0 or 1 the card covers the mouse's slot and the one below it; from 2 up,
    // that slot and the one above.
    case 2: return at(0, 0) || at(0, slotselected < 2 ? -1 : 1);
    case 3: return at(0, 0) || at(-1, 0);
    case 4: return at(0, 0) || at(-1, 0) || at(0, -1) || at(-1, -1);
    default: return false;
    }
}

} // namespace

bool BackpackSlots::draw(double sx, double sy, std::int32_t column, std::int32_t row) {
    auto& s = Inventory::state();
    // Only a hit writes the hot slot, so the caller must set it back to -1 before each frame, as
    // Backpack::widgets does.
    if (lumenkit::Geom::inbox(Screen::state().mousex, Screen::state().mousey, sx, sy, s.slotwidth,
                              s.slotheight)) {
        elements::GridPointer::state().hotslotx = column;
        elements::GridPointer::state().hotsloty = row;
    }
    auto dragged = std::dynamic_pointer_cast<elements::Collectible>(Game::ui().active_collectible);
    const bool lit = dragged && covered(dragged->size, dragged->slotselected, sx, sy);
    lumenkit::Gfx::set_linethickness(6);
    // Both boxes are made together, so finding "_2" proves "_1" is there too.
    if (!s.drawboxmap.count(key(sx, sy, "_2"))) {
        s.drawboxmap[key(sx, sy, "_1")] = std::make_shared<displayobjects::DrawBox>();
        s.drawboxmap[key(sx, sy, "_2")] = std::make_shared<displayobjects::DrawBox>();
    }
    s.drawbox1 = s.drawboxmap[key(sx, sy, "_1")];
    s.drawbox2 = s.drawboxmap[key(sx, sy, "_2")];
    if (lit) s.drawbox2->show(sx + 12, sy + 18, s.slotwidth - 60, s.slotheight - 60, 0x88DD88, 0.8);
    return lit;
}

void BackpackSlots::dispose() {
    auto& s = Inventory::state();
    for (auto& [name, box] : s.drawboxmap) {
        box->remove();
        box->dispose();
    }
    s.drawboxmap.clear();
}

void BackpackSlots::makebackground(elements::ItemContainer& grid, const char* frame) {
    auto& background = grid.background;
    background = std::make_shared<displayobjects::LumenkitSprite>();
    background->x = grid.x + 4 - grid.bgoffsetx;
    background->y = grid.y + 4 - grid.bgoffsety;
    background->uses4kasset = Screen::state().use4kassets;
    if (const auto atlas = Art::getequipmentbackpackatlas(); atlas && frame)
        background->addimageframefromatlas(frame, *atlas);
    background->set_scale(1.0);
}

void BackpackSlots::drawgrid(elements::ItemContainer& grid, bool selectmode, bool upgrademode) {
    const auto& slots = Inventory::state();
    // Placed anew on each draw, since a screen may move the grid after its background was made.
    grid.background->x = grid.x + 4 - grid.bgoffsetx;
    grid.background->y = grid.y + 4 - grid.bgoffsety;
    grid.background->draw();
    auto& drop = elements::GridPointer::state();
    for (std::int32_t r = 0; r < grid.height; ++r)
        for (std::int32_t c = 0; c < grid.width; ++c) {
            const bool lands = Inventory::drawequipmentslot(grid.x + slots.slotwidth * c,
                                                            grid.y + slots.slotheight * r, c, r);
            // The first landing slot in row order wins: if rows 0 and 1 of a column both land, row
            // 0 is kept as the card's top cell.
            if (!lands || drop.droprow != -1) continue;
            drop.dropcolumn = c;
            drop.droprow = r;
            // shared_from_this needs the grid to be owned by a shared_ptr already.
            drop.dropcontainer =
                std::static_pointer_cast<elements::ItemContainer>(grid.shared_from_this());
        }
    for (const auto& card : grid.cards(false)) card->draw(selectmode, upgrademode);
    if (selectmode && grid.get_selected()) grid.get_selected()->redrawselected();
}

} // namespace states
