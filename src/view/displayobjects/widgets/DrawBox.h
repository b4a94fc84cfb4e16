#pragma once

#include <array>
#include <memory>

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "dyn/Reflected.h"

namespace displayobjects {

// The outline of a rectangle as four bars inside it, the line thickness wide.
class DrawBox : public dyn::Reflected {
public:
    DrawBox() = default;
    DrawBox(const DrawBox&) = delete;
    DrawBox& operator=(const DrawBox&) = delete;
    static const dyn::Class& reflection();
    void show(double x, double y, double width, double height, int col, double alpha = 1.0);
    void draw();
    void remove();
    void dispose();
    bool get_visible() const { return _visible; }
    bool set_visible(bool v);

    bool created = false;
    bool _visible = true;
    // Top, bottom, left, right.
    std::array<std::shared_ptr<LumenkitPrimative>, 4> quads;
};

} // namespace displayobjects
