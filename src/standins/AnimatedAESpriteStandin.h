#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "displayobjects/ISprite.h"
#include "dyn/Reflected.h"

namespace kit::display {
class Sprite;
}
namespace elements {
class ExtendedTextureAtlas;
}
namespace utils {
class SuperGlowFilter;
}

namespace displayobjects {

// A vector animation until the animation player exists: it reads the document's size,
// frame range and layers, keeps time and frame, fires completion, and shows each image
// layer still, where its first frame puts it. Every layer has its bone under root's
// "skeleton", so positions of named elements can be asked for.
class AnimatedAESpriteStandin : public ISprite, public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<AnimatedAESpriteStandin>;
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;

    struct Layer {
        std::string name;
        int index = 0;
        int parent = -1;
        // The atlas region an image layer shows, and where (document units at art scale).
        std::string region;
        double x = 0, y = 0;
        std::shared_ptr<kit::display::Sprite> spriteTransform, spriteDisplay;
    };
    // What callers read and set of the playing animation.
    struct Manager {
        double framerate = 30, in_frame = 0, out_frame = 0, width = 0, height = 0;
        double currentframe = 0;
        bool loop = true;
        bool completed = false;
        std::function<void()> onComplete;
        std::vector<Layer> layers;
        // Layer name to forced visibility; the force lasts until the opposite call.
        std::map<std::string, bool> forcedvisible;
        double totaltime() const { return framerate > 0 ? (out_frame - in_frame) / framerate : 0; }
    };

    // The language variant ("data_pt.json") first, then path itself; null when neither
    // exists or the document is not JSON (logged with the file). Without an atlas the
    // folder's "pack.pck" is loaded and owned; a given atlas stays its owner's.
    static Ptr loadFromJSON(const std::string& path, AtlasPtr atlas = nullptr,
                            bool isexternal = false);

    // "displayobjects.AnimatedAESprite": what callers and mods read and set.
    static const dyn::Class& reflection();

    // Logs the animation documents that are not found.
    static bool debugmode;

    AnimatedAESpriteStandin(std::shared_ptr<Manager> manager, AtlasPtr atlas);
    ~AnimatedAESpriteStandin() override;

    int get_totalframes() override;
    int set_frame(int frame) override;
    int get_frame() override;
    double set_alpha(double alpha) override;
    double get_alpha() override;
    bool set_visible(bool visible) override;
    bool get_visible() override;
    double set_scale(double scale) override;
    double get_scale() override;
    // Scripts know it as __scale: the scale without the art factor.
    double set_rawscale(double scale);
    double get_rawscale() const { return rawscale; }
    bool set_glowfilter(bool glow) override;
    bool get_glowfilter() override { return _glowfilter; }
    // The document's size at the sprite's scale: the tree holds no graphics to measure.
    double set_height(double height) override;
    double get_height() override;
    double set_width(double width) override;
    double get_width() override;
    bool get_completed() const { return manager && manager->completed; }
    bool get_loop() const { return manager && manager->loop; }
    bool set_loop(bool loop);

    void update() override;
    void draw() override;
    void remove() override;
    void dispose() override;
    void addimageframe(const std::string&) override {}
    void reset(bool fromend = false);
    void seek(double frame);
    void syncwith(const AnimatedAESpriteStandin& other);
    void forcelayerhide(const std::string& name, const std::string& = "");
    void forcelayershow(const std::string& name, const std::string& = "");

    double x = 0, y = 0;
    bool uses4kasset = true;
    double halign = 0, valign = 0;
    bool paused = false;
    bool _glowfilter = false;
    double rawscale = 0;
    std::shared_ptr<kit::display::Sprite> root;
    double speedFactor = 1.0;
    bool attached = false;
    std::shared_ptr<Manager> manager;
    AtlasPtr textureAtlas;
    bool externalTextureAtlas = false;
    // The root's glow; kept assigned, disposed, when the glow is turned off.
    std::shared_ptr<utils::SuperGlowFilter> filter;

private:
    void advance(double seconds);
    void buildskeleton();
    void showstill(Layer& layer);
};

} // namespace displayobjects
