#pragma once

#include <array>

#include "dyn/ClassBuilder.h"

namespace displayobjects {

// ISprite by name: the class "displayobjects.ISprite", which has no members and answers
// only the instance-of test, and the twenty operations every implementer answers by name,
// in the order of the interface's table.
class SpriteInterface {
public:
    static constexpr std::array<const char*, 20> operations = {
        "get_totalframes", "set_frame",   "get_frame",  "set_alpha", "get_alpha",
        "set_visible",     "get_visible", "set_scale",  "get_scale", "set_glowfilter",
        "get_glowfilter",  "set_height",  "get_height", "set_width", "get_width",
        "update",          "draw",        "remove",     "dispose",   "addimageframe"};

    static const dyn::Class& reflection();

    // Builds an implementer's class and declares it an ISprite.
    template <class T>
    static const dyn::Class& build(dyn::ClassBuilder<T>& b) {
        const dyn::Class& cls = b.build();
        implementedby(cls);
        return cls;
    }

private:
    static void implementedby(const dyn::Class& cls);
};

} // namespace displayobjects
