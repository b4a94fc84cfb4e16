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

} // namespace states
