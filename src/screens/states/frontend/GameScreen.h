#pragma once

#include <functional>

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

    // The operations the scene list and other screens call on a screen by name.
    enum class Step {
        init,
        reset,
        screeninit,
        update,
        render,
        decompose,
        localresize,
        changescene
    };

    // Just the named operations, for a screen the scene list knows by fewer names.
    template <Step... named>
    static dyn::ClassBuilder<S>& steps(dyn::ClassBuilder<S>& b) {
        (operation<named>(b), ...);
        return b;
    }
    template <Step... named>
    static dyn::ClassBuilder<S>& steps(dyn::ClassBuilder<S>&& b) {
        return steps<named...>(b);
    }

    // The operations the scene list calls by name.
    static dyn::ClassBuilder<S>& lifecycle(dyn::ClassBuilder<S>& b) {
        return steps<Step::init, Step::reset, Step::screeninit, Step::update, Step::decompose,
                     Step::localresize>(b.template constructor<>());
    }
    static dyn::ClassBuilder<S>& lifecycle(dyn::ClassBuilder<S>&& b) { return lifecycle(b); }

    // The lifecycle and the change of scene by name, for screens other parts leave by name.
    static dyn::ClassBuilder<S>& leavablelifecycle(dyn::ClassBuilder<S>&& b) {
        return steps<Step::changescene>(lifecycle(b));
    }

    // A screen the level-up screen runs as one of its states: it draws and takes input in
    // render.
    static const dyn::Class& leveluplifecycle(const char* name) {
        return steps<Step::init, Step::screeninit, Step::reset, Step::update, Step::render,
                     Step::decompose>(dyn::ClassBuilder<S>(name).template constructor<>())
            .build();
    }

    // One frame drawn between the update and render brackets, then the fit to a window
    // that changed size.
    static void frame(const std::function<void()>& draw) {
        SceneSwitch::frame(draw, &S::localresize);
    }
    // The end of a frame drawn in the update bracket: the render bracket stays empty.
    static void closeframe() { SceneSwitch::closeframe(&S::localresize); }
    // The screen fits itself to a window that changed size since the last frame.
    static void fitwindow() { SceneSwitch::fitwindow(&S::localresize); }

private:
    template <Step step>
    static void operation(dyn::ClassBuilder<S>& b) {
        if constexpr (step == Step::init)
            b.staticMethod("init", [] { S::init(); });
        else if constexpr (step == Step::reset)
            b.staticMethod("reset", [] { S::reset(); });
        else if constexpr (step == Step::screeninit)
            b.staticMethod("screeninit", [] { S::screeninit(); });
        else if constexpr (step == Step::update)
            b.staticMethod("update", [] { S::update(); });
        else if constexpr (step == Step::render)
            b.staticMethod("render", [] { S::render(); });
        else if constexpr (step == Step::decompose)
            b.staticMethod("decompose", [] { S::decompose(); });
        else if constexpr (step == Step::localresize)
            b.staticMethod("localresize", [] { S::localresize(); });
        else
            b.staticMethod("changescene", [](dyn::Value next) {
                if (next.isClass() && next.asClass()) S::changescene(*next.asClass());
            });
    }
};

} // namespace states
