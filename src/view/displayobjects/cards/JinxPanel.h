#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/locale/LineFit.h"

namespace elements {
class Jinx;
}

namespace displayobjects {

class LumenkitSprite;
class LumenkitTextField;
class Print;

// The card of a jinx on show: a solid panel of fixed size, the jinx's name and its card text.
class JinxPanel : public dyn::Reflected {
public:
    // "displayobjects.JinxPanel".
    static const dyn::Class& reflection();

    static constexpr double WIDTH = 792, HEIGHT = 360;
    // The description's lines, in the readable face: two fit the card's height, each more
    // makes the card this much taller.
    static constexpr double LINESTEP = 60;

    JinxPanel();
    ~JinxPanel() override;

    void create(int col, const elements::Jinx& jinx);
    void paneldraw(const elements::Jinx& jinx, double x, double y, double alpha = 1.0);
    void draw(const elements::Jinx& jinx, double x, double y, double alpha = 1.0);
    void remove();

    double x = 0, y = 0;
    int col = 11;
    std::unique_ptr<LumenkitSprite> panelimage;
    std::unique_ptr<LumenkitTextField> titletext;
    std::unique_ptr<Print> description; // its first line
    std::vector<std::unique_ptr<Print>> morelines;
    bool created = false;

private:
    // The height the card's description needs.
    double height() const;
    void drawdescription(double mid, double top, double alpha);
    std::vector<std::string> lines;
    LineFit descriptionfit;
};

} // namespace displayobjects
