/*
 * Describes the animated sprite to the reflection layer, so that scripts can load one, read and
 * write its state and call its methods by name. Some members are bound directly, others through
 * small lambdas that supply a default, drop an unused argument or turn a script value into a
 * native one. The two callbacks live on the sprite's manager, so setting or reading them depends
 * on the sprite having one. The class description is built on the first call to reflection and
 * shared by later calls.
 */
#include "displayobjects/sprites/AnimatedAESprite.h"

#include <array>
#include <optional>

#include "displayobjects/sprites/SpriteInterface.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflect.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "kit/display/Sprite.h"
#include "lumenkit/KitDisplayObject.h"

namespace displayobjects {

namespace {

using T = AnimatedAESprite;

// A script's completion callback, called without arguments.
void setcompletion(T& s, const dyn::Value& fn) {
    // The callback is stored on the manager, so without one the assignment has no effect.
    if (!s.manager) return;
    // Null has to clear the callback: wrapped in a lambda, it would look like a set callback and
    // be called at completion.
    if (fn.isNull()) {
        s.manager->onComplete = nullptr;
        return;
    }
    // fn is captured by value, because the callback runs long after this function's reference to
    // it has gone.
    s.manager->onComplete = [fn] { dyn::Reflect::call(fn, {}); };
}

// A script's marker callback, called with the marker's value.
void setmarker(T& s, const dyn::Value& fn) {
    // As with completion, a sprite without a manager ignores the assignment.
    if (!s.manager) return;
    // A script removes its marker callback by assigning null.
    if (fn.isNull()) {
        s.manager->onMarker = nullptr;
        return;
    }
    s.manager->onMarker = [fn](const dyn::Value& value) {
        // Reflect::call takes its arguments as a sequence, so the single marker value is put in an
        // array of one that lives until the call returns.
        const std::array<dyn::Value, 1> args = {value};
        dyn::Reflect::call(fn, args);
    };
}

} // namespace

// Returns the one shared class description. The static local is initialised once, even when
// several threads make the first call together.
const dyn::Class& AnimatedAESprite::reflection() {
    // The return type is spelled out because a lambda without it would deduce a plain value, and
    // cls would then refer to a copy of the class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.AnimatedAESprite");
        // x, y and paused are bound straight to their members, while width, alpha, scale and frame
        // run the sprite's accessors, so assigning them has the setter's effects. Fields given a
        // getter alone, such as totalframes and completed, have no setter for scripts to use.
        // Reading onComplete or onMarker tells whether a callback is set and does not hand back
        // the function. The frame field and the set_frame method both go to set_framef, which
        // takes a double.
        b.staticField("debugmode", &debugmode)
            .staticMethod("fromManager", &T::fromManager)
            .staticMethod("loadFromJSON",
                          [](const std::string& path,
                             std::shared_ptr<elements::ExtendedTextureAtlas> atlas,
                             bool isexternal) { return loadFromJSON(path, atlas, isexternal); })
            .defaults({{}, {}, dyn::Value(false)})
            .field("x", &T::x)
            .field("y", &T::y)
            .field("uses4kasset", &T::uses4kasset)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("paused", &T::paused)
            .field("_glowfilter", &T::_glowfilter)
            .field(
                "__scale", [](T& s) { return s.get_rawscale(); },
                [](T& s, double v) { s.set_rawscale(v); })
            .field("root", [](T& s) { return lumenkit::KitDisplayObject::of(s.root); })
            .field("speedFactor", &T::speedFactor)
            .field("attached", &T::attached)
            .field("manager", &T::manager)
            .field("textureAtlas", &T::textureAtlas)
            .field("externalTextureAtlas", &T::externalTextureAtlas)
            .field(
                "width", [](T& s) { return s.get_width(); }, [](T& s, double v) { s.set_width(v); })
            .field(
                "height", [](T& s) { return s.get_height(); },
                [](T& s, double v) { s.set_height(v); })
            .field(
                "visible", [](T& s) { return s.get_visible(); },
                [](T& s, bool v) { s.set_visible(v); })
            .field(
                "alpha", [](T& s) { return s.get_alpha(); }, [](T& s, double v) { s.set_alpha(v); })
            .field(
                "scale", [](T& s) { return s.get_scale(); }, [](T& s, double v) { s.set_scale(v); })
            .field(
                "glowfilter", [](T& s) { return s.get_glowfilter(); },
                [](T& s, bool v) { s.set_glowfilter(v); })
            .field(
                "frame", [](T& s) { return s.get_frame(); },
                [](T& s, double f) { s.set_framef(f); })
            .field("totalframes", [](T& s) { return s.get_totalframes(); })
            .field("layerWidth", [](T& s) { return s.get_layerWidth(); })
            .field("layerHeight", [](T& s) { return s.get_layerHeight(); })
            .field("completed", [](T& s) { return s.get_completed(); })
            .field("totaltime", [](T& s) { return s.get_totaltime(); })
            .field(
                "loop", [](T& s) { return s.get_loop(); }, [](T& s, bool v) { s.set_loop(v); })
            .field(
                "onComplete", [](T& s) { return s.manager && s.manager->onComplete; },
                &setcompletion)
            .field(
                "onMarker", [](T& s) { return s.manager && s.manager->onMarker; }, &setmarker)
            .method("update", &T::update)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .method("reset", [](T& s, bool fromend) { s.reset(fromend); })
            .defaults({dyn::Value(false)})
            .method("seek", &T::seek)
            .method("syncwith",
                    [](T& s, const std::shared_ptr<T>& other) {
                        // syncwith needs a real sprite, so a null one from a script leaves this
                        // sprite unchanged.
                        if (other) s.syncwith(*other);
                    })
            .method("forcelayerhide",
                    [](T& s, const std::string& name, const std::optional<std::string>&) {
                        // The second argument is accepted so that calls passing two arguments
                        // still match, but its value is ignored. Its default is null, so
                        // forcelayerhide("arm") and forcelayerhide("arm", "x") do the same thing.
                        s.forcelayerhide(name);
                    })
            .defaults({{}, dyn::Value()})
            .method("forcelayershow",
                    [](T& s, const std::string& name, const std::optional<std::string>&) {
                        // The second argument is ignored here too.
                        s.forcelayershow(name);
                    })
            .defaults({{}, dyn::Value()})
            .method("changetexture",
                    [](T& s, const dyn::Value& container,
                       const std::shared_ptr<utils::AnimationLayer>& layer,
                       const std::string& name) {
                        // The script hands over a wrapped display object. The cast gives null when
                        // the object behind it is not a kit Sprite, for example when it is some
                        // other display object.
                        auto* c = dynamic_cast<kit::display::Sprite*>(
                            lumenkit::KitDisplayObject::from(container));
                        // Both the container and the layer are dereferenced, so the call does
                        // nothing unless both are present.
                        if (c && layer) s.changetexture(*c, *layer, name);
                    })
            .method("addimageframe", &T::addimageframe)
            .method("get_x", &T::get_x)
            .method("set_x", &T::set_x)
            .method("get_y", &T::get_y)
            .method("set_y", &T::set_y)
            .method("get_totalframes", &T::get_totalframes)
            .method("get_frame", &T::get_frame)
            .method("set_frame", &T::set_framef)
            .method("get_alpha", &T::get_alpha)
            .method("set_alpha", &T::set_alpha)
            .method("get_visible", &T::get_visible)
            .method("set_visible", &T::set_visible)
            .method("get_scale", &T::get_scale)
            .method("set_scale", &T::set_scale)
            .method("get_glowfilter", &T::get_glowfilter)
            .method("set_glowfilter", &T::set_glowfilter)
            .method("get_height", &T::get_height)
            .method("set_height", &T::set_height)
            .method("get_width", &T::get_width)
            .method("set_width", &T::set_width);
        // The builder is finished by SpriteInterface and not by its own build call, as are
        // DrawableSprite and LumenkitSprite, so this has to come after the last member is added.
        return SpriteInterface::build(b);
    }();
    return cls;
}

} // namespace displayobjects
