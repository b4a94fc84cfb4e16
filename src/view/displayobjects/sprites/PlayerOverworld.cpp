/*
 * Shows a map figure as twelve animated sprites, one for each walking or idle pose, of which draw
 * puts the current one on the screen. The constructor builds them from one atlas into animations,
 * keyed by the state numbers in kPoses, and currentstate selects among them. The ISprite accessors
 * pass to the selected pose, while update, remove and dispose go to all of them. Position and
 * scale are kept here and copied to the pose at each draw.
 */
#include "displayobjects/sprites/PlayerOverworld.h"

#include <cmath>
#include <numbers>

#include "displayobjects/sprites/SpriteInterface.h"
#include "displayobjects/sprites/SpriteMembers.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "lumenkit/Core.h"

namespace displayobjects {

namespace {
// The state number is the key in animations, and changetoidle depends on the same numbers; delay
// is in the game-time units of framedelay.
struct Pose {
    int state;
    const char* name;
    int frames;
    double delay;
};
// In the order they are built.
const Pose kPoses[] = {{8, "idleback", 2, 0.5}, {7, "idlefront", 2, 0.5}, {9, "idlese", 2, 0.5},
                       {10, "idlesw", 2, 0.5},  {11, "idlene", 2, 0.5},   {12, "idlenw", 2, 0.5},
                       {1, "back", 8, 0.1},     {2, "front", 8, 0.1},     {3, "se", 8, 0.1},
                       {4, "sw", 8, 0.1},       {5, "ne", 8, 0.1},        {6, "nw", 8, 0.1}};
} // namespace

PlayerOverworld::PlayerOverworld(const std::string& type, Atlas atlas)
    : textureatlas(std::move(atlas)), playertype(type) {
    for (const Pose& p : kPoses) {
        auto s = std::make_unique<LumenkitSprite>();
        // Without this, the sprite's update returns at once and the pose stands on frame 0.
        s->animated = true;
        s->framedelay = p.delay;
        std::vector<std::string> names;
        // Builds region names such as back_0000 to back_0007. The zeros are fixed text, so the
        // four-digit pattern holds for at most ten frames.
        for (int i = 0; i < p.frames; ++i)
            names.push_back(p.name + std::string("_000") + std::to_string(i));
        // With no atlas the poses still exist but have no frames, so they draw nothing.
        if (textureatlas) s->addanimationfromatlas(*textureatlas, names, "overworld_" + playertype);
        animations[p.state] = std::move(s);
    }
    changestate(Game::ui().playeranimationstate);
}

std::unique_ptr<PlayerOverworld> PlayerOverworld::load(const std::string& name, Atlas atlas) {
    // Noted before atlas is replaced by a loaded one, as it decides whether dispose may release
    // the atlas.
    const bool given = atlas != nullptr;
    if (!given)
        atlas = Art::gettextureatlaspck("data/graphics/overworld/overworld_" + name + ".pck");
    auto p = std::make_unique<PlayerOverworld>(name, atlas);
    p->externaltextureatlas = given;
    p->offsetx = -260;
    p->offsety = -360;
    // The doubling is done here: the poses keep uses4kasset at true, so their set_scale does not
    // double it again.
    p->_scale = Screen::state().use4kassets ? 1.0 : 2.0;
    return p;
}

void PlayerOverworld::changetoidle() {
    static const int idle[] = {0, 8, 7, 9, 10, 11, 12};
    // Walking states map to the idle pose facing the same way: 1 (back) to 8, 2 (front) to 7, 3
    // (se) to 9. Other states, idle ones included, stay as they are.
    if (currentstate >= 1 && currentstate <= 6) currentstate = idle[currentstate];
}

// Null when currentstate has no pose; the accessors below then answer 0 or false.
LumenkitSprite* PlayerOverworld::shown() {
    const auto it = animations.find(currentstate);
    return it == animations.end() ? nullptr : it->second.get();
}

int PlayerOverworld::get_totalframes() { return shown() ? shown()->get_totalframes() : 0; }
int PlayerOverworld::set_frame(int f) { return shown() ? shown()->set_frame(f) : 0; }
int PlayerOverworld::get_frame() { return shown() ? shown()->get_frame() : 0; }
// Reaches the current pose alone, so a value set here does not carry over when the state changes.
double PlayerOverworld::set_alpha(double a) { return shown() ? shown()->set_alpha(a) : 0; }
double PlayerOverworld::get_alpha() { return shown() ? shown()->get_alpha() : 0; }
bool PlayerOverworld::set_visible(bool v) { return shown() ? shown()->set_visible(v) : false; }
bool PlayerOverworld::get_visible() { return shown() ? shown()->get_visible() : false; }
double PlayerOverworld::set_height(double h) { return shown() ? shown()->set_height(h) : 0; }
double PlayerOverworld::get_height() { return shown() ? shown()->get_height() : 0; }
double PlayerOverworld::set_width(double w) { return shown() ? shown()->set_width(w) : 0; }
double PlayerOverworld::get_width() { return shown() ? shown()->get_width() : 0; }

void PlayerOverworld::update() {
    // Hidden poses advance too, so a pose comes into view at whatever frame it has reached.
    for (auto& [state, s] : animations) s->update();
}

void PlayerOverworld::draw() {
    for (auto& [state, s] : animations) {
        if (state != currentstate) {
            s->remove();
            continue;
        }
        s->x = x + offsetx;
        s->y = y + offsety;
        // Scale and position are set afresh before breathe, which alters both on the image;
        // otherwise the stretch and shift would build up from draw to draw.
        s->set_scale(_scale);
        s->draw();
        if (state >= FIRSTIDLE) breathe(*s);
    }
}

// Standing still the figure breathes: it stretches a little upward from its feet on the
// program clock.
void PlayerOverworld::breathe(LumenkitSprite& pose) const {
    if (!pose.image) return;
    const double t = static_cast<double>(lumenkit::Core::gettimer()) / 1000.0;
    // Swings between 0 and BREATH: the cosine is 1 at the start, giving 0, and -1 after half of
    // BREATHSECONDS, giving the full BREATH.
    const double stretch =
        BREATH * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / BREATHSECONDS));
    // Read before the scale changes, since the shift below needs the unstretched height.
    const float height = pose.image->height();
    pose.image->setScaleY(static_cast<float>(_scale * (1 + stretch)));
    // Moves up by what was gained, so the feet stay put: at height 200 and stretch 0.02 the figure
    // is 204 tall and sits 4 higher.
    pose.image->setY(pose.image->y() - static_cast<float>(height * stretch));
}

void PlayerOverworld::remove() {
    for (auto& [state, s] : animations) s->remove();
}

void PlayerOverworld::dispose() {
    for (auto& [state, s] : animations) s->dispose();
    // The poses are disposed before the atlas their frames came from. An atlas passed to load
    // stays with whoever passed it.
    if (!externaltextureatlas && textureatlas) textureatlas->dispose();
}

const dyn::Class& PlayerOverworld::reflection() {
    using T = PlayerOverworld;
    // The lambda runs on the first call; later calls return the same class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.PlayerOverworld");
        b.field("currentstate", &T::currentstate)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("offsetx", &T::offsetx)
            .field("offsety", &T::offsety)
            .field("_scale", &T::_scale)
            .field("externaltextureatlas", &T::externaltextureatlas)
            .field("playertype", &T::playertype)
            .field("_glowfilter", &T::_glowfilter)
            .method("changestate", &T::changestate)
            .method("changetoidle", &T::changetoidle);
        spritemembers(b);
        return SpriteInterface::build(b);
    }();
    return cls;
}

} // namespace displayobjects
