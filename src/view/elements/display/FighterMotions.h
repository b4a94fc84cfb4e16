#pragma once

#include <memory>
#include <string>

namespace displayobjects {
class AnimatedAESprite;
class ISprite;
} // namespace displayobjects

namespace elements {

class Fighter;

// A fighter's attack and hurt motions, the documents "attack.json" and "hurt.json" beside
// its body's: each is shown in the body's place, from its start, while the fighter's
// attack or hurt time runs (a hurt over an attack). They share the body's atlas, so they
// are disposed before it.
class FighterMotions {
public:
    using Sprite = std::shared_ptr<displayobjects::AnimatedAESprite>;
    using Body = std::shared_ptr<displayobjects::ISprite>;

    // The motions found beside document, drawn with the body's atlas; none when the body is
    // no animation or its folder has neither motion.
    static std::shared_ptr<FighterMotions> load(const Body& body, const std::string& document);

    FighterMotions(const Body& body, Sprite attack, Sprite hurt);
    bool belongsto(const Body& body) const;
    // The sprite that stands for the fighter this frame, every other one taken off.
    Body pick(const Fighter& f);
    void update();
    void set_glowfilter(bool glow);
    // Both motions drawn at scale, as the body is.
    void set_scale(double scale);
    void remove();
    void dispose();

private:
    std::weak_ptr<displayobjects::ISprite> body;
    Sprite attack, hurt;
    Sprite showing;
};

} // namespace elements
