/*
 * Describes Dice to the dynamic class system under the name "elements.Dice", so that its fields
 * and methods can be reached by string. reflection() builds the description on its first call by
 * running fields and then methods on one builder, and later calls return the same class. The
 * strings are the interface here: renaming a C++ member is harmless as long as its string stays,
 * while changing a string breaks whoever looks it up.
 */
#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"

namespace elements {

namespace {

using D = Dice;
using B = dyn::ClassBuilder<D>;

// Most fields are bound straight to their members, so a write through them runs no code of Dice.
// showoverlayimage is the exception and goes through its setter, as C++ callers do. "value" has no
// storage: it is worked out by get_value, which methods registers under that very name.
void fields(B& b) {
    b.field("animation", &D::animation)
        .field("x", &D::x)
        .field("y", &D::y)
        .field("vx", &D::vx)
        .field("vy", &D::vy)
        .field("ax", &D::ax)
        .field("ay", &D::ay)
        .field("hasmotion", &D::hasmotion)
        .field("id", &D::id)
        .field("assigned", &D::assigned)
        .field("assignedposition", &D::assignedposition)
        .field("playinganimation", &D::playinganimation)
        .field("startdraggingposition", &D::startdraggingposition)
        .field("dicesize", &D::dicesize)
        .field("targetx", &D::targetx)
        .field("targety", &D::targety)
        .field("shakex", &D::shakex)
        .field("shakey", &D::shakey)
        .field(
            "showoverlayimage", [](D& d) { return d.showoverlayimage; },
            [](D& d, bool v) { d.set_showoverlayimage(v); })
        .field("overlayimage", &D::overlayimage)
        .field("overlayimage_xoff", &D::overlayimage_xoff)
        .field("overlayimage_yoff", &D::overlayimage_yoff)
        .field("overlayimage_alpha", &D::overlayimage_alpha)
        .field("overlayimage_animate", &D::overlayimage_animate)
        .field("overlayimage_animatetime", &D::overlayimage_animatetime)
        .field("overlayimage_frame", &D::overlayimage_frame)
        .field("overlayimage_repeat", &D::overlayimage_repeat)
        .field("temporary", &D::temporary)
        .field("altlock_lockedatstartturncheck", &D::altlock_lockedatstartturncheck)
        .field("locked", &D::locked)
        .field("priority", &D::priority)
        .field("frozen", &D::frozen)
        .field("burn", &D::burn)
        .field("alternateburn", &D::alternateburn)
        .field("highlight", &D::highlight)
        .field("consumed", &D::consumed)
        .field("dicealpha", &D::dicealpha)
        .field("inlerp", &D::inlerp)
        .field("dicecol", &D::dicecol)
        .field("owner", &D::owner)
        .field("flash", &D::flash)
        .field("blind", &D::blind)
        .field("graphic", &D::graphic)
        .field("canbedragged", &D::canbedragged)
        .field("basevalue", &D::basevalue)
        .field("modifier", &D::modifier)
        .property("value", "get_value");
}

// Each defaults call belongs to the method just before it, so the two must stay together. Member
// pointers carry no default arguments, so 0, 0.06125 and 242 repeat those in the class declaration
// and must change with them. The null value in animate's list only fills the place of the name,
// which has no default in C++.
void methods(B& b) {
    b.method("get_value", &D::get_value)
        .method("roll", &D::roll)
        .method("available", &D::available)
        .method("copyfrom",
                [](D& d, std::shared_ptr<D> other) {
                    // copyfrom takes a reference, so a null die has to be stopped here; copying
                    // from null leaves this die as it is.
                    if (other) d.copyfrom(*other);
                })
        .method("toString", &D::toString)
        .method("set_showoverlayimage", &D::set_showoverlayimage)
        .staticMethod("intween", &D::intween)
        .method("animate", &D::animate)
        .defaults({dyn::Value(), 0})
        .method("animatereroll", &D::animatereroll)
        .method("animateremovedice", &D::animateremovedice)
        .method("consumenow", &D::consumenow)
        .method("consumedice", &D::consumedice)
        .method("fastconsumedice", &D::fastconsumedice)
        .method("veryfastconsumedice", &D::veryfastconsumedice)
        .defaults({0.06125})
        .method("removedice", &D::removedice)
        .method("burnnow", &D::burnnow)
        .method("remove", &D::remove)
        .method("dispose", &D::dispose)
        .method("update", &D::update)
        .defaults({242})
        .method("kick", &D::kick)
        .method("draw", &D::draw);
}

} // namespace

const dyn::Class& Dice::reflection() {
    // A static local is initialised once, so the class is not registered again on later calls.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        B b("elements.Dice");
        // Both types are spelled out because the constructor's default coordinates are not visible
        // through the template.
        b.constructor<double, double>();
        fields(b);
        methods(b);
        return b.build();
    }();
    return cls;
}

} // namespace elements
