#pragma once

#include <map>
#include <memory>
#include <string>

#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/Reflected.h"
#include "elements/display/ExtendedTextureAtlas.h"

namespace displayobjects {

// The player's figure on the map: twelve looping animations from the character's map atlas
// (six walking directions, states 1-6, and their idle poses, 7-12); one shows at a time.
class PlayerOverworld : public ISprite, public dyn::Reflected {
public:
    // States from this one on are the idle poses.
    static constexpr int FIRSTIDLE = 7;
    // An idle figure's breath: the share it stretches up by, and its length.
    static constexpr double BREATH = 0.03, BREATHSECONDS = 1.8;
    using Atlas = std::shared_ptr<elements::ExtendedTextureAtlas>;
    PlayerOverworld(const std::string& playertype, Atlas textureatlas);
    ~PlayerOverworld() override = default;
    static const dyn::Class& reflection();
    // Loads data/graphics/overworld/overworld_<name>.pck when no atlas is given.
    static std::unique_ptr<PlayerOverworld> load(const std::string& name,
                                                 Atlas textureatlas = nullptr);

    void changestate(int state) { currentstate = state; }
    void changetoidle();

    int get_totalframes() override;
    int set_frame(int frame) override;
    int get_frame() override;
    double set_alpha(double alpha) override;
    double get_alpha() override;
    bool set_visible(bool visible) override;
    bool get_visible() override;
    double set_scale(double scale) override { return _scale = scale; }
    double get_scale() override { return _scale; }
    bool set_glowfilter(bool glow) override { return _glowfilter = glow; }
    bool get_glowfilter() override { return _glowfilter; }
    double set_height(double height) override;
    double get_height() override;
    double set_width(double width) override;
    double get_width() override;
    void update() override;
    void draw() override;
    // Takes the shown animation off the screen too, so a left map leaves nothing behind.
    void remove() override;
    void dispose() override;
    void addimageframe(const std::string&) override {}

    int currentstate = 0;
    double x = 0, y = 0, offsetx = 0, offsety = 0, _scale = 1.0;
    std::map<int, std::unique_ptr<LumenkitSprite>> animations;
    Atlas textureatlas;
    bool externaltextureatlas = false;
    std::string playertype;
    bool _glowfilter = false;

private:
    // The shown animation; null for a state without one.
    LumenkitSprite* shown();
    void breathe(LumenkitSprite& pose) const;
};

} // namespace displayobjects
