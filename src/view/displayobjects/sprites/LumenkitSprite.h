#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displayobjects/sprites/ISprite.h"
#include "dyn/Reflected.h"
#include "kit/gpu/Rect.h"

namespace kit::display {
class Image;
class TextureAtlas;
} // namespace kit::display
namespace lumenkit {
class LumenkitImage;
}
namespace dyn {
class Class;
}

namespace displayobjects {

// A framed image: one kit image showing one of its frames (named images, atlas regions,
// tiles or blanks), stepping through them on game time, placed by screen alignment.
// A frame that cannot be found is logged once by name and stays blank: nothing is drawn.
class LumenkitSprite : public ISprite, public dyn::Reflected {
public:
    using Frame = std::shared_ptr<lumenkit::LumenkitImage>;

    explicit LumenkitSprite(double halign = -1, double valign = -1,
                            const std::string& imagename = "", double x = 0, double y = 0);
    ~LumenkitSprite() override;
    LumenkitSprite(const LumenkitSprite&) = delete;
    LumenkitSprite& operator=(const LumenkitSprite&) = delete;
    static const dyn::Class& reflection();

    int get_totalframes() override { return static_cast<int>(frames.size()); }
    int set_frame(int frame) override;
    int get_frame() override { return _frame; }
    double set_alpha(double alpha) override;
    double get_alpha() override { return _alpha; }
    bool set_visible(bool visible) override;
    bool get_visible() override { return _visible; }
    double set_scale(double scale) override;
    double get_scale() override { return _scale; }
    bool set_glowfilter(bool glow) override;
    bool get_glowfilter() override { return _glowfilter; }
    double set_height(double height) override;
    double get_height() override { return _height; }
    double set_width(double width) override;
    double get_width() override { return _width; }
    void update() override;
    void draw() override;
    void remove() override;
    void dispose() override;
    void addimageframe(const std::string& name) override;

    void addimageframefromatlas(const std::string& name, const kit::display::TextureAtlas& atlas);
    void addanimationfromatlas(const kit::display::TextureAtlas& atlas,
                               const std::vector<std::string>& names,
                               const std::string& prefix = "");
    void addtileframe(const std::string& tileset, int tile);
    void addblankframe() { frames.push_back(nullptr); }
    void changeimageframe(int frame);
    // Borders outside the grid (in picture pixels) keep their width when the sprite is sized.
    void scale9grid(double x, double y, double width, double height);
    void reset();

    bool _visible = true;
    double x = 0, y = 0;
    bool _glowfilter = false;
    double _width = 0, _height = 0;
    double _alpha = 0;
    double _scale = 1;
    int _frame = 0;
    std::shared_ptr<kit::display::Image> image;
    std::vector<Frame> frames;
    bool blankframe = false;
    double halign = 0, valign = 0;
    bool uses4kasset = true;
    bool attached = false;
    bool animated = false;
    double framedelay = 0.3;
    bool loop = true;
    bool animationcompleted = false;
    std::function<void()> onAnimationComplete;
    bool disposeframes = false;
    double animationtime = 0;
    std::optional<kit::gpu::Rect> grid;

private:
    void appendframe(Frame frame);
    Frame atlasframe(const std::string& recordname, const std::string& region,
                     const kit::display::TextureAtlas& atlas);
    void initimage();
    void step();
};

} // namespace displayobjects
