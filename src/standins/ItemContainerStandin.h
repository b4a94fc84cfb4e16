#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CollectibleStandin;
namespace elements {
class Equipment;
}

// A grid of item slots (rewards and the backpack: elements.ItemContainer): kind 0 is the
// backpack's 4 x 5 on "Largepanel", kind 1 the equipped cards' 3 x 2 on "Smallpanel". Each
// item sits at its top-left cell and covers its footprint.
class ItemContainerStandin {
public:
    using ItemPtr = std::shared_ptr<CollectibleStandin>;
    using CardPtr = std::shared_ptr<elements::Equipment>;

    ItemContainerStandin(double x, double y, double bgoffsetx, double bgoffsety, std::int32_t kind);

    double x, y;
    double backgroundx, backgroundy;
    std::int32_t columns, rows;
    std::string panel;
    // The first slot a dragged card would cover this frame, -1 when none.
    std::int32_t highlightcolumn = -1, highlightrow = -1;

    struct Placed {
        ItemPtr item;
        std::int32_t column, row;
    };
    const std::vector<Placed>& items() const { return _items; }

    // True when the item's footprint lies inside the grid at that cell and is free.
    bool fitcheck(const CollectibleStandin& item, std::int32_t column, std::int32_t row) const;
    // Into the first free place that fits, scanning row by row; false when none does.
    bool add(const ItemPtr& item, bool final = true);
    // A new card and its item at the first free place, scanning column by column when
    // columnfirst is set; the uses value is kept only while rust is counted.
    bool addandcreate(const std::string& name, bool upgraded, std::int32_t uses,
                      bool columnfirst = true);
    // Takes out and disposes the first item holding a card of that name, letter case
    // ignored; false when there is none.
    bool removeequipment(const std::string& name);
    void empty();
    // The cards row by row (column by column with the flag), and their uses values.
    std::vector<CardPtr> getlist(bool columnorder = false) const;
    std::vector<std::int32_t> getrustvalues(bool columnorder = false) const;
    // Every slot through Inventory.drawequipmentslot; keeps the first highlighted one.
    void draw();

private:
    bool place(const ItemPtr& item, bool columnfirst);
    std::vector<Placed> ordered(bool columnorder) const;
    std::vector<Placed> _items;
};
