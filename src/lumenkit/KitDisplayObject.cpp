/*
 * Wraps kit display objects as dynamic values, so that code working through dyn can reach them by
 * member name. The of functions make a handle around an object, from takes the object back out,
 * and reflection describes the members a handle offers. Results that are display objects
 * themselves, such as a parent or child, go through of again, so callers receive handles and not
 * raw pointers.
 */
#include "lumenkit/KitDisplayObject.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/DisplayObject.h"
#include "kit/display/Sprite.h"

namespace lumenkit {

using kit::display::DisplayObject;
using kit::display::Sprite;

KitDisplayObject::KitDisplayObject(std::shared_ptr<DisplayObject> object)
    : object_(std::move(object)) {}

dyn::Value KitDisplayObject::of(DisplayObject* object) {
    if (!object) return dyn::Value();
    // Shares ownership when a shared_ptr already manages the object, so the handle keeps it alive.
    std::shared_ptr<DisplayObject> held = object->weak_from_this().lock();
    // Otherwise the pointer is aliased to an empty owner: it is neither counted nor deleted, and
    // the object must outlive the handle.
    if (!held) held = std::shared_ptr<DisplayObject>(std::shared_ptr<void>(), object);
    // Each call makes a new handle, so two handles for one object are different instances; compare
    // the pointers that from returns.
    return dyn::Value::instance(std::make_shared<KitDisplayObject>(std::move(held)));
}

dyn::Value KitDisplayObject::of(const std::shared_ptr<DisplayObject>& object) {
    return of(object.get());
}

// The returned pointer is borrowed and does not extend the object's life.
DisplayObject* KitDisplayObject::from(const dyn::Value& value) {
    auto handle = dyn::Convert<std::shared_ptr<KitDisplayObject>>::from(value);
    return handle ? handle->object_.get() : nullptr;
}

std::string KitDisplayObject::toString() const { return "[DisplayObject " + object_->name() + "]"; }

namespace {

using Self = KitDisplayObject;

// Null for anything that is not a Sprite; the child members below rely on this to answer for
// objects without children.
Sprite* container(Self& self) { return dynamic_cast<Sprite*>(&self.object()); }

// The kit's float properties, read and written by name as reals.
struct FloatProperty {
    const char* name;
    // Member pointers let one loop in reflection register every row, so a further float property
    // needs only a row in the table.
    float (DisplayObject::*get)() const;
    void (DisplayObject::*set)(float);
};
const FloatProperty kFloatProperties[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
    {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

const dyn::Class& KitDisplayObject::reflection() {
    // The lambda runs once, on the first call, and later calls return the same class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Self> b("starling.display.DisplayObject");
        // The member pointers are copied into the lambdas, which outlive the loop. Values narrow
        // to float when set, so 0.1 reads back as about 0.100000001.
        for (const FloatProperty& p : kFloatProperties)
            b.field(
                p.name, [get = p.get](Self& s) { return double((s.object().*get)()); },
                [set = p.set](Self& s, double v) { (s.object().*set)(float(v)); });
        // parent and numChildren get a getter only, while name and visible can be set too.
        return b
            .field(
                "name", [](Self& s) { return s.object().name(); },
                [](Self& s, std::string v) { s.object().setName(std::move(v)); })
            .field(
                "visible", [](Self& s) { return s.object().visible(); },
                [](Self& s, bool v) { s.object().setVisible(v); })
            .field("parent", [](Self& s) { return of(s.object().parent()); })
            .field("numChildren",
                   [](Self& s) {
                       Sprite* c = container(s);
                       return c ? c->numChildren() : 0;
                   })
            .method("getChildAt",
                    [](Self& s, int index) {
                        Sprite* c = container(s);
                        // The index is checked here first: with 3 children, -1 and 3 both give an
                        // empty value.
                        return c && index >= 0 && index < c->numChildren()
                                   ? of(c->getChildAt(index))
                                   : dyn::Value();
                    })
            .method("getChildByName",
                    [](Self& s, std::string name) {
                        Sprite* c = container(s);
                        return c ? of(c->getChildByName(name)) : dyn::Value();
                    })
            .method("removeFromParent", [](Self& s) { s.object().removeFromParent(); })
            .build();
    }();
    return cls;
}

} // namespace lumenkit
