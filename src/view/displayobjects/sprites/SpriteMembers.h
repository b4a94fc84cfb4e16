/*
 * Registers the sprite operations on an implementer's class builder, then the properties that
 * reach them by name. Each operation is bound through a pointer to T's own member, so T must have
 * them all, with these names, for the template to compile. The builder is returned, so a caller
 * can chain further members before building the class.
 */
#pragma once

#include "dyn/ClassBuilder.h"

namespace displayobjects {

// The twenty operations of ISprite by name, in its order, and the properties over them.
template <class T>
dyn::ClassBuilder<T>& spritemembers(dyn::ClassBuilder<T>& b) {
    // Properties find their accessors by the strings registered here, so a renamed method must
    // change in both lists. totalframes is given no setter.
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

} // namespace displayobjects
