#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace guiparts {

// One recorded GUI drawing, replayed at the end of the frame through FutureDraw.
// Kinds: 0 fillbox, 1 drawbox, 2 print, 3 nothing, 4 drawimage, 5 drawtile,
// 6 print without translation.
class Rendercommandclass : public dyn::Reflected {
public:
    int type = 0;
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;
    int col = 0;
    double alpha = 0;
    // Font name; the image name (kind 4) or tileset name (kind 5).
    std::string font;
    // Text alignment; the tile number (kind 5).
    int align = 0;
    double size = 0;
    // Holds a recording of the current frame.
    bool active = false;

    void setto(int type, double x, double y, double width, double height, int col, double alpha,
               const std::string& text, const std::string& font, double size, int align);
    void draw() const;

    // "_Gui.Rendercommandclass" by name.
    static const dyn::Class& reflection();
};

} // namespace guiparts
