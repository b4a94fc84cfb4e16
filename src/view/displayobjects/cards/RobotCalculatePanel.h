#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/cards/RobotCardPanel.h"

namespace displayobjects {

class Button;

// The robot's calculate card: the CPU counter as a bar of units under the target line, the
// jackpot zone below the target, the Calculate button that rolls once per press and, while
// a jackpot is collected, the rewards instead of the bar.
class RobotCalculatePanel : public RobotCardPanel {
public:
    // "displayobjects.RobotCalculatePanel".
    static const dyn::Class& reflection();

    // Units the bar can show; a target outside 1 to this is drawn as the nearest of them.
    static constexpr int UNITS = 21;
    // The target's plate: its left edge from the bar's, a gap past the bar's right rim; its
    // width, its right edge inside the card's rim; its labels' middle from the card's middle.
    static constexpr double TARGETLEFT = 252, TARGETWIDTH = 230, TARGETMID = 244;

    RobotCalculatePanel();
    ~RobotCalculatePanel() override;

    // The bar card always shows its panel at full strength.
    void paneldraw(Card& e, double x, double y, double alpha = 1.0) override;
    void remove() override;

    // A bar unit: empty, empty in the jackpot zone, counted, reached, jackpot, error.
    static Sprite newunit();
    void resizeunits(int h);

    Sprite backgroundbar, targetinfo, cursorinfo;
    std::vector<Sprite> unit;
    double unitheight = -1;
    Sprite blindpanel;
    Prints blindtext;
    // Each unit's count on it, so the bar reads as the counter's scale up to its target.
    Prints unitlabels;
    std::unique_ptr<Button> calculatebutton, calculatebutton_unavailable;

protected:
    // Its prints: the target label, the target value, the bar value and the error label.
    void buildface(Card& e) override;
    void drawface(Card& e, double x, double y, const elements::Fighter* robot) override;

private:
    // Where this frame's bar goes.
    struct Bar {
        int X = 0, pitch = 0, textnudge = 0, target = 0, T = 0, C = 0;
        double B = 0;
    };
    static Bar layout(const Card& e, double x, const elements::Fighter& robot);
    void drawmarkers(const elements::Fighter& robot, const Bar& b, double y);
    void drawbutton(Card& e, const elements::Fighter& robot, const Bar& b);
    void drawhelp(const Card& e, const Bar& b);
    void drawunits(const elements::Fighter& robot, const Bar& b);
    void drawunitlabel(int unit, int frame, const Bar& b);
    // The face of the units' counts at units this far apart.
    const std::shared_ptr<LocaleFont>& unitfont(int pitch);
    std::shared_ptr<LocaleFont> countface;
    std::string countfacefrom;
    void drawtexts(const elements::Fighter& robot, const Bar& b);
    void drawblind(const elements::Fighter& robot, const Bar& b, double x, double y);
};

} // namespace displayobjects
