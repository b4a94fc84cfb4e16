/*
 * Loads a bodymovin JSON document and shows it as a still picture, while a frame counter runs
 * beside it in time. loadFromJSON() picks the file for the current language, reads it into a
 * Manager, finds the texture atlas and has buildskeleton() make the sprites under root. update()
 * moves the counter and fires the completion callback; it does not move the layers. draw() places
 * root and puts it on the screen, remove() takes it off. Once dispose() has dropped the manager,
 * the methods that need it do nothing or return 0.
 */
#include "standins/AnimatedAESpriteStandin.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/app/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Debug.h"
#include "lumenkit/KitDisplayObject.h"
#include "utils/SuperGlowFilter.h"

namespace displayobjects {

namespace {

using Json = nlohmann::json;

// Maps the game's language codes to the suffixes of the animation files; "br" and "pt" share one,
// and a code not listed is used as it is.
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
    // A dot counts as an extension only after the last slash: "a.b/data" has none, and in English
    // becomes "a.b/data_en".
    const bool hasext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasext ? path.substr(0, dot) : path;
    return stem + "_" + languagecode() + (hasext ? path.substr(dot) : "");
}

std::string folderof(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// A missing key or a value of another type gives the fallback, so a malformed field does not
// throw.
double number(const Json& doc, const char* key, double fallback = 0) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_number() ? it->get<double>() : fallback;
}

// The first value of a still or animated two-dimensional property.
std::pair<double, double> firstpoint(const Json& layer, const char* key) {
    const auto ks = layer.find("ks");
    if (ks == layer.end() || !ks->is_object() || !ks->contains(key)) return {0, 0};
    const Json* k = &(*ks)[key];
    // Unwraps step by step: the property's "k" first, then the "s" of its first keyframe. {"k":
    // [10, 20]} and {"k": [{"s": [10, 20]}]} both give (10, 20); a shape that does not end in two
    // numbers gives (0, 0).
    if (k->is_object() && k->contains("k")) k = &(*k)["k"];
    if (k->is_array() && !k->empty() && k->front().is_object() && k->front().contains("s"))
        k = &k->front()["s"];
    if (!k->is_array() || k->size() < 2 || !(*k)[0].is_number() || !(*k)[1].is_number())
        return {0, 0};
    return {(*k)[0].get<double>(), (*k)[1].get<double>()};
}

// Image sources by id: the file name without its extension.
std::map<std::string, std::string> imagesources(const Json& doc) {
    std::map<std::string, std::string> images;
    const auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_array()) return images;
    for (const Json& a : *assets) {
        // Assets with "layers" are nested compositions, not images.
        if (!a.is_object() || a.contains("layers") || !a.contains("id")) continue;
        const auto p = a.find("p");
        if (p == a.end() || !p->is_string()) continue;
        const std::string file = p->get<std::string>();
        // A numeric id is turned into text, 7 into "7", because the map is keyed by string.
        const std::string id = a["id"].is_string() ? a["id"].get<std::string>() : a["id"].dump();
        // A name without a dot is kept whole, and a repeated id keeps the last file.
        images[id] = file.substr(0, file.find_last_of('.'));
    }
    return images;
}

// The region name of an image: past its last "/", spaces as "-".
std::string regionof(std::string source) {
    // "img/left arm" becomes "left-arm", the form in which the atlas is asked for it.
    const auto slash = source.find_last_of('/');
    if (slash != std::string::npos) source.erase(0, slash + 1);
    for (char& c : source)
        if (c == ' ') c = '-';
    return source;
}

// The document's frame range, size and layers as the reader would keep them.
bool readmanager(const Json& doc, double scale, AnimatedAESpriteStandin::Manager& m) {
    // False means the document is not an object or has no layer array. The manager may be partly
    // filled by then, so the caller must discard it.
    if (!doc.is_object()) return false;
    // Without a rate the animation runs at 30 frames a second; the other numbers default to 0.
    // Sizes and positions are scaled, frame numbers are not.
    m.framerate = number(doc, "fr", 30);
    m.in_frame = number(doc, "ip");
    m.out_frame = number(doc, "op");
    m.width = number(doc, "w") * scale;
    m.height = number(doc, "h") * scale;
    m.currentframe = m.in_frame;
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) return false;
    const auto images = imagesources(doc);
    for (const Json& l : *layers) {
        if (!l.is_object()) continue;
        AnimatedAESpriteStandin::Layer layer;
        const auto nm = l.find("nm");
        if (nm != l.end() && nm->is_string()) layer.name = nm->get<std::string>();
        layer.index = static_cast<int>(number(l, "ind"));
        // -1 marks a layer without a parent, which buildskeleton() tests as a negative value.
        layer.parent = l.contains("parent") ? static_cast<int>(number(l, "parent")) : -1;
        const auto ref = l.find("refId");
        // Type 2 is an image layer. Layers of other types are kept with an empty region: they show
        // no picture but still get a bone that children can hang from.
        if (number(l, "ty") == 2 && ref != l.end() && ref->is_string()) {
            const auto image = images.find(ref->get<std::string>());
            if (image != images.end()) layer.region = regionof(image->second);
            const auto [px, py] = firstpoint(l, "p");
            const auto [ax, ay] = firstpoint(l, "a");
            // The position says where the anchor point goes, so the picture's corner is at
            // position minus anchor. Position (100, 80) with anchor (30, 20) at scale 0.5 gives
            // (35, 30).
            layer.x = (px - ax) * scale;
            layer.y = (py - ay) * scale;
        }
        m.layers.push_back(std::move(layer));
    }
    return true;
}

} // namespace

// Turns on the messages about missing files and textures; an unreadable document is logged
// regardless.
bool AnimatedAESpriteStandin::debugmode = false;

// Returns null when the file is missing, cannot be read or is not an animation document, so
// callers must check the result.
AnimatedAESpriteStandin::Ptr
AnimatedAESpriteStandin::loadFromJSON(const std::string& path, AtlasPtr atlas, bool isexternal) {
    std::string file = languagevariant(path);
    // Falls back to the path as given when there is no file for the current language.
    if (!lumenkit::Assets::exists(file)) file = path;
    std::string text;
    if (!lumenkit::Assets::exists(file) || !lumenkit::Assets::text(file, text)) {
        if (debugmode) lumenkit::Debug::log("No bodymovin json file in " + path + " D:");
        return nullptr;
    }
    // Parsing with exceptions off turns bad text into a discarded value, which is tested before
    // the document is read.
    const Json doc = Json::parse(text, nullptr, false);
    auto manager = std::make_shared<Manager>();
    const bool use4k = Screen::state().use4kassets;
    // The document is measured for the 4K assets; with the smaller ones sizes and positions are
    // halved, so a width of 400 becomes 200.
    if (doc.is_discarded() || !readmanager(doc, use4k ? 1.0 : 0.5, *manager)) {
        lumenkit::Debug::log("Error: " + file + " is not a vector animation document");
        return nullptr;
    }
    // Worked out before the next line fills in a missing atlas. Afterwards the atlas would never
    // be null, and dispose() would not free the one loaded here.
    bool external = isexternal || atlas != nullptr;
    if (!atlas) atlas = Art::gettextureatlaspck(folderof(path) + "/pack.pck");
    auto sprite = std::make_shared<AnimatedAESpriteStandin>(manager, atlas);
    sprite->buildskeleton();
    sprite->externalTextureAtlas = external;
    sprite->uses4kasset = use4k;
    sprite->rawscale = 1.0;
    sprite->root->setScale(static_cast<float>(Screen::get_scale4kto1080()));
    sprite->seek(0);
    return sprite;
}

// Takes over the screen's alignment as it is at creation; later changes there do not reach this
// sprite. The layers have no sprites until buildskeleton() has run.
AnimatedAESpriteStandin::AnimatedAESpriteStandin(std::shared_ptr<Manager> m, AtlasPtr atlas)
    : halign(Screen::state().halign), valign(Screen::state().valign),
      root(std::make_shared<kit::display::Sprite>()), manager(std::move(m)),
      textureAtlas(std::move(atlas)) {}

// Takes root off the screen if it is still there, so that the picture does not stay behind its
// owner.
AnimatedAESpriteStandin::~AnimatedAESpriteStandin() { remove(); }

// Makes two trees under root: "skeleton" nests the bones by parent, "display" holds the pictures
// flat in drawing order. Meant to run once, as it adds both containers anew each time.
void AnimatedAESpriteStandin::buildskeleton() {
    auto skeleton = std::make_shared<kit::display::Sprite>();
    skeleton->setName("skeleton");
    auto display = std::make_shared<kit::display::Sprite>();
    display->setName("display");
    root->addChild(skeleton);
    root->addChild(display);
    if (!manager) return;
    // The bones are made before they are linked, because a layer can name a parent that comes
    // later in the document. With a repeated index the first layer stays the one found.
    std::map<int, std::shared_ptr<kit::display::Sprite>> bones;
    for (Layer& layer : manager->layers) {
        layer.spriteTransform = std::make_shared<kit::display::Sprite>();
        layer.spriteTransform->setName("bone_" + layer.name);
        bones.emplace(layer.index, layer.spriteTransform);
    }
    // Pointers are sorted so that the manager keeps its own order; the stable sort leaves layers
    // of equal index in document order.
    std::vector<Layer*> drawing;
    for (Layer& layer : manager->layers) drawing.push_back(&layer);
    // The highest index is drawn first, at the bottom.
    std::stable_sort(drawing.begin(), drawing.end(),
                     [](const Layer* a, const Layer* b) { return a->index > b->index; });
    for (Layer* layer : drawing) {
        layer->spriteDisplay = std::make_shared<kit::display::Sprite>();
        layer->spriteDisplay->setName("display_" + layer->name);
        display->addChild(layer->spriteDisplay);
        showstill(*layer);
    }
    for (Layer& layer : manager->layers) {
        // A parent that is missing, or whose chain leads back to the layer, leaves the bone
        // at the top of the skeleton.
        const auto parent = bones.find(layer.parent);
        // With layers 1 and 2 naming each other as parent, bone 1 goes under bone 2, then bone 2
        // is refused by bone 1 and goes to the skeleton.
        if (layer.parent < 0 || parent == bones.end() ||
            !parent->second->addChild(layer.spriteTransform))
            skeleton->addChild(layer.spriteTransform);
    }
}

// Puts the layer's picture into its display sprite, which must exist already. A layer without a
// region, atlas or texture keeps an empty sprite.
void AnimatedAESpriteStandin::showstill(Layer& layer) {
    if (layer.region.empty() || !textureAtlas) return;
    const auto texture = textureAtlas->texture(layer.region);
    if (!texture) {
        if (debugmode) lumenkit::Debug::log("Texture " + layer.region + " is not in the atlas");
        return;
    }
    auto image = std::make_shared<kit::display::Image>(texture);
    image->setX(static_cast<float>(layer.x));
    image->setY(static_cast<float>(layer.y));
    layer.spriteDisplay->addChild(image);
}

// Gives the end frame, not the length: a range from 10 to 40 returns 40.
int AnimatedAESpriteStandin::get_totalframes() {
    return manager ? static_cast<int>(manager->out_frame) : 0;
}

// Returns the frame now in force, which is the old one when the sprite is paused, since seek() is
// ignored then.
int AnimatedAESpriteStandin::set_frame(int frame) {
    seek(frame);
    return get_frame();
}

// The counter holds fractions and is cut to a whole frame here: 12.9 reads as 12.
int AnimatedAESpriteStandin::get_frame() {
    return manager ? static_cast<int>(manager->currentframe) : 0;
}

double AnimatedAESpriteStandin::set_alpha(double alpha) {
    root->setAlpha(static_cast<float>(alpha));
    return root->alpha();
}

double AnimatedAESpriteStandin::get_alpha() { return root->alpha(); }

bool AnimatedAESpriteStandin::set_visible(bool visible) {
    root->setVisible(visible);
    return root->visible();
}

bool AnimatedAESpriteStandin::get_visible() { return root->visible(); }

// rawscale keeps the value asked for, while root gets it times the screen's factor. With a factor
// of 0.5, set_scale(2) leaves rawscale at 2 and get_scale() at 1, so passing get_scale() back in
// would apply the factor twice. It also replaces scales set through width or height.
double AnimatedAESpriteStandin::set_scale(double scale) {
    rawscale = scale;
    root->setScale(static_cast<float>(scale * Screen::get_scale4kto1080()));
    return root->scaleX();
}

double AnimatedAESpriteStandin::get_scale() { return root->scaleX(); }

// Does the same as set_scale() but returns the value without the screen's factor.
double AnimatedAESpriteStandin::set_rawscale(double scale) {
    set_scale(scale);
    return rawscale;
}

bool AnimatedAESpriteStandin::set_glowfilter(bool glow) {
    _glowfilter = glow;
    // The filter held so far is disposed even when the glow stays on, and a new one is then
    // fetched.
    if (filter) filter->dispose();
    if (glow) filter = Art::getsuperfilter();
    return _glowfilter;
}

double AnimatedAESpriteStandin::set_height(double height) {
    // Changes the vertical scale alone, so the proportions can change: a height of 100 for an
    // animation 200 high sets 0.5. A height of zero is left alone, as it cannot be divided by.
    if (manager && manager->height > 0)
        root->setScaleY(static_cast<float>(height / manager->height));
    return get_height();
}

double AnimatedAESpriteStandin::get_height() {
    return manager ? manager->height * root->scaleY() : 0;
}

double AnimatedAESpriteStandin::set_width(double width) {
    if (manager && manager->width > 0) root->setScaleX(static_cast<float>(width / manager->width));
    return get_width();
}

double AnimatedAESpriteStandin::get_width() {
    return manager ? manager->width * root->scaleX() : 0;
}

bool AnimatedAESpriteStandin::set_loop(bool loop) {
    // Looping switched on after completion does not restart the animation; advance() waits for
    // reset().
    if (manager) manager->loop = loop;
    return get_loop();
}

void AnimatedAESpriteStandin::update() {
    if (paused) return;
    advance(speedFactor * Game::state().deltatime * BuildConfig::state().speed);
}

// Time moves the frame on; the end wraps a looping animation and completes any other once.
void AnimatedAESpriteStandin::advance(double seconds) {
    // A completed animation stands still until reset() clears the flag.
    if (!manager || manager->completed) return;
    Manager& m = *manager;
    // Half a second at 30 frames a second moves the counter on by 15.
    m.currentframe += seconds * m.framerate;
    const double length = m.out_frame - m.in_frame;
    if (m.currentframe < m.out_frame) return;
    // Carries the overshoot into the next round: from 10 to 40, frame 47 becomes 10 + 37 mod 30 =
    // 17. An empty range cannot wrap and completes like an animation that does not loop.
    if (m.loop && length > 0) {
        m.currentframe = m.in_frame + std::fmod(m.currentframe - m.in_frame, length);
        return;
    }
    m.currentframe = m.out_frame;
    // Set before the callback runs, so that a callback may call reset() to start again; set
    // afterwards, it would undo that restart.
    m.completed = true;
    if (m.onComplete) m.onComplete();
}

void AnimatedAESpriteStandin::draw() {
    const auto& s = Screen::state();
    // The alignment is a fraction of the screen and x an offset from there: 1920 wide, halign 0.5
    // and x -100 give 860.
    root->setX(static_cast<float>(s.width * halign + x));
    root->setY(static_cast<float>(s.height * valign + y));
    Screen::addchild(root);
    attached = true;
}

void AnimatedAESpriteStandin::remove() {
    // Makes repeated calls harmless, such as the destructor's after an explicit remove().
    if (!attached) return;
    Screen::removechild(root.get());
    attached = false;
}

void AnimatedAESpriteStandin::dispose() {
    // root itself is kept, so the accessors that read it still have an object.
    root->dispose();
    manager.reset();
    // Frees just an atlas that loadFromJSON() fetched itself; one handed in, or flagged as
    // external, is left to its owner.
    if (!externalTextureAtlas && textureAtlas) {
        textureAtlas->dispose();
        textureAtlas.reset();
    }
}

// Also ends a pause and lets the completion callback fire again. From the end, an animation that
// runs forward without looping completes at its next update.
void AnimatedAESpriteStandin::reset(bool fromend) {
    if (manager) {
        manager->currentframe = fromend ? manager->out_frame : manager->in_frame;
        manager->completed = false;
    }
    paused = false;
}

// Does not limit the frame to the range or clear completion, so a finished animation shows the new
// number but runs on only after reset().
void AnimatedAESpriteStandin::seek(double frame) {
    if (!paused && manager) manager->currentframe = frame;
}

// Unlike seek(), works while paused. The frame number is copied as it is, even if the two ranges
// differ.
void AnimatedAESpriteStandin::syncwith(const AnimatedAESpriteStandin& other) {
    if (manager && other.manager) manager->currentframe = other.manager->currentframe;
}

// Records the wish under the layer's name, where a later forcelayershow() overwrites it; the
// second argument is ignored.
void AnimatedAESpriteStandin::forcelayerhide(const std::string& name, const std::string&) {
    if (manager) manager->forcedvisible[name] = false;
}

void AnimatedAESpriteStandin::forcelayershow(const std::string& name, const std::string&) {
    if (manager) manager->forcedvisible[name] = true;
}

const dyn::Class& AnimatedAESpriteStandin::reflection() {
    using T = AnimatedAESpriteStandin;
    // Registered as "displayobjects.AnimatedAESprite", so lookups by that name get this class.
    // Writes to "frame" go through seek() and are ignored while paused.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.AnimatedAESprite")
            .staticField("debugmode", &debugmode)
            .staticMethod("loadFromJSON",
                          [](const std::string& path,
                             std::shared_ptr<elements::ExtendedTextureAtlas> atlas,
                             bool isexternal) { return loadFromJSON(path, atlas, isexternal); })
            .defaults({{}, {}, dyn::Value(false)})
            .field("x", &T::x)
            .field("y", &T::y)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("paused", &T::paused)
            .field("speedFactor", &T::speedFactor)
            .field("uses4kasset", &T::uses4kasset)
            .field("attached", &T::attached)
            .field("externalTextureAtlas", &T::externalTextureAtlas)
            .field("textureAtlas", &T::textureAtlas)
            .field("root", [](T& s) { return lumenkit::KitDisplayObject::of(s.root); })
            .field(
                "loop", [](T& s) { return s.get_loop(); }, [](T& s, bool v) { s.set_loop(v); })
            .field("completed", [](T& s) { return s.get_completed(); })
            .field("totalframes", [](T& s) { return s.get_totalframes(); })
            .field("totaltime", [](T& s) { return s.manager ? s.manager->totaltime() : 0.0; })
            .field("layerWidth", [](T& s) { return s.manager ? s.manager->width : 0.0; })
            .field("layerHeight", [](T& s) { return s.manager ? s.manager->height : 0.0; })
            .field(
                "frame", [](T& s) { return s.get_frame(); }, [](T& s, double f) { s.seek(f); })
            .field(
                "scale", [](T& s) { return s.get_scale(); }, [](T& s, double v) { s.set_scale(v); })
            .field(
                "__scale", [](T& s) { return s.get_rawscale(); },
                [](T& s, double v) { s.set_rawscale(v); })
            .field(
                "glowfilter", [](T& s) { return s.get_glowfilter(); },
                [](T& s, bool v) { s.set_glowfilter(v); })
            .field(
                "alpha", [](T& s) { return s.get_alpha(); }, [](T& s, double v) { s.set_alpha(v); })
            .field(
                "visible", [](T& s) { return s.get_visible(); },
                [](T& s, bool v) { s.set_visible(v); })
            .field(
                "width", [](T& s) { return s.get_width(); }, [](T& s, double v) { s.set_width(v); })
            .field(
                "height", [](T& s) { return s.get_height(); },
                [](T& s, double v) { s.set_height(v); })
            .method("update", &T::update)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .method("reset", [](T& s, bool fromend) { s.reset(fromend); })
            .defaults({dyn::Value(false)})
            .method("seek", &T::seek)
            .method("syncwith",
                    [](T& s, const std::shared_ptr<T>& other) {
                        // A null partner is ignored, since syncwith() takes a reference.
                        if (other) s.syncwith(*other);
                    })
            .method("forcelayerhide", [](T& s, const std::string& name,
                                         const std::string&) { s.forcelayerhide(name); })
            .defaults({{}, {}})
            .method("forcelayershow", [](T& s, const std::string& name,
                                         const std::string&) { s.forcelayershow(name); })
            .defaults({{}, {}})
            .method("addimageframe", &T::addimageframe)
            .build();
    return cls;
}

} // namespace displayobjects
