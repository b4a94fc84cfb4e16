#pragma once

#include <memory>
#include <vector>

#include "displayobjects/EquipmentPanel.h"

namespace elements {
class Fighter;
}

namespace displayobjects {

class Button;

// The robot's calculate card: the CPU counter as a bar of units under the target line, the
// jackpot zone below the target, the Calculate button that rolls once per press and, while
// a jackpot is collected, the rewards instead of the bar.
class RobotCalculatePanel : public EquipmentPanel {
public:
    // "displayobjects.RobotCalculatePanel".
    static const dyn::Class& reflection();

    // Units the bar can show; a target outside 1 to this is drawn as the nearest of them.
    static constexpr int UNITS = 21;

    RobotCalculatePanel();
    ~RobotCalculatePanel() override;

    void create(int colour, Card& e) override;
    void paneldraw(Card& e, double x, double y, double alpha = 1.0) override;
    void jackpotpaneldraw(Card& e, double x, double y);
    void draw(Card& e, double x, double y, double alpha = 1.0) override;
    void remove() override;

    // A bar unit: empty, empty in the jackpot zone, counted, reached, jackpot, error.
    static Sprite newunit();
    void resizeunits(int h);

    Sprite backgroundbar, targetinfo, cursorinfo;
    std::vector<Sprite> unit;
    double unitheight = -1;
    Sprite blindpanel;
    Prints blindtext;
    // The target label, the target value, the bar value and the error label.
    Prints robottextfield;
    std::unique_ptr<Button> calculatebutton, calculatebutton_unavailable;
    Sprite jackpotpanel;

private:
    // Where this frame's bar goes.
    struct Bar {
        int X = 0, pitch = 0, textnudge = 0, target = 0, T = 0, C = 0;
        double B = 0;
    };
    static Bar layout(const Card& e, double x, const elements::Fighter& robot);
    void drawmarkers(const elements::Fighter& robot, const Bar& b, double y);
    void drawbutton(Card& e, const elements::Fighter& robot, const Bar& b);
    void drawunits(const elements::Fighter& robot, const Bar& b);
    void drawtexts(const elements::Fighter& robot, const Bar& b);
    void drawblind(const elements::Fighter& robot, const Bar& b, double x, double y);
};

} // namespace displayobjects
