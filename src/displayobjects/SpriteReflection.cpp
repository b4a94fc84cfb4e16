// The sprites and shapes reached by name. Atlas arguments are left out: atlases are not
// reached by name.
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/WidgetArgs.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"

namespace displayobjects {

namespace {

// The operations every sprite answers, and the properties over them.
template <class T>
dyn::ClassBuilder<T>& spritemembers(dyn::ClassBuilder<T>& b) {
    // The member pointers are taken from T, so one list serves any sprite class that has these
    // members. A property refers to its accessors by their registered names, so renaming a method
    // means renaming it in the property too. totalframes names only a getter. The builder comes
    // back so that the caller can chain further members.
    return b.method("get_totalframes", &T::get_totalframes)
        .method("set_frame", &T::set_frame)
        .method("get_frame", &T::get_frame)
        .method("set_alpha", &T::set_alpha)
        .method("get_alpha", &T::get_alpha)
        .method("set_visible", &T::set_visible)
        .method("get_visible", &T::get_visible)
        .method("set_scale", &T::set_scale)
        .method("get_scale", &T::get_scale)
        .method("set_glowfilter", &T::set_glowfilter)
        .method("get_glowfilter", &T::get_glowfilter)
        .method("set_height", &T::set_height)
        .method("get_height", &T::get_height)
        .method("set_width", &T::set_width)
        .method("get_width", &T::get_width)
        .method("update", &T::update)
        .method("draw", &T::draw)
        .method("remove", &T::remove)
        .method("dispose", &T::dispose)
        .method("addimageframe", &T::addimageframe)
        .property("totalframes", "get_totalframes")
        .property("frame", "get_frame", "set_frame")
        .property("alpha", "get_alpha", "set_alpha")
        .property("visible", "get_visible", "set_visible")
        .property("scale", "get_scale", "set_scale")
        .property("glowfilter", "get_glowfilter", "set_glowfilter")
        .property("height", "get_height", "set_height")
        .property("width", "get_width", "set_width");
}

// A script's completion function as the sprite's callback; reading it back gives a function
// that runs the callback, whoever set it.
dyn::Value callbackvalue(const std::function<void()>& f) {
    // An empty callback reads as an empty value, so a script can tell that nothing is set.
    if (!f) return dyn::Value();
    // The function holds a copy of the callback, so one read earlier still runs the old callback
    // after the sprite is given a new one. Arguments are ignored and the result is an empty value.
    return dyn::HostFunction::make("onAnimationComplete", 0, [f](std::span<const dyn::Value>) {
        f();
        return dyn::Value();
    });
}
std::function<void()> callbackof(const dyn::FunctionPtr& fn) {
    // A null function clears the sprite's callback. Wrapping it instead would give a callback that
    // looks set and calls through null when the animation ends.
    if (!fn) return nullptr;
    // The lambda carries its own copy of fn, and the script function's result is dropped.
    return [fn] { fn->call({}); };
}

} // namespace

// The description is built on the first call and the same object is returned afterwards. Names
// with an underscore, such as _alpha, are bound straight to the member, while alpha goes through
// get_alpha and set_alpha; a script that writes the former skips whatever the setter does.
const dyn::Class& LumenkitSprite::reflection() {
    using T = LumenkitSprite;
    // A lambda does the building because spritemembers needs a named builder it can take by
    // reference. That builder ends with the lambda, so the class returned by build has to outlive
    // it.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.LumenkitSprite");
        b.factory([](std::span<const dyn::Value> a) {
             // The second parameter of argor is its index and the third its fallback, so a script
             // may stop early: two arguments leave the name empty and the last two numbers 0. The
             // string type is spelled out because a bare "" would be deduced as a character
             // pointer.
             return std::make_shared<T>(argor(a, 0, -1.0), argor(a, 1, -1.0),
                                        argor<std::string>(a, 2, ""), argor(a, 3, 0.0),
                                        argor(a, 4, 0.0));
         })
            .field("_visible", &T::_visible)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("_glowfilter", &T::_glowfilter)
            .field("_width", &T::_width)
            .field("_height", &T::_height)
            .field("_alpha", &T::_alpha)
            .field("_scale", &T::_scale)
            .field("_frame", &T::_frame)
            .field("blankframe", &T::blankframe)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("uses4kasset", &T::uses4kasset)
            .field("attached", &T::attached)
            .field("animated", &T::animated)
            .field("framedelay", &T::framedelay)
            .field("loop", &T::loop)
            .field("animationcompleted", &T::animationcompleted)
            .field(
                "onAnimationComplete", [](T& s) { return callbackvalue(s.onAnimationComplete); },
                [](T& s, dyn::FunctionPtr fn) { s.onAnimationComplete = callbackof(fn); })
            .field("disposeframes", &T::disposeframes)
            .field("animationtime", &T::animationtime);
        // The shared members go onto the same builder, and the methods that follow are registered
        // for this class alone.
        spritemembers(b)
            .method("addtileframe", &T::addtileframe)
            .method("addblankframe", &T::addblankframe)
            .method("changeimageframe", &T::changeimageframe)
            .method("scale9grid", &T::scale9grid)
            .method("reset", &T::reset);
        return b.build();
    }();
    return cls;
}

} // namespace displayobjects
