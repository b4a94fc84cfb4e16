#pragma once

#include "dyn/ClassBuilder.h"

namespace states {

// The operations the scene list calls on a screen by name, for a screen class S of static
// members.
template <class S>
dyn::ClassBuilder<S>& sceneoperations(dyn::ClassBuilder<S>& b) {
    return b.template constructor<>()
        .staticMethod("init", [] { S::init(); })
        .staticMethod("reset", [] { S::reset(); })
        .staticMethod("screeninit", [] { S::screeninit(); })
        .staticMethod("update", [] { S::update(); })
        .staticMethod("decompose", [] { S::decompose(); })
        .staticMethod("localresize", [] { S::localresize(); });
}

// The operations of a screen the level-up screen runs as one of its states, which draws and
// takes input in render.
template <class S>
const dyn::Class& levelupstate(const char* name) {
    return dyn::ClassBuilder<S>(name)
        .template constructor<>()
        .staticMethod("init", [] { S::init(); })
        .staticMethod("screeninit", [] { S::screeninit(); })
        .staticMethod("reset", [] { S::reset(); })
        .staticMethod("update", [] { S::update(); })
        .staticMethod("render", [] { S::render(); })
        .staticMethod("decompose", [] { S::decompose(); })
        .build();
}

} // namespace states
