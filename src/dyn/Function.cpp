#include "dyn/Function.h"

namespace dyn {

std::string Function::text() const { return "<function>"; }

HostFunction::HostFunction(std::string name, int arity, Body body)
    : Function(arity, std::move(name)), body_(std::move(body)) {}

Value HostFunction::call(std::span<const Value> args) const {
    return fitArgs(args, arity(), body_);
}

Value HostFunction::make(std::string name, int arity, Body body) {
    return Value::function(std::make_shared<HostFunction>(std::move(name), arity, std::move(body)));
}

} // namespace dyn
