#pragma once

namespace displayobjects {
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class Fighter;

// The fighter's innate traits on the fight screen: the trait box and its line.
class InnateView {
public:
    // A freshly fired trait brightens the box, fading as the frames pass.
    static void show(Fighter& fighter, displayobjects::LumenkitSprite& box,
                     displayobjects::Print& printer);
};

} // namespace elements
