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
    std::shared_ptr<DisplayObject> held = object->weak_from_this().lock();
    if (!held) held = std::shared_ptr<DisplayObject>(std::shared_ptr<void>(), object);
    return dyn::Value::instance(std::make_shared<KitDisplayObject>(std::move(held)));
}

dyn::Value KitDisplayObject::of(const std::shared_ptr<DisplayObject>& object) {
    return of(object.get());
}

DisplayObject* KitDisplayObject::from(const dyn::Value& value) {
    auto handle = dyn::Convert<std::shared_ptr<KitDisplayObject>>::from(value);
    return handle ? handle->object_.get() : nullptr;
}

std::string KitDisplayObject::toString() const { return "[DisplayObject " + object_->name() + "]"; }

namespace {

using Self = KitDisplayObject;

Sprite* container(Self& self) { return dynamic_cast<Sprite*>(&self.object()); }

} // namespace

const dyn::Class& KitDisplayObject::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<Self>("starling.display.DisplayObject")
            .field(
                "name", [](Self& s) { return s.object().name(); },
                [](Self& s, std::string v) { s.object().setName(std::move(v)); })
            .field(
                "x", [](Self& s) { return double(s.object().x()); },
                [](Self& s, double v) { s.object().setX(float(v)); })
            .field(
                "y", [](Self& s) { return double(s.object().y()); },
                [](Self& s, double v) { s.object().setY(float(v)); })
            .field(
                "width", [](Self& s) { return double(s.object().width()); },
                [](Self& s, double v) { s.object().setWidth(float(v)); })
            .field(
                "height", [](Self& s) { return double(s.object().height()); },
                [](Self& s, double v) { s.object().setHeight(float(v)); })
            .field(
                "scaleX", [](Self& s) { return double(s.object().scaleX()); },
                [](Self& s, double v) { s.object().setScaleX(float(v)); })
            .field(
                "scaleY", [](Self& s) { return double(s.object().scaleY()); },
                [](Self& s, double v) { s.object().setScaleY(float(v)); })
            .field(
                "pivotX", [](Self& s) { return double(s.object().pivotX()); },
                [](Self& s, double v) { s.object().setPivotX(float(v)); })
            .field(
                "pivotY", [](Self& s) { return double(s.object().pivotY()); },
                [](Self& s, double v) { s.object().setPivotY(float(v)); })
            .field(
                "rotation", [](Self& s) { return double(s.object().rotation()); },
                [](Self& s, double v) { s.object().setRotation(float(v)); })
            .field(
                "alpha", [](Self& s) { return double(s.object().alpha()); },
                [](Self& s, double v) { s.object().setAlpha(float(v)); })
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
    return cls;
}

} // namespace lumenkit
