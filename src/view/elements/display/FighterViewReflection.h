#pragma once

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

class Fighter;

// The drawing's members of "elements.Fighter", which scripts reach by name: the HUD's
// objects, and the display's fields and methods.
class FighterViewReflection {
public:
    static void hud(dyn::ClassBuilder<Fighter>& b);
    static void display(dyn::ClassBuilder<Fighter>& b);
};

} // namespace elements
