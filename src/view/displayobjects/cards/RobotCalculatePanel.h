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
    // The counter's column: its middle this far left of the card's middle, its width and
    // the height its units share, slim enough to leave the target its own room.
    static constexpr double BARSHIFT = 110, BARWIDTH = 196, UNITSPAN = 648;
    // The target's plate: its width, and its middle from the bar's, centred in the room
    // between the bar's right rim and the card's.
    static constexpr double TARGETWIDTH = 230, TARGETMID = 300;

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
    // X: the bar's middle; mid: the card's, under which the help and the button stand.
    struct Bar {
        int X = 0, mid = 0, pitch = 0, textnudge = 0, target = 0, T = 0, C = 0;
        double B = 0;
    };
    static Bar layout(const Card& e, double x, const elements::Fighter& robot);
    void drawmarkers(const elements::Fighter& robot, const Bar& b);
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
