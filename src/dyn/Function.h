#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>
#include <span>
#include <string>

#include "dyn/Value.h"

namespace dyn {

// A callable value. Arguments come as a span so that a call by name needs no heap
// allocation for the argument list; the script layer derives its own function values
// from this class.
class Function {
public:
    // arity -1 accepts any number of arguments as they come.
    Function(int arity, std::string name) : arity_(arity), name_(std::move(name)) {}
    virtual ~Function() = default;
    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;

    virtual Value call(std::span<const Value> args) const = 0;
    virtual std::string text() const;

    // For the cycle collector, as Reflected's: a function holding values a script can tie
    // into a cycle (a closure's captured variables) answers true, lists the values only it
    // holds, and lets them go when asked.
    virtual bool holdsValues() const { return false; }
    virtual void eachHeldValue(const std::function<void(const Value&)>&) const {}
    virtual void dropHeldValues() const {}

    int arity() const { return arity_; }
    const std::string& name() const { return name_; }
    // Given by the script layer to its own functions, which it knows again by it without
    // asking their type; 0 for every other function.
    uint64_t tag() const { return tag_; }

protected:
    Function(int arity, std::string name, uint64_t tag)
        : arity_(arity), name_(std::move(name)), tag_(tag) {}

private:
    int arity_;
    std::string name_;
    uint64_t tag_ = 0;
};

// A host function of fixed arity: extra arguments are dropped and missing ones arrive as
// null, so the body may index args[0 .. arity-1] freely.
class HostFunction : public Function {
public:
    using Body = std::function<Value(std::span<const Value>)>;

    HostFunction(std::string name, int arity, Body body);
    Value call(std::span<const Value> args) const override;

    static Value make(std::string name, int arity, Body body);

private:
    Body body_;
};

// Calls body with args cut or padded with nulls to exactly arity values (any number when
// arity is negative); no allocation for arities up to 8.
template <class F>
auto fitArgs(std::span<const Value> args, int arity, const F& body) {
    if (arity < 0 || args.size() == static_cast<std::size_t>(arity)) return body(args);
    std::size_t n = static_cast<std::size_t>(arity);
    if (args.size() > n) return body(args.first(n));
    constexpr std::size_t kInline = 8;
    if (n <= kInline) {
        std::array<Value, kInline> buf;
        std::copy(args.begin(), args.end(), buf.begin());
        return body(std::span<const Value>(buf.data(), n));
    }
    std::vector<Value> buf(args.begin(), args.end());
    buf.resize(n);
    return body(std::span<const Value>(buf));
}

} // namespace dyn
