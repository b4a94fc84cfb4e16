/*
 * Loads an exported animation document with its texture atlas and plays it as a tree of sprites.
 * Each layer gets two sprites: a bone in a skeleton tree that follows the parent links, and a
 * display sprite that holds its picture in drawing order. The manager owns the layers and the
 * clock; update() and seek() move it, while draw() places the root on the stage. Loading goes
 * through loadFromJSON() and fromManager(), which build the tree and run the frames once. After
 * dispose() the manager is gone and calls that need it do nothing.
 */
#include "displayobjects/sprites/AnimatedAESprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "displayobjects/sprites/BezierWarpMesh.h"
#include "dyn/Std.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/display/Sprite.h"
#include "kit/log/Log.h"
#include "lumenkit/Assets.h"
#include "lumenkit/FolderSource.h"
#include "utils/animation/AnimationTrace.h"
#include "utils/animation/SuperGlowFilter.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

using kit::display::Sprite;

// Several of the game's codes map to another code in file names: "br" reads the "pt" files, "sc"
// the "zh" ones and "tc" the "tw" ones. Any other code is used as it is.
std::string languagecode() {
    const std::string& code = MyLocale::state().currentlanguage;
    if (code == "br" || code == "pt") return "pt";
    if (code == "sc") return "zh";
    if (code == "tc") return "tw";
    return code;
}

// "folder/data.json" becomes "folder/data_<code>.json".
std::string languagevariant(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash. "v1.2/data" has none
    // and becomes "v1.2/data_pt", not a path cut inside the folder's name.
    const bool hasext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasext ? path.substr(0, dot) : path;
    return stem + "_" + languagecode() + (hasext ? path.substr(dot) : "");
}

std::string folderof(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The region of an image layer: past its source's last "/", spaces as "-".
std::string regionof(std::string source) {
    const auto slash = source.find_last_of('/');
    if (slash != std::string::npos) source.erase(0, slash + 1);
    std::replace(source.begin(), source.end(), ' ', '-');
    return source;
}

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

float artfactor() { return static_cast<float>(Screen::get_scale4kto1080()); }

// The document's text, from the language variant or the path itself.
bool readdocument(const std::string& path, std::string& file, std::string& text) {
    // `file` is left holding the name that was chosen, so the caller's messages and the document
    // loader name the file really read.
    file = languagevariant(path);
    if (!lumenkit::Assets::exists(file)) file = path;
    return lumenkit::Assets::exists(file) && lumenkit::Assets::text(file, text);
}

} // namespace

// A reference, not a copy: switching debug mode here switches the animation trace too, and the
// other way round.
bool& AnimatedAESprite::debugmode = utils::AnimationTrace::enabled;

AnimatedAESprite::Ptr AnimatedAESprite::loadFromJSON(const std::string& path, AtlasPtr atlas,
                                                     bool isexternal) {
    // The check comes before any lookup, so a refused path is never opened.
    if (!lumenkit::FolderSource::safeid(path)) {
        kit::log::Log::error("Animation " + path + " lies outside the game's folders");
        return nullptr;
    }
    std::string file, text;
    if (!readdocument(path, file, text)) {
        if (debugmode) kit::log::Log::trace("No bodymovin json file in " + path + " D:");
        return nullptr;
    }
    // This has to be settled before the next line fills in the atlas. Afterwards the pointer would
    // be set in both cases, each sprite would count its atlas as external, and dispose() would
    // never release one loaded here.
    const bool external = isexternal || atlas != nullptr;
    if (!atlas) atlas = Art::gettextureatlaspck(folderof(path) + "/pack.pck");
    if (!atlas) {
        kit::log::Log::error("Animation " + file + " has no " + folderof(path) + "/pack.pck");
        return nullptr;
    }
    Ptr sprite = fromManager(utils::AEAnimationManager::loadDocument(file, text), atlas);
    sprite->externalTextureAtlas = external;
    sprite->uses4kasset = Screen::state().use4kassets;
    sprite->__scale = 1.0;
    sprite->root->setScale(artfactor());
    sprite->manager->seek(0);
    return sprite;
}

// Layers are built here and not in the constructor because sequence layers call
// shared_from_this(), which works only once a shared pointer owns the sprite. A null manager gives
// a sprite with an empty skeleton and display.
AnimatedAESprite::Ptr AnimatedAESprite::fromManager(ManagerPtr manager, AtlasPtr atlas) {
    auto sprite = std::make_shared<AnimatedAESprite>(std::move(manager), std::move(atlas));
    auto skeleton = named("skeleton");
    auto display = named("display");
    sprite->root->addChild(skeleton);
    sprite->root->addChild(display);
    if (sprite->manager) {
        sprite->buildLayers(sprite->manager->layers, *skeleton, *display);
        sprite->warmUp();
    }
    return sprite;
}

AnimatedAESprite::AnimatedAESprite(ManagerPtr m, AtlasPtr atlas)
    : halign(Screen::state().halign), valign(Screen::state().valign),
      root(std::make_shared<Sprite>()), manager(std::move(m)), textureAtlas(std::move(atlas)) {}

// Takes the root off the screen if it is still there. Detaching the manager and disposing the
// atlas is left to dispose().
AnimatedAESprite::~AnimatedAESprite() { remove(); }

// Every whole frame of twice the length once, then back to the start.
void AnimatedAESprite::warmUp() {
    // With an end frame of 40 this visits frames 0 to 79, up to the cap of MAXWARMUPFRAMES. A
    // length of zero or less visits none.
    const double twice = manager->out_frame * 2;
    const int n = twice > 0 ? static_cast<int>(std::min<double>(twice, MAXWARMUPFRAMES)) : 0;
    for (int f = 0; f < n; ++f) manager->seek(f);
    manager->reset();
}

void AnimatedAESprite::buildLayers(const std::vector<utils::AnimationLayer::Ptr>& layers,
                                   Sprite& boneParent, Sprite& drawParent) {
    // Each call has its own map, so the layer numbers of a nested animation cannot clash with
    // those of the one around it. All bones are made before any is attached, because a layer may
    // name a parent that comes later in the list. For a repeated index, emplace keeps the first
    // bone.
    std::map<int, std::shared_ptr<Sprite>> bones;
    for (const auto& layer : layers) {
        layer->spriteTransform = named("bone_" + layer->name.value_or("null"));
        bones.emplace(layer->index, layer->spriteTransform);
        if (auto& second = layer->secondTransformEffect) {
            second->sprite = named("second_" + layer->name.value_or("null"));
            layer->spriteTransform->addChild(second->sprite);
        }
    }
    // Sorting works on a copy, so the manager's own list keeps its order. The sort is stable:
    // layers with equal indexes stay in document order.
    std::vector<utils::AnimationLayer::Ptr> drawing = layers;
    // The highest index is drawn first, at the bottom.
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](const auto& a, const auto& b) { return a->index > b->index; });
    for (const auto& layer : drawing) {
        layer->spriteDisplay = named("display_" + layer->name.value_or("null"));
        drawParent.addChild(layer->spriteDisplay);
        // A parent that is missing, or whose chain leads back to the layer, leaves the bone
        // at the top of its skeleton.
        const auto parent = bones.find(layer->parent);
        // The order of the tests matters: the parent is followed only after end() has been ruled
        // out, and the addChild in the last test is itself the attachment.
        if (layer->parent < 0 || parent == bones.end() ||
            !parent->second->addChild(layer->spriteTransform))
            boneParent.addChild(layer->spriteTransform);
        makeGraphic(*layer);
    }
}

void AnimatedAESprite::makeGraphic(utils::AnimationLayer& layer) {
    using utils::AnimationLayer;
    switch (layer.type) {
    case AnimationLayer::IMAGE: makeImage(layer); break;
    case AnimationLayer::SOLID: {
        auto quad = std::make_shared<kit::display::Quad>(static_cast<float>(layer.source_width),
                                                         static_cast<float>(layer.source_height),
                                                         static_cast<std::uint32_t>(layer.color));
        quad->setBlendMode(layer.blend_mode);
        layer.spriteDisplay->addChild(quad);
        break;
    }
    // The nested animation is built under this layer: its bones hang from this layer's bone and
    // its pictures from this layer's display sprite, so both trees keep the same nesting.
    case AnimationLayer::PRECOMP:
        if (layer.subanimation)
            buildLayers(layer.subanimation->layers, *layer.spriteTransform, *layer.spriteDisplay);
        else if (debugmode)
            kit::log::Log::trace("Subanimation " + layer.refId.value_or("null") +
                                 " does not exist");
        break;
    case AnimationLayer::SEQUENCE: {
        // The callback is stored in a layer that this sprite's manager holds. A shared pointer in
        // it would close a ring and keep the sprite alive for good; the weak one finds nothing
        // once the sprite is gone.
        std::weak_ptr<AnimatedAESprite> self =
            std::static_pointer_cast<AnimatedAESprite>(shared_from_this());
        layer.onRemapChange = [self](Sprite& c, AnimationLayer& l, const std::string& name) {
            if (auto s = self.lock()) s->changetexture(c, l, name);
        };
        // The picture for the current key is set at once, without waiting for the first change.
        // When there are no keys, or the value is not a string, an empty name is passed.
        const std::string* name = layer.remap_keyframes
                                      ? std::get_if<std::string>(&layer.remap_keyframes->value)
                                      : nullptr;
        changetexture(*layer.spriteDisplay, layer, name ? *name : std::string());
        break;
    }
    default: break;
    }
}

void AnimatedAESprite::makeImage(utils::AnimationLayer& layer) {
    // A source of "Body/left arm" looks for the region "left-arm".
    const std::string region = regionof(layer.source_name.value_or(""));
    const auto texture = textureAtlas ? textureAtlas->texture(region) : nullptr;
    if (!texture) {
        if (debugmode) kit::log::Log::trace("Texture " + region + " is not in the atlas");
        return;
    }
    // Sizes are rounded up before they are compared with the frame below: 99.2 counts as 100 and
    // matches a frame 100 wide, so that axis is not shifted.
    const double w = std::ceil(layer.source_width), h = std::ceil(layer.source_height);
    std::shared_ptr<kit::display::Mesh> graphic;
    if (layer.bezierWarpEffect) {
        if (debugmode)
            kit::log::Log::trace("Layer " + dyn::Std::formatFloat(layer.source_width) + "x" +
                                 dyn::Std::formatFloat(layer.source_height) + " Img " +
                                 dyn::Std::formatFloat(texture->width()) + "x" +
                                 dyn::Std::formatFloat(texture->height()));
        graphic = std::make_shared<BezierWarpMesh>(texture, w, h);
    } else {
        graphic = std::make_shared<kit::display::Image>(texture);
    }
    if (const auto& frame = texture->frame()) {
        if (w != frame->width) graphic->setX(graphic->x() + frame->x);
        if (h != frame->height) graphic->setY(graphic->y() + frame->y);
    }
    addOffset(*graphic, region);
    graphic->setBlendMode(layer.blend_mode);
    layer.spriteDisplay->addChild(graphic);
}

void AnimatedAESprite::addOffset(kit::display::DisplayObject& image,
                                 const std::string& region) const {
    const auto offset = textureAtlas ? textureAtlas->getOffset(region) : std::nullopt;
    if (!offset) return;
    // The root is scaled by the art factor, so the offset is divided by it first. With a factor of
    // 0.5, an offset of 10 becomes 20 here and shows as 10 on the stage at a scale of 1.
    image.setX(image.x() + static_cast<float>(offset->x) / artfactor());
    image.setY(image.y() + static_cast<float>(offset->y) / artfactor());
}

void AnimatedAESprite::changetexture(Sprite& container, utils::AnimationLayer& layer,
                                     const std::string& texturename) {
    const auto texture = textureAtlas ? textureAtlas->texture(texturename) : nullptr;
    // The picture is found by its child name, so one image is made per container and later changes
    // reuse it. Renaming it would add a second picture.
    auto* image = dynamic_cast<kit::display::Image*>(container.getChildByName("image"));
    if (!image) {
        auto made = std::make_shared<kit::display::Image>(texture);
        made->setName("image");
        image = made.get();
        container.addChild(made);
    }
    if (!texture) {
        // An unknown name hides the image but keeps it, so the next name that is found shows it
        // again.
        image->setVisible(false);
        return;
    }
    image->setVisible(true);
    image->setTexture(texture);
    if (const auto& frame = texture->frame(); frame && !layer.fixRemapPosition) {
        if (container.x() != 0) image->setX(frame->x);
        if (container.y() != 0) image->setY(frame->y);
    }
    addOffset(*image, texturename);
}

int AnimatedAESprite::get_totalframes() {
    return manager ? static_cast<int>(manager->out_frame) : 0;
}

int AnimatedAESprite::set_frame(int frame) { return set_framef(frame); }

// The result is the frame really reached, cut to a whole number. While paused, seek() ignores the
// request and the old frame comes back.
int AnimatedAESprite::set_framef(double frame) {
    seek(frame);
    return get_frame();
}

int AnimatedAESprite::get_frame() { return manager ? static_cast<int>(manager->frame) : 0; }

double AnimatedAESprite::set_alpha(double alpha) {
    root->setAlpha(static_cast<float>(alpha));
    return root->alpha();
}

double AnimatedAESprite::get_alpha() { return root->alpha(); }

bool AnimatedAESprite::set_visible(bool visible) {
    root->setVisible(visible);
    return root->visible();
}

bool AnimatedAESprite::get_visible() { return root->visible(); }

// Returns the root's scale, not the one asked for. With an art factor of 0.5, set_scale(2) stores
// 2 and returns 1, while set_rawscale(2) does the same work and returns 2.
double AnimatedAESprite::set_scale(double scale) {
    __scale = scale;
    root->setScale(static_cast<float>(scale) * artfactor());
    return root->scaleX();
}

double AnimatedAESprite::get_scale() { return root->scaleX(); }

double AnimatedAESprite::set_rawscale(double scale) {
    set_scale(scale);
    return __scale;
}

bool AnimatedAESprite::set_glowfilter(bool glow) {
    _glowfilter = glow;
    // A disposed sprite still records the flag but no longer touches its root.
    if (disposed) return _glowfilter;
    if (auto* old = dynamic_cast<utils::SuperGlowFilter*>(root->filter().get())) old->dispose();
    if (glow) root->setFilter(Art::getsuperfilter());
    return _glowfilter;
}

double AnimatedAESprite::set_height(double height) {
    root->setHeight(static_cast<float>(height));
    return get_height();
}

double AnimatedAESprite::get_height() { return root->height(); }

double AnimatedAESprite::set_width(double width) {
    root->setWidth(static_cast<float>(width));
    return get_width();
}

double AnimatedAESprite::get_width() { return root->width(); }

bool AnimatedAESprite::set_loop(bool loop) {
    if (manager) manager->loop = loop;
    return get_loop();
}

double AnimatedAESprite::get_x() const { return root->x(); }

// Moves the root alone. The next draw() works out the place again from halign and `x`, so a value
// set here lasts only until then.
double AnimatedAESprite::set_x(double v) {
    root->setX(static_cast<float>(v));
    return root->x();
}

double AnimatedAESprite::get_y() const { return root->y(); }

double AnimatedAESprite::set_y(double v) {
    root->setY(static_cast<float>(v));
    return root->y();
}

void AnimatedAESprite::update() {
    if (paused || !manager) return;
    // A callback of the frame may dispose this sprite: the manager outlives the frame.
    const ManagerPtr held = manager;
    // Both factors multiply the frame's time: a speedFactor of 2 at a build speed of 1 turns a
    // step of 0.02 into 0.04, and a speedFactor of 0 holds the picture without pausing.
    held->advanceTime(speedFactor * Game::state().deltatime * BuildConfig::state().speed);
}

void AnimatedAESprite::draw() {
    if (disposed) return;
    // The alignment is a share of the stage and `x` is added to it: on a stage 1920 wide, halign
    // 0.5 and x 10 give 970. Working it out on each draw lets the sprite follow a change of stage
    // size.
    root->setX(static_cast<float>(StageSize::current().width * halign + x));
    root->setY(static_cast<float>(StageSize::current().height * valign + y));
    Screen::addchild(root);
    attached = true;
}

void AnimatedAESprite::remove() {
    if (!attached) return;
    Screen::removechild(root.get());
    attached = false;
}

// A second dispose, and everything after the first, does nothing.
void AnimatedAESprite::dispose() {
    if (disposed) return;
    // Set before the teardown, so a call that comes back in while it runs finds the sprite already
    // disposed.
    disposed = true;
    root->dispose();
    // Detached before it is let go, since a frame running in update() or seek() may still hold the
    // manager.
    if (manager) manager->detach();
    manager.reset();
    // An atlas passed in by the caller may serve other sprites, so only one that this sprite
    // loaded for itself is disposed.
    if (!externalTextureAtlas && textureAtlas) {
        textureAtlas->dispose();
        textureAtlas.reset();
    }
}

// Also ends a pause, so that update() and seek() work again afterwards.
void AnimatedAESprite::reset(bool fromend) {
    if (manager) manager->reset(fromend);
    paused = false;
}

void AnimatedAESprite::seek(double frame) {
    if (paused || !manager) return;
    const ManagerPtr held = manager; // a marker's callback may dispose this sprite
    held->seek(frame);
}

void AnimatedAESprite::syncwith(const AnimatedAESprite& other) {
    // Goes straight to the manager, past the pause test in seek(), so a paused sprite still
    // follows the other one.
    if (manager && other.manager) manager->seek(other.manager->frame);
}

void AnimatedAESprite::forcelayerhide(const std::string& name, const std::string& second) {
    if (manager) manager->forceLayerHide(name, second);
}

void AnimatedAESprite::forcelayershow(const std::string& name, const std::string& second) {
    if (manager) manager->forceLayerShow(name, second);
}

} // namespace displayobjects
