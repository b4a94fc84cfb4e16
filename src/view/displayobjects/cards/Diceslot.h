#pragma once

#include <memory>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/equipment/DiceSlotType.h"

namespace displayobjects {

class Button;
class FillRect;
class LumenkitSprite;
class Print;

// The picture of one dice slot on a card: its frame, the decoration under a restricted
// slot, labels naming the restriction (a condition's on one line under the frame) and, for a
// skill slot, a button in place of the frame. The look is fixed by the slot kind and the card's
// colour when built.
class Diceslot : public dyn::Reflected {
public:
    // "displayobjects.Diceslot".
    static const dyn::Class& reflection();

    Diceslot(elements::DiceSlotType type, int col);
    ~Diceslot() override;

    void create(elements::DiceSlotType type, int col);
    // Label x is the card's centre line for the labels; countdown the card's countdown left.
    void draw(int labelx, double labelalpha, double imagealpha, int countdown);
    void remove();
    void dispose();

    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double set_x(double v);
    double set_y(double v);

    double _x = 0, _y = 0;
    bool created = false;
    elements::DiceSlotType type = elements::DiceSlotType::NORMAL;
    std::unique_ptr<LumenkitSprite> slotimage;
    std::unique_ptr<Button> slotbutton;
    bool showbutton = false;
    int col = 0;
    int xslotoffset = 0, yslotoffset = 0, xdecoffset = 0, ydecoffset = 0;
    std::unique_ptr<LumenkitSprite> slotdecoration;
    bool showdecoration = false;
    std::vector<std::unique_ptr<Print>> restrictiontext;
    int restrictionyoffset1 = 0, restrictionyoffset2 = 0;
    // Label 0 is the condition, centred under the frame on a tag hung from the frame's foot.
    bool captionbelow = false;
    std::unique_ptr<FillRect> captiontag;

private:
    // A condition's widest line: under the left slot of a card with two it stays inside the
    // card's edge.
    static constexpr double CAPTIONROOM = 264;
    void look();
    void frame(const std::string& image, int dx = 0, int dy = 0);
    void decoration(const std::string& image, int dx, int dy);
    void label(std::size_t i, const std::string& text, double room = CAPTIONROOM);
    void shaded(const std::string& word, const std::string& value = "");
    bool cachecleared() const;
    void drawtag(Print& caption, double alpha);
};

} // namespace displayobjects
