/*
 * Declares a non-copyable rectangle widget that stores a position and visibility beside a
 * primitive built on demand.
 */
#pragma once

#include <memory>

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "dyn/Reflected.h"

namespace displayobjects {

// One filled rectangle shown each frame; its quad is made on the first show.
class FillRect : public dyn::Reflected {
public:
    FillRect() = default;
    FillRect(const FillRect&) = delete;
    FillRect& operator=(const FillRect&) = delete;
    static const dyn::Class& reflection();
    void show(double x, double y, double width, double height, int col, double alpha = 1.0);
    void draw();
    // Keeps the quad, so a later show reuses it.
    void remove();
    void dispose();
    double get_x() const { return _x; }
    double get_y() const { return _y; }
    double set_x(double v);
    double set_y(double v);
    bool get_visible() const { return _visible; }
    bool set_visible(bool v);

    // Changed by show and dispose together with quad; it picks between building and updating.
    bool created = false;
    double _x = 0, _y = 0;
    bool _visible = true;
    // Null until the first show and again after dispose.
    std::shared_ptr<LumenkitPrimative> quad;
};

} // namespace displayobjects
