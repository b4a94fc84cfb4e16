#pragma once

#include "dyn/ClassBuilder.h"
#include "dyn/Reflected.h"
#include "states/frontend/SceneSwitch.h"

namespace dyn {
class Class;
}

namespace states {

// What every screen is to the scene list. A screen is a class of static members deriving
// from GameScreen<itself>: it declares the steps it has and takes these defaults for the
// rest, and its reflection starts from the lifecycle below, so the scene list finds the
// same operations by name on every screen.
template <class S>
class GameScreen : public dyn::Reflected {
public:
    // Entering starts from the screen's reset.
    static void init() { S::reset(); }
    static void reset() {}
    static void screeninit() {}
    static void decompose() {}
    static void localresize() {}
    // Leaving frees the screen's own widgets before the common steps out.
    static void changescene(const dyn::Class& next) {
        S::decompose();
        SceneSwitch::to(next);
    }

    // The operations the scene list calls by name.
    static dyn::ClassBuilder<S>& lifecycle(dyn::ClassBuilder<S>& b) {
        return b.template constructor<>()
            .staticMethod("init", [] { S::init(); })
            .staticMethod("reset", [] { S::reset(); })
            .staticMethod("screeninit", [] { S::screeninit(); })
            .staticMethod("update", [] { S::update(); })
            .staticMethod("decompose", [] { S::decompose(); })
            .staticMethod("localresize", [] { S::localresize(); });
    }
    static dyn::ClassBuilder<S>& lifecycle(dyn::ClassBuilder<S>&& b) { return lifecycle(b); }

    // The lifecycle and the change of scene by name, for screens other parts leave by name.
    static dyn::ClassBuilder<S>& leavablelifecycle(dyn::ClassBuilder<S>&& b) {
        return lifecycle(b).staticMethod("changescene", [](dyn::Value next) {
            if (next.isClass() && next.asClass()) S::changescene(*next.asClass());
        });
    }

    // A screen the level-up screen runs as one of its states: it draws and takes input in
    // render.
    static const dyn::Class& leveluplifecycle(const char* name) {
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
};

} // namespace states
