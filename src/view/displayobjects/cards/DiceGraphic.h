#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "displayobjects/cards/DieFaceGraphic.h"

namespace elements {
class Dice;
}

namespace displayobjects {

class LumenkitSprite;
class Print;

// One die in a fight: the die face at the normal size, whose frames 6 to 8 are the blind,
// locked and flash images, the burning or frozen overlay the die's animations load, and the
// print of its burning cost.
class DiceGraphic : public DieFaceGraphic {
public:
    // "displayobjects.DiceGraphic".
    static const dyn::Class& reflection();

    static constexpr int BLIND = 6, LOCKED = 7, FLASH = 8;

    explicit DiceGraphic(std::int32_t value);
    ~DiceGraphic() override;
    // The die's graphic, made on first use.
    static DiceGraphic& of(elements::Dice& die);

    // Built for the die's value, not for a frame.
    void create(std::int32_t value);
    // Faces outside 1 to 6 are logged and shown as 1.
    void changevalue(std::int32_t value);
    // The die's face for its state this frame: locked, blind or its base value.
    void draw(const elements::Dice& die);
    void drawframe(const elements::Dice& die, int frame);
    // "fire" and "alternate_fire" load the flames and a fresh cost print, "ice" the ice;
    // any other kind keeps the overlay there is.
    void loadoverlay(const std::string& kind);
    // Frames of the loaded overlay; 0 while none is loaded.
    std::int32_t overlayframes() const;
    void drawoverlay(double x, double y, std::int32_t frame);
    void drawburncost(double x, double y, const std::string& label);
    // Takes the overlay and the cost print off the screen.
    void removeoverlay();
    void dispose() override;

    std::int32_t value = 0;
    std::unique_ptr<LumenkitSprite> overlayimage;
    std::unique_ptr<Print> burntext;

private:
    void place(const elements::Dice& die);
    void newoverlay(const std::string& prefix, int first, int count);
};

} // namespace displayobjects
