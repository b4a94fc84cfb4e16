#pragma once

#include <memory>

#include "dyn/Reflected.h"

namespace displayobjects {

class LumenkitSprite;

// A die face in miniature: one sprite with the six little faces, then the empty and the
// solid pip (frames 6 and 7). Built on the first draw.
class TinyDiceGraphic : public dyn::Reflected {
public:
    // "displayobjects.TinyDiceGraphic".
    static const dyn::Class& reflection();

    static constexpr int EMPTY = 6, SOLID = 7;
    static constexpr double SIZE = 120;

    TinyDiceGraphic();
    ~TinyDiceGraphic() override;

    void create(int frame);
    void draw(double x, double y, int frame, double alpha = 1.0);
    // Scaled about the die's centre, which stays where an unscaled die has it.
    void draw_withscale(double x, double y, int frame, double scale = 1.0, double alpha = 1.0);
    void remove();
    void dispose();

    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double get_alpha() const { return _alpha; }
    double set_x(double v);
    double set_y(double v);
    double set_alpha(double v);

    double _x = 0, _y = 0, _alpha = 0;
    bool created = false;
    std::unique_ptr<LumenkitSprite> dicegfx;

private:
    void place(double x, double y, int frame, double alpha);
};

} // namespace displayobjects
