#pragma once

#include <string>

// The part of a figure's canvas its pixels cover, read once from the body picture of its
// animation's atlas: the canvases are alike, the creatures drawn in them are not.
class FigureBounds {
public:
    // Fractions of the canvas, from its top left corner.
    struct Box {
        double left = 0, top = 0, right = 1, bottom = 1;
        bool measured = false; // false: the whole canvas, its body unread
    };
    // The whole canvas when the folder's atlas, its picture or its body cannot be read.
    static Box ofanimation(const std::string& folder);
    // The box of the pixels of the region (x, y, width, height) of picture whose alpha
    // passes a faint edge; the whole region when none does.
    static Box opaque(const std::string& picture, int x, int y, int width, int height);
};
