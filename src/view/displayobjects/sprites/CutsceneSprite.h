#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "displayobjects/sprites/ISprite.h"
#include "dyn/Reflected.h"
#include "kit/gpu/Rect.h"

namespace elements {
class ExtendedTextureAtlas;
}

namespace displayobjects {

class AnimatedAESprite;

// A cutscene character with named states, one sprite each, of which one is current: its
// place, scale and alpha go to that sprite every frame, and scripts poll the last marker
// reached and whether the state's animation completed.
class CutsceneSprite : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<CutsceneSprite>;
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;

    // Replaces a state of that name; the replaced sprite leaves the screen and is freed.
    void addanimatedsprite(const std::string& name, const std::string& state,
                           const std::string& animationfile, const std::string& atlasfile,
                           bool loop, double speed);
    bool hasstate(const std::string& state) const { return sprites.count(state) != 0; }
    CutsceneSprite& show(const std::string& state, bool sync = false);
    void hide();
    void update();
    void draw();
    void remove();
    void dispose();
    double getwidth(const std::string& state) const;
    double getheight(const std::string& state) const;
    int get_frame() const;
    int set_frame(int value);
    bool get_paused() const;
    bool set_paused(bool value);
    void onComplete(std::function<void()> callback);
    // Whether the current state is one of the talking ones ("talking", "talking-angry").
    bool talking() const;
    // The room the figure takes standing idle, in stage units around its place (x, y): the
    // first frame of its idle state, else of the current one; nothing without either.
    std::optional<kit::gpu::Rect> footprint() const;
    // The footprint's top where the figure's drawn pixels start: an idle frame's bounds run
    // above a head or a crown by the clear rows of its art.
    std::optional<double> drawntop() const;

    static const dyn::Class& reflection();

    // What the log names it by: the sprite's name and the cutscene that made it.
    std::string name;
    std::string cutscene;
    std::string currentstate;
    std::map<std::string, std::shared_ptr<ISprite>> sprites;
    std::map<std::string, AtlasPtr> textures;
    int layer = 0;
    double x = 0, y = 0;
    double width = 0, height = 0;
    double scale = 1.0;
    double alpha = 1.0;
    bool visible = false;
    std::string marker;
    bool completed = false;
    // Where the stage moved the figure from the place a script gave it, drawn across; not
    // there until the stage placed it.
    std::optional<double> stageshift;

private:
    ISprite* current() const;
    // The clear rows over the idle frame's drawn top, in its own units; measured once.
    double idleheadroom() const;
    mutable std::optional<double> headroom;
    // The sprite as the log names it: by its name and its cutscene, where it has them.
    std::string described() const;
    AnimatedAESprite* currentanimated() const;
    void arm(AnimatedAESprite& animation);
};

} // namespace displayobjects
