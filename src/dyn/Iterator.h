#pragma once

#include <functional>

#include "dyn/Reflected.h"

namespace dyn {

class Class;

// A host iterator as scripts see it: an object answering hasNext() and next() by name.
// Registered as "dyn.Iterator".
class Iterator : public Reflected {
public:
    Iterator(std::function<bool()> hasNext, std::function<Value()> next)
        : hasNext_(std::move(hasNext)), next_(std::move(next)) {}

    bool hasNext() const { return hasNext_(); }
    Value next() const { return next_(); }

    static Value make(std::function<bool()> hasNext, std::function<Value()> next);
    // Over an array that may change while it is walked.
    static Value overArray(ArrayPtr items);
    static const Class& reflection();

private:
    std::function<bool()> hasNext_;
    std::function<Value()> next_;
};

} // namespace dyn
