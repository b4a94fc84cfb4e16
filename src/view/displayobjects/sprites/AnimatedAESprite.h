#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/ISprite.h"
#include "dyn/Reflected.h"
#include "utils/animation/AEAnimationManager.h"

namespace kit::display {
class Sprite;
}
namespace elements {
class ExtendedTextureAtlas;
}

namespace displayobjects {

// One playing vector animation as a tree of display objects: bones under root's
// "skeleton" carry the layers' transforms, nested by parents, and the flat "display" list
// draws every layer with its bone's matrix, bottom layer first.
class AnimatedAESprite : public ISprite, public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<AnimatedAESprite>;
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;
    using ManagerPtr = utils::AEAnimationManager::Ptr;

    // The language variant ("data_pt.json") first, then path itself; null when neither
    // exists, when the path leaves the asset roots, or when its own "pack.pck" is missing.
    // A given atlas stays its owner's; without one the folder's "pack.pck" is loaded and
    // owned.
    static Ptr loadFromJSON(const std::string& path, AtlasPtr atlas = nullptr,
                            bool isexternal = false);
    // The display tree for a filled manager, every frame sought once so the first one
    // shown costs no more than the others.
    static Ptr fromManager(ManagerPtr manager, AtlasPtr atlas);

    // "displayobjects.AnimatedAESprite".
    static const dyn::Class& reflection();

    // Diagnostic lines of the sprite, its warp meshes and the animation player: the switch
    // is the player's (utils::AnimationTrace), which sits below the sprites.
    static bool& debugmode;

    AnimatedAESprite(ManagerPtr manager, AtlasPtr atlas);
    ~AnimatedAESprite() override;

    int get_totalframes() override;
    int set_frame(int frame) override;
    int get_frame() override;
    // The class's own frame write takes a fractional frame.
    int set_framef(double frame);
    double set_alpha(double alpha) override;
    double get_alpha() override;
    bool set_visible(bool visible) override;
    bool get_visible() override;
    // With the art factor; __scale (rawscale here) keeps the value without it.
    double set_scale(double scale) override;
    double get_scale() override;
    double set_rawscale(double scale);
    double get_rawscale() const { return __scale; }
    bool set_glowfilter(bool glow) override;
    bool get_glowfilter() override { return _glowfilter; }
    double set_height(double height) override;
    double get_height() override;
    double set_width(double width) override;
    double get_width() override;
    void update() override;
    void draw() override;
    void remove() override;
    void dispose() override;
    void addimageframe(const std::string&) override {}

    bool get_completed() const { return manager && manager->completed; }
    bool get_loop() const { return manager && manager->loop; }
    bool set_loop(bool loop);
    double get_totaltime() const { return manager ? manager->get_totaltime() : 0; }
    double get_layerWidth() const { return manager ? manager->width : 0; }
    double get_layerHeight() const { return manager ? manager->height : 0; }
    // Position of root, for access by name only: the next draw places it again.
    double get_x() const;
    double set_x(double v);
    double get_y() const;
    double set_y(double v);

    void reset(bool fromend = false);
    void seek(double frame);
    void syncwith(const AnimatedAESprite& other);
    void forcelayerhide(const std::string& name, const std::string& = "");
    void forcelayershow(const std::string& name, const std::string& = "");
    // Shows atlas region texturename in a texture-switch layer's "image" child.
    void changetexture(kit::display::Sprite& container, utils::AnimationLayer& layer,
                       const std::string& texturename);
    bool isdisposed() const { return disposed; }

    double x = 0, y = 0;
    bool uses4kasset = true;
    double halign = 0, valign = 0;
    bool paused = false;
    bool _glowfilter = false;
    double __scale = 0;
    std::shared_ptr<kit::display::Sprite> root;
    double speedFactor = 1.0;
    bool attached = false;
    ManagerPtr manager;
    AtlasPtr textureAtlas;
    bool externalTextureAtlas = false;

private:
    void buildLayers(const std::vector<utils::AnimationLayer::Ptr>& layers,
                     kit::display::Sprite& boneParent, kit::display::Sprite& drawParent);
    void makeGraphic(utils::AnimationLayer& layer);
    void makeImage(utils::AnimationLayer& layer);
    // Seeks over twice the length before the first frame, at most MAXWARMUPFRAMES of them:
    // a document's last frame is outside input and must not hold up loading.
    void warmUp();
    static constexpr int MAXWARMUPFRAMES = 1200;
    // Moves an image by the atlas's offset of its region, in the art set's units.
    void addOffset(kit::display::DisplayObject& image, const std::string& region) const;
    bool disposed = false;
};

} // namespace displayobjects
