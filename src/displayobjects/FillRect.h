#pragma once

#include <memory>

#include "displayobjects/LumenkitPrimative.h"

namespace displayobjects {

// One filled rectangle shown each frame; its quad is made on the first show.
class FillRect {
public:
    void show(double x, double y, double width, double height, int col, double alpha = 1.0);
    void draw();
    void remove();
    void dispose();
    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double set_x(double v);
    double set_y(double v);
    bool get_visible() const { return _visible; }
    bool set_visible(bool v);

    bool created = false;
    double _x = 0, _y = 0;
    bool _visible = true;
    std::unique_ptr<LumenkitPrimative> quad;
};

} // namespace displayobjects
