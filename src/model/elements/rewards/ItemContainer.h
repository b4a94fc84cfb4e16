#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
}

namespace elements {

class Collectible;
class Equipment;

// A grid of equipment cards (the backpack, the equipped panel): each card sits in its
// top-left cell only and covers one cell, two stacked, two side by side or two by two.
class ItemContainer : public dyn::Reflected {
public:
    using CardPtr = std::shared_ptr<Collectible>;
    using EquipmentPtr = std::shared_ptr<Equipment>;

    // Kind 0 is the 4 x 5 backpack on "Largepanel", kind 1 the 3 x 2 panel on "Smallpanel".
    ItemContainer(double x, double y, double bgoffsetx, double bgoffsety, std::int32_t kind);
    static const dyn::Class& reflection();

    // A card and its anchor cell, as the run save stores them.
    struct Placed {
        EquipmentPtr equipment;
        std::int32_t row, col;
    };

    // By column, then row.
    std::vector<std::vector<CardPtr>> contents;
    std::int32_t type = 0;
    double x = 0, y = 0;
    std::int32_t width = 0, height = 0;
    double bgoffsetx = 0, bgoffsety = 0;
    std::shared_ptr<displayobjects::LumenkitSprite> background;
    // Set and read by the screens.
    bool active = false;

    bool slotfree(std::int32_t c, std::int32_t r) const;
    bool slotfree2(std::int32_t c, std::int32_t r) const;
    bool fitcheck(const Collectible& item, std::int32_t c, std::int32_t r) const;
    // At the first free place; false, logged, when there is none.
    bool add(const CardPtr& item, bool columnsfirst = true);
    void add2(const CardPtr& item);
    bool addandcreate(const std::string& name, bool upgraded, std::int32_t rust,
                      bool columnsfirst = true);
    // At the saved cell; a cell outside the grid or taken is logged and the first free
    // place used instead.
    CardPtr createandplace(const std::string& name, bool upgraded, bool weakened, std::int32_t rust,
                           std::int32_t row, std::int32_t col);
    // Cells outside the grid are logged and left alone.
    void place(const CardPtr& item, std::int32_t c, std::int32_t r);
    void remove(const Collectible& item);
    bool removeequipment(const std::string& name);
    CardPtr getitem(std::int32_t c, std::int32_t r) const;
    CardPtr getitem2(std::int32_t c, std::int32_t r) const;
    std::vector<EquipmentPtr> getlist(bool columnsfirst = false) const;
    std::vector<std::int32_t> getrustvalues(bool columnsfirst = false) const;
    std::vector<Placed> getlistwithpositions() const;
    // The cells its cards cover, a tall or wide card two and a big one four.
    std::int32_t cellsused() const;
    // The first cell, row by row, that no card covers: false when every cell is covered.
    bool firstfreecell(std::int32_t& c, std::int32_t& r) const;
    void empty();
    void dispose();
    void draw(bool selectmode, bool upgrademode);
    void updatecontentsposition();
    // One "[name, ...]" line per row; debugdraw prints them.
    std::vector<std::string> debuglines() const;
    void debugdraw(double tx, double ty) const;
    static std::string padstring(const std::string& text, std::int32_t length);

    // The cards in row-major order, or column-major.
    std::vector<CardPtr> cards(bool columnsfirst) const;
    const CardPtr& get_selected() const { return _selected; }
    const CardPtr& set_selected(CardPtr value);

private:
    bool inside(std::int32_t c, std::int32_t r) const;
    bool open(std::int32_t c, std::int32_t r) const;
    CardPtr at(std::int32_t c, std::int32_t r) const;
    bool sizeat(std::int32_t c, std::int32_t r, std::initializer_list<std::int32_t> sizes) const;
    bool room(const Collectible& item, std::int32_t c, std::int32_t r) const;
    CardPtr create(const std::string& name, bool upgraded, bool weakened, std::int32_t rust);
    void position(Collectible& item) const;
    CardPtr _selected;
};

} // namespace elements
