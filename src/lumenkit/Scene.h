#pragma once

#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace lumenkit {

// The game's scenes, one object per scene class in order of first use, with their
// lifecycle operations (init, reset, update, render, ...) called by name: first as a
// member of the object, then as a class-level function of its class.
class Scene {
public:
    struct State {
        std::vector<dyn::Value> scenelist;
        int currentscene = 0;
        bool hasseperaterenderfunction = false;
        // The first scene's class, fixed when the program is put together.
        const dyn::Class* firstscene = nullptr;
        void reset() { *this = State(); }
    };
    static State& state();
    // The scene list by name: "lumenkit.Scene".
    static const dyn::Class& reflection();

    static void init();
    static dyn::Value change(const dyn::Class& cls);
    static int findscene(const dyn::Class& cls);
    static dyn::Value get(const dyn::Class& cls);
    static const dyn::Class* getcurrentsceneclass();
    static void restart(const dyn::Class& cls);
    static void update();
    static void render();
    // target: a scene object or a class value. args null: no arguments.
    static void callscenemethod(const dyn::Value& target, const std::string& name,
                                const std::vector<dyn::Value>* args = nullptr);
    static void checkforrenderfunction();

private:
    static dyn::Value create(const dyn::Class& cls);
    static const dyn::Class* classof(const dyn::Value& v);
};

} // namespace lumenkit
