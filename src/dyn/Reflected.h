#pragma once

#include <functional>

#include <memory>
#include <string>
#include <utility>

#include "dyn/NullTexts.h"
#include "dyn/Value.h"

namespace dyn {

class Class;

// Base of every C++ object that scripts and loaders reach by name. Instances are held by
// std::shared_ptr; a Value of kind Instance shares ownership.
class Reflected : public std::enable_shared_from_this<Reflected> {
public:
    virtual ~Reflected() = default;

    // Text form in scripts; the class name unless overridden.
    virtual std::string toString() const;

    // The class that created this object by name, else the class registered first for its
    // most derived type; null when there is none.
    const Class* reflectedClass() const;

    // This object as a value; the object must be owned by a shared_ptr.
    Value self();

    // For the cycle collector, objects that hold values a script can tie into a cycle
    // (a variable's cell as a record) answer true, list the values only they hold (that
    // nothing else reaches but through them), and let those go when asked.
    virtual bool holdsValues() const { return false; }
    virtual void eachHeldValue(const std::function<void(const Value&)>&) const {}
    virtual void dropHeldValues() {}
    // True the first time only: such an object is tracked when first wrapped as a value,
    // whoever made it and however many hold it then (a card the game made).
    bool firstWrap() { return !std::exchange(wrapped_.set, true); }

    // Text fields answering null by name (see NullTexts), keyed by their member.
    NullTexts& nullTexts() { return nullTexts_; }
    const NullTexts& nullTexts() const { return nullTexts_; }

private:
    friend class Class;
    // A copy is an object of its own, not tracked yet.
    struct Once {
        bool set = false;
        Once() = default;
        Once(const Once&) {}
        Once& operator=(const Once&) { return *this; }
    };
    mutable const Class* class_ = nullptr;
    NullTexts nullTexts_;
    Once wrapped_;
};

} // namespace dyn
