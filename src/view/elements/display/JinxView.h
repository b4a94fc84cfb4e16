#pragma once

namespace elements {

class Jinx;

// A jinx's card panel: made once, drawn where the jinx stands, taken off the screen.
class JinxView {
public:
    static void createpanel(Jinx& jinx);
    static void draw(Jinx& jinx);
    static void remove(Jinx& jinx);
};

} // namespace elements
