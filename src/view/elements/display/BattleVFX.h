#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
}

namespace elements {

// A fighter's one battle effect: a short vector animation over the fighter, chosen by name
// from a fixed table; a new effect cuts the running one off.
class BattleVFX : public dyn::Reflected {
public:
    struct Entry {
        std::string effect, name, pack;
        int offsetx = 0, offsety = 0;
        double speed = 1;
    };
    // Every effect name with its animation, pack, offset and speed, in table order.
    static const std::vector<Entry>& supported();
    static const Entry* find(const std::string& effect);
    static bool issupported(const std::string& effect) { return find(effect) != nullptr; }
    static std::string path(const Entry& entry);

    // "elements.BattleVFX".
    static const dyn::Class& reflection();

    ~BattleVFX() override;

    // Starts the effect anchored at (x, y); false for a name the table lacks.
    bool play(const std::string& effect, double x, double y);
    bool isplaying() const { return playing; }
    void update();
    void draw();
    void remove();
    void dispose();

    std::shared_ptr<displayobjects::AnimatedAESprite> animation;
    bool playing = false;
};

} // namespace elements
