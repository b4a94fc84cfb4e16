#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
template <class T>
class ClassBuilder;
}
namespace displayobjects {
class ISprite;
}

namespace elements {

class Equipment;
class Fighter;

// What the fighter asks of its drawing, its tooltips and the screen: the view answers,
// installed by the screens at start-up. An unset hook does nothing, so a fighter without a
// screen plays the same rules. Not part of any state reset.
struct FighterHooks {
    using Each = std::function<void(Fighter&)>;
    using Text = std::function<void(Fighter&, const std::string&)>;
    using Lines = std::function<void(const std::string& id, const std::vector<std::string>&)>;
    using Reflection = std::function<void(dyn::ClassBuilder<Fighter>&)>;

    // The HUD's objects: made with the fighter's variables, freed with the fighter.
    Each makedisplay, disposedisplay;
    // One frame of the body's, shadow's and effects' animations.
    Each animate;
    // Off the screen: the body with its effects, the HUD, the words' boxes.
    Each hidebody, removestats, disposewords;
    Text textparticle, symbolparticle;
    std::function<void(Fighter&, std::int32_t)> hplossparticle;

    // Hover tooltips by id; the limit break's carries the fighter's skill.
    Each addlimittooltip;
    Lines addstatustooltip, updatestatustooltip;
    std::function<bool(const std::string& id)> hastooltip;
    std::function<void(const std::string& id)> removetooltip;

    // The height of a button (cards leave room for one).
    std::function<std::int32_t()> buttonheight;
    // A card's face: renewed when a skill card replaces the plain one; the robot's request
    // panel forgets its history.
    std::function<void(Equipment&)> renewcardface, clearrobotrequest;

    // The drawing's members of "elements.Fighter": its classes registered first, the HUD's
    // objects after the fields, the display's fields and methods after the methods; a body
    // graphic by name.
    std::function<void()> registerdisplay;
    Reflection reflecthud, reflectdisplay;
    std::function<dyn::Value(const std::shared_ptr<displayobjects::ISprite>&)> spritevalue;

    static FighterHooks& current();

    template <class Hook, class... Args>
    static void call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
    template <class Result, class Hook, class... Args>
    static Result ask(const Hook& hook, Result neutral, Args&&... args) {
        return hook ? hook(std::forward<Args>(args)...) : neutral;
    }
};

} // namespace elements
