#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class DrawImage;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class Equipment;
class ItemContainer;

// The card of one equipment in a grid: a tinted panel with the fitted name, brightened
// under the pointer, selected or dragged by the screens that draw it.
class Collectible : public dyn::Reflected {
public:
    using EquipmentPtr = std::shared_ptr<Equipment>;

    explicit Collectible(const std::string& creationname);
    static const dyn::Class& reflection();

    // The fitted, marked-up name and the plain text it was fitted for.
    struct CachedText {
        std::string text, id;
    };

    std::string name;
    std::string type;
    // 1 one cell, 2 tall, 3 wide, 4 big.
    std::int32_t size = 0;
    // While dragged: 2 when the lower half of a tall card is held, else 1; 0 otherwise.
    std::int32_t slotselected = 0;
    double x = 0, y = 0;
    double initialx = 0, initialy = 0;
    double width = 0, height = 0;
    std::int32_t basecol = 0;
    std::int32_t drawcol = 0;
    double bgoffsetx = 0, bgoffsety = 0;
    // The grid it was last placed in; the grid owns the card.
    std::weak_ptr<ItemContainer> container;
    // The panel, made on its first draw: cards rebuilt and never shown cost no sprite.
    std::shared_ptr<displayobjects::LumenkitSprite> background;
    // The panel's frame for the size: 0 short, 1 tall.
    int panelframe = 0;
    std::shared_ptr<displayobjects::Print> textfield;
    // The picture of what the card is, above its name, made on its first draw.
    std::shared_ptr<displayobjects::DrawImage> emblem;
    CachedText cachedtext;
    // How often cachename measured a text; tests read it.
    std::int32_t measurements = 0;

    const EquipmentPtr& get_equipment() const { return _equipment; }
    // Disposes the equipment held before when the new one is another.
    const EquipmentPtr& set_equipment(EquipmentPtr value);

    void fixwidthheight();
    void draw(bool selectmode, bool upgrademode);
    void redraw();
    void redrawselected();
    const CachedText& cachename();
    void snapback();
    void dispose();

private:
    void drawpanelandtext(std::int32_t tint, bool newtext);
    void handlepointer(bool selectmode);
    EquipmentPtr _equipment;
};

} // namespace elements
