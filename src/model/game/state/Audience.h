#pragma once

namespace dyn {
class Class;
}

// The imagined audience's reactions to game moments, as sound events.
class Audience {
public:
    static void selectcharacter(bool unlocked);
    static void lowhealthhit() {}
    static void enemywins() {}
    // "Audience": the three reactions by name.
    static const dyn::Class& reflection();
};
