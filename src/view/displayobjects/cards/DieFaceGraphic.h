#pragma once

#include <memory>

#include "dyn/Reflected.h"

namespace displayobjects {

class LumenkitSprite;

// One die's face sprite at a size: the six faces, then the size's own frames, placed and
// faded as one. Built on first use; the fight's die and the miniature are this at a size.
class DieFaceGraphic : public dyn::Reflected {
public:
    // NORMAL: the fight's die, with the blind, locked and flash images after the faces.
    // TINY: the miniature, with the empty and the solid pip after them.
    enum class Size { NORMAL, TINY };

    // The side of an unscaled face.
    static constexpr double SIZE = 120;

    explicit DieFaceGraphic(Size size);
    ~DieFaceGraphic() override;

    void create(int frame);
    void draw(double x, double y, int frame, double alpha = 1.0);
    // Scaled about the die's centre, which stays where an unscaled die has it.
    void draw_withscale(double x, double y, int frame, double scale = 1.0, double alpha = 1.0);
    void remove();
    virtual void dispose();

    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double get_alpha() const { return _alpha; }
    double set_x(double v);
    double set_y(double v);
    double set_alpha(double v);

    const Size size;
    double _x = 0, _y = 0, _alpha = 0;
    bool created = false;
    std::unique_ptr<LumenkitSprite> dicegfx;

private:
    void place(double x, double y, int frame, double alpha);
};

} // namespace displayobjects
