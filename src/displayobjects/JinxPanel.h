#pragma once

#include <memory>

#include "dyn/Reflected.h"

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
    std::unique_ptr<Print> description;
    bool created = false;
};

} // namespace displayobjects
