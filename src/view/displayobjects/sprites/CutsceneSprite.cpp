/*
 * Runs a figure with several named sprites, of which the one under currentstate is updated and
 * drawn. States are added first, show then picks one and hooks up its callbacks, and draw writes
 * place, scale and alpha to it, so a change to those fields shows at the next draw. The callbacks
 * set marker and completed for scripts to poll. The measuring methods prefer the idle sprite, so
 * the figure's room does not change when it starts to talk.
 */
#include "displayobjects/sprites/CutsceneSprite.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflect.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/state/StageSize.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "kit/log/Log.h"
#include "lumenkit/FolderSource.h"

namespace displayobjects {

namespace {

// The place of a state's sprite, which the interface does not carry.
void place(ISprite& s, double x, double y) {
    // A sprite of another kind keeps the place it has.
    if (auto* a = dynamic_cast<AnimatedAESprite*>(&s)) {
        a->x = x;
        a->y = y;
    } else if (auto* l = dynamic_cast<LumenkitSprite*>(&s)) {
        l->x = x;
        l->y = y;
    }
}

} // namespace

// Null before a known state is current, and also when the state's slot is empty, so callers test
// the result.
ISprite* CutsceneSprite::current() const {
    const auto it = sprites.find(currentstate);
    return it == sprites.end() ? nullptr : it->second.get();
}

AnimatedAESprite* CutsceneSprite::currentanimated() const {
    // Null for a picture state too; pausing and completion callbacks exist only for animations.
    return dynamic_cast<AnimatedAESprite*>(current());
}

void CutsceneSprite::addanimatedsprite(const std::string& name, const std::string& state,
                                       const std::string& animationfile,
                                       const std::string& atlasfile, bool loop, double speed) {
    // Atlases are kept by file, so a second state from the same pack reuses the first one's. A
    // failed load leaves a null entry: the next call tries again, and dispose has to test for
    // null.
    AtlasPtr atlas;
    if (!lumenkit::FolderSource::safeid(atlasfile))
        kit::log::Log::error("Atlas " + atlasfile + " lies outside the game's folders");
    else if (!(atlas = textures[atlasfile]))
        atlas = textures[atlasfile] = Art::gettextureatlaspck(atlasfile, "atlas_" + name);
    // Without its atlas the state is not made: the animation would look for a pack of its own.
    if (!atlas) return;
    // A failed load gives null, which is stored in the slot below. Readers of the map therefore
    // test the pointer as well as the key.
    auto animation = AnimatedAESprite::loadFromJSON(animationfile, atlas);
    if (animation) {
        animation->set_loop(loop);
        animation->speedFactor = speed;
    }
    // The measured headroom belongs to the old idle sprite and must be taken again.
    if (state == "idle") headroom.reset();
    auto& slot = sprites[state];
    // A replaced state would stay drawn out of remove's reach.
    if (slot && slot != animation) {
        slot->remove();
        slot->dispose();
    }
    slot = animation;
}

// With the name "guide" and the cutscene "intro" this reads: Cutscene "intro": sprite "guide".
std::string CutsceneSprite::described() const {
    if (cutscene.empty()) return name.empty() ? "A sprite" : "Sprite \"" + name + "\"";
    return "Cutscene \"" + cutscene + "\": sprite \"" + name + "\"";
}

// An unknown or empty state hides the figure and logs a warning, but leaves currentstate as it
// was. The return value allows chaining.
CutsceneSprite& CutsceneSprite::show(const std::string& state, bool sync) {
    const auto it = sprites.find(state);
    if (it == sprites.end() || !it->second) {
        visible = false;
        kit::log::Log::warning(described() + " has no state \"" + state + "\".");
        return *this;
    }
    // Taken before currentstate changes, since current looks the sprite up by it.
    ISprite* old = current();
    currentstate = state;
    ISprite& now = *it->second;
    auto* animated = dynamic_cast<AnimatedAESprite*>(&now);
    // Syncing needs an animation on both sides; otherwise the new state runs from wherever it
    // stands.
    if (auto* before = dynamic_cast<AnimatedAESprite*>(old); sync && animated && before)
        animated->syncwith(*before);
    // A snapshot taken at the switch; later changes of scale do not reach these two fields.
    width = now.get_width();
    height = now.get_height();
    // Cleared so that the end of the previous state is not taken for the end of this one.
    completed = false;
    if (animated)
        arm(*animated);
    else if (auto* image = dynamic_cast<LumenkitSprite*>(&now))
        image->onAnimationComplete = [this] { completed = true; };
    visible = true;
    return *this;
}

// Markers go to marker; the end restarts the animation and marks the state completed.
void CutsceneSprite::arm(AnimatedAESprite& animation) {
    // Without a manager there are no callbacks, so completed then turns true only through hide.
    if (!animation.manager) return;
    // The callbacks refer to this object and the animation without owning them, so both must be
    // alive when they fire.
    animation.manager->onMarker = [this](const dyn::Value& value) {
        // A marker that is not a string is stored as its text form.
        marker = value.isString() ? value.asString() : value.toString();
    };
    animation.manager->onComplete = [this, &animation] {
        animation.reset();
        completed = true;
    };
}

// Marking it completed releases a script that waits for the state to end. The sprite itself leaves
// the screen at the next draw.
void CutsceneSprite::hide() {
    visible = false;
    completed = true;
}

void CutsceneSprite::update() {
    // A hidden figure's animation stands still.
    if (ISprite* s = current(); s && visible) s->update();
}

void CutsceneSprite::draw() {
    ISprite* s = current();
    if (!s) return;
    if (!visible) {
        s->remove();
        return;
    }
    // The stage's shift is added only here, so x keeps the value the script gave it.
    place(*s, x + stageshift.value_or(0), y);
    // Every state at the script's scale: the footprint the stage lights and blocks by is the
    // idle one's, which a talking sprite does not draw.
    for (const auto& [state, sprite] : sprites)
        if (sprite) sprite->set_scale(scale);
    s->set_alpha(alpha);
    s->draw();
}

void CutsceneSprite::remove() {
    for (auto& [name, s] : sprites)
        if (s) s->remove();
    // The atlases stay in textures, so states added later from the same files reuse them.
    sprites.clear();
}

void CutsceneSprite::dispose() {
    for (auto& [file, atlas] : textures)
        if (atlas) atlas->dispose();
    for (auto& [name, s] : sprites)
        if (s) s->dispose();
    // With both maps empty, a second call finds nothing left to free.
    textures.clear();
    sprites.clear();
}

bool CutsceneSprite::talking() const { return currentstate.starts_with("talking"); }

std::optional<kit::gpu::Rect> CutsceneSprite::footprint() const {
    auto idle = sprites.find("idle");
    // Without a usable idle sprite the current state stands in for it.
    if (idle == sprites.end() || !idle->second) idle = sprites.find(currentstate);
    if (idle == sprites.end() || !idle->second) return std::nullopt;
    kit::display::DisplayObject* shown = nullptr;
    double halign = 0, valign = 0;
    if (auto* a = dynamic_cast<AnimatedAESprite*>(idle->second.get()); a && a->root) {
        shown = a->root.get();
        halign = a->halign;
        valign = a->valign;
    } else if (auto* l = dynamic_cast<LumenkitSprite*>(idle->second.get()); l && l->image) {
        shown = l->image.get();
        halign = l->halign;
        valign = l->valign;
    }
    if (!shown) return std::nullopt;
    // Its own bounds at its scale, from the origin the screen's alignment gives its place.
    const kit::gpu::Rect own = shown->bounds(shown);
    // The shift from the stage is not included. On a stage 800 wide with halign 0.5, x = -100,
    // own.x = -40 and a scale of 2, the left edge is 400 - 100 - 80 = 220.
    const kit::gpu::Rect r = {
        static_cast<float>(StageSize::current().width * halign + x) + own.x * shown->scaleX(),
        static_cast<float>(StageSize::current().height * valign + y) + own.y * shown->scaleY(),
        own.width * shown->scaleX(), own.height * shown->scaleY()};
    // A figure without area counts as having no footprint.
    if (r.empty()) return std::nullopt;
    return r;
}

namespace {

// The highest drawn pixel of the images under a display object, in root's own units: each
// image's first opaque row from its atlas region, turned as the image is.
void drawnpixeltop(const kit::display::DisplayObject& object,
                   const kit::display::DisplayObject& root,
                   const elements::ExtendedTextureAtlas& atlas, std::optional<double>& top) {
    // Whatever is hidden or fully transparent is left out together with its children.
    if (!object.visible() || object.alpha() <= 0) return;
    if (const auto* sprite = dynamic_cast<const kit::display::Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            if (child) drawnpixeltop(*child, root, atlas, top);
        return;
    }
    const auto* image = dynamic_cast<const kit::display::Image*>(&object);
    if (!image || !image->texture()) return;
    // An image whose texture has no entry in cleartops counts as drawn from its first row.
    float clear = 0;
    for (const auto& [region, rows] : atlas.cleartops)
        if (atlas.texture(region) == image->texture()) clear = rows;
    const kit::gpu::Rect own = image->bounds(image);
    // With own.y = 0, a height of 100 and 12 clear rows, the drawn part starts at 12 and is 88
    // high. The height is held at zero or above.
    const kit::gpu::Rect drawn = {own.x, own.y + clear, own.width,
                                  std::max(0.0f, own.height - clear)};
    // Transforming the whole rectangle gives the top of its box even when the image is rotated.
    const double y = image->transformationMatrixTo(&root).transformRect(drawn).y;
    top = top ? std::min(*top, y) : y;
}

} // namespace

double CutsceneSprite::idleheadroom() const {
    if (headroom) return *headroom;
    // Stored before the checks, so each early return also caches zero and later calls do not
    // measure again.
    headroom = 0.0;
    auto idle = sprites.find("idle");
    if (idle == sprites.end()) return *headroom;
    const auto* animated = dynamic_cast<const AnimatedAESprite*>(idle->second.get());
    if (!animated || !animated->root || !animated->textureAtlas) return *headroom;
    std::optional<double> top;
    drawnpixeltop(*animated->root, *animated->root, *animated->textureAtlas, top);
    const kit::gpu::Rect own = animated->root->bounds(animated->root.get());
    // Bounds that start at -200 with the first drawn pixel at -185 give a headroom of 15. If no
    // image is drawn, it stays zero.
    if (top) headroom = std::max(0.0, *top - own.y);
    return *headroom;
}

std::optional<double> CutsceneSprite::drawntop() const {
    const auto room = footprint();
    if (!room) return std::nullopt;
    // The headroom is in the root's units and needs its scale. For an idle sprite that is not
    // animated the headroom is zero, so 1 serves.
    double scaley = 1;
    if (const auto idle = sprites.find("idle"); idle != sprites.end())
        if (const auto* a = dynamic_cast<const AnimatedAESprite*>(idle->second.get()); a && a->root)
            scaley = a->root->scaleY();
    // A footprint top of 300, a headroom of 15 and a scale of 2 give 330.
    return room->y + idleheadroom() * scaley;
}

double CutsceneSprite::getwidth(const std::string& state) const {
    const auto it = sprites.find(state);
    // An unknown or empty state measures zero.
    return it == sprites.end() || !it->second ? 0 : it->second->get_width();
}

double CutsceneSprite::getheight(const std::string& state) const {
    const auto it = sprites.find(state);
    return it == sprites.end() || !it->second ? 0 : it->second->get_height();
}

int CutsceneSprite::get_frame() const {
    ISprite* s = current();
    return s ? s->get_frame() : 0;
}

int CutsceneSprite::set_frame(int value) {
    ISprite* s = current();
    return s ? s->set_frame(value) : 0;
}

bool CutsceneSprite::get_paused() const {
    AnimatedAESprite* a = currentanimated();
    return a && a->paused;
}

bool CutsceneSprite::set_paused(bool value) {
    AnimatedAESprite* a = currentanimated();
    // With nothing to pause the answer is false, whatever was asked for.
    if (!a) return false;
    a->paused = value;
    return value;
}

void CutsceneSprite::onComplete(std::function<void()> callback) {
    AnimatedAESprite* a = currentanimated();
    // This replaces the handler set by arm, so the restart and the completed flag no longer happen
    // by themselves. Call it after show, which arms the animation anew and drops the callback.
    if (callback && a && a->manager) a->manager->onComplete = std::move(callback);
}

const dyn::Class& CutsceneSprite::reflection() {
    using T = CutsceneSprite;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.CutsceneSprite")
            .field(
                "frame", [](T& s) { return s.get_frame(); }, [](T& s, int v) { s.set_frame(v); })
            .field("currentstate", &T::currentstate)
            .field("layer", &T::layer)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("scale", &T::scale)
            .field("alpha", &T::alpha)
            .field("visible", &T::visible)
            .field("marker", &T::marker)
            .field("completed", &T::completed)
            .field(
                "paused", [](T& s) { return s.get_paused(); },
                [](T& s, bool v) { s.set_paused(v); })
            .method("addanimatedsprite", &T::addanimatedsprite)
            .method("hasstate", &T::hasstate)
            .method("show",
                    [](T& s, const std::string& state, bool sync) {
                        s.show(state, sync);
                        // Scripts get the object itself back, in place of the C++ reference.
                        return s.self();
                    })
            .defaults({{}, dyn::Value(false)})
            .method("hide", &T::hide)
            .method("update", &T::update)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .method("getwidth", &T::getwidth)
            .method("getheight", &T::getheight)
            .method("get_frame", &T::get_frame)
            .method("set_frame", &T::set_frame)
            .method("get_paused", &T::get_paused)
            .method("set_paused", &T::set_paused)
            .method("onComplete",
                    [](T& s, const dyn::Value& fn) {
                        // A null function leaves the present handler alone.
                        if (fn.isNull()) return;
                        s.onComplete([fn] { dyn::Reflect::call(fn, {}); });
                    })
            .build();
    return cls;
}

} // namespace displayobjects
