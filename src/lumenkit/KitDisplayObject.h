#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace kit::display {
class DisplayObject;
}

namespace lumenkit {

// A kit display object (stage, sprite, image, quad, mesh batch) as code and mods reach it by
// name: its place, size, look and children. The handle keeps the object alive; an object
// nobody owns through a shared pointer (the stage) is held without ownership.
class KitDisplayObject : public dyn::Reflected {
public:
    explicit KitDisplayObject(std::shared_ptr<kit::display::DisplayObject> object);

    // Null for no object.
    static dyn::Value of(kit::display::DisplayObject* object);
    static dyn::Value of(const std::shared_ptr<kit::display::DisplayObject>& object);
    // The kit object behind a value, null when the value is not a handle.
    static kit::display::DisplayObject* from(const dyn::Value& value);

    kit::display::DisplayObject& object() const { return *object_; }
    std::string toString() const override;

    // "starling.display.DisplayObject".
    static const dyn::Class& reflection();

private:
    std::shared_ptr<kit::display::DisplayObject> object_;
};

} // namespace lumenkit
