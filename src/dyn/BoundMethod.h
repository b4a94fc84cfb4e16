#pragma once

#include "dyn/Function.h"
#include "dyn/Member.h"

namespace dyn {

// A method read by name: the function value holds its receiver.
class BoundMethod : public Function {
public:
    BoundMethod(Value self, const Member& method)
        : Function(method.arity, method.name), self_(std::move(self)), method_(method) {}

    Value call(std::span<const Value> args) const override;
    const Value& self() const { return self_; }

private:
    Value self_;
    const Member& method_;
};

} // namespace dyn
