/*
 * Describes AnimationLayer and AEAnimationManager to the dyn layer, under the string names by
 * which scripts reach their members, and sets off the descriptions of the whole animation family
 * in one go. The reflection methods here keep their descriptor in a function-local static, so the
 * builder chain runs on the first call and later calls return the same object. registerClasses
 * calls them one after another and so decides when that first run happens. The names are plain
 * strings, so renaming a C++ member leaves its script name as it was.
 */
#include "dyn/ClassBuilder.h"
#include "utils/animation/AEAnimationManager.h"
#include "utils/animation/BodymovinParser.h"
#include "utils/animation/WarpFilter.h"

// What scripts and mods read and call of a playing animation and its layers.
namespace utils {

const dyn::Class& AnimationLayer::reflection() {
    using T = AnimationLayer;
    // The compiler checks the member pointers but not the strings, so a mistyped name shows up no
    // earlier than when a script uses it. Fields are bound to the members themselves: a script
    // that writes in_frame or visible runs no layer code in between. A value that needs work on
    // writing has to be bound through a getter and setter, as framerate is in AEAnimationManager.
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.AnimationLayer")
                                       .field("type", &T::type)
                                       .field("visible", &T::visible)
                                       .field("force_show", &T::force_show)
                                       .field("force_hide", &T::force_hide)
                                       .field("index", &T::index)
                                       .field("parent", &T::parent)
                                       .field("name", &T::name)
                                       .field("refId", &T::refId)
                                       .field("source_name", &T::source_name)
                                       .field("source_width", &T::source_width)
                                       .field("source_height", &T::source_height)
                                       .field("color", &T::color)
                                       .field("time_stretch", &T::time_stretch)
                                       .field("auto_orient", &T::auto_orient)
                                       .field("in_frame", &T::in_frame)
                                       .field("out_frame", &T::out_frame)
                                       .field("start_frame", &T::start_frame)
                                       .field("transform", &T::transform)
                                       .field("time_remap", &T::time_remap)
                                       .field("remap_keyframes", &T::remap_keyframes)
                                       .field("fixRemapPosition", &T::fixRemapPosition)
                                       .field("hasMask", &T::hasMask)
                                       .field("mask", &T::mask)
                                       .field("bezierWarpEffect", &T::bezierWarpEffect)
                                       .field("secondTransformEffect", &T::secondTransformEffect)
                                       .field("subanimation", &T::subanimation)
                                       .field("manager", &T::manager)
                                       .method("seek", &T::seek)
                                       .method("precompute", &T::precompute)
                                       .method("clone", &T::clone)
                                       .build();
    return cls;
}

const dyn::Class& AEAnimationManager::reflection() {
    using T = AEAnimationManager;
    // framerate is read from the member but written through set_framerate, so an assignment in a
    // script takes the same path as the C++ call; _framerate binds the bare member and skips that.
    // totaltime has a getter alone, which asks get_totaltime at each read. A function pointer
    // carries no default argument, so the false for fromEnd is handed over by defaults, which has
    // to stay right behind reset.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.AEAnimationManager")
            .field("in_frame", &T::in_frame)
            .field("out_frame", &T::out_frame)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("loop", &T::loop)
            .field("completed", &T::completed)
            .field("layers", &T::layers)
            .field("time", &T::time)
            .field("frame", &T::frame)
            .field(
                "framerate", [](T& m) { return m.framerate; },
                [](T& m, double v) { m.set_framerate(v); })
            .field("_framerate", &T::_framerate)
            .field("totaltime", [](T& m) { return m.get_totaltime(); })
            .method("advanceTime", &T::advanceTime)
            .method("seek", &T::seek)
            .method("internalseek", &T::internalseek)
            .method("reset", [](T& m, bool fromEnd) { m.reset(fromEnd); })
            .defaults({dyn::Value(false)})
            .method("forceLayerShow", [](T& m, const std::string& n) { m.forceLayerShow(n); })
            .method("forceLayerHide", [](T& m, const std::string& n) { m.forceLayerHide(n); })
            .method("precompute", &T::precompute)
            .method("clone", &T::clone)
            .method("set_framerate", &T::set_framerate)
            .method("get_totaltime", &T::get_totaltime)
            .build();
    return cls;
}

} // namespace utils

#include "utils/animation/FloatArrayKeyframe.h"
#include "utils/animation/FloatKeyframe.h"
#include "utils/animation/PointKeyframe.h"
#include "utils/animation/StringKeyframe.h"

namespace utils {

// Calls the reflection methods for their effect alone and drops the returned references. A new
// keyframe or effect type needs its line here, or its descriptor is not built until something else
// asks for it. For classes that hold their descriptor in a static as above, a second call changes
// nothing.
void AEAnimationManager::registerClasses() {
    BezierEasing::reflection();
    animation::Bezier::reflection();
    animation::Keyframes::reflection();
    animation::FloatKeyframe::reflection();
    animation::PointKeyframe::reflection();
    animation::FloatArrayKeyframe::reflection();
    animation::StringKeyframe::reflection();
    LayerTransform::reflection();
    LayerMask::reflection();
    animation::SecondTransformEffect::reflection();
    animation::BezierPoint::reflection();
    animation::BezierWarpEffect::reflection();
    AnimationLayer::reflection();
    AEAnimationManager::reflection();
    WarpFilter::reflection();
}

} // namespace utils
