#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Convert.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"

namespace dyn {

// Tag for a constructor that leaves fields at their zero values: creating an instance by
// name "without its constructor" uses it when the class has one.
struct NoInit {};

namespace detail {

template <class T>
using Plain = std::remove_cvref_t<T>;

// A write by name: a list shared with scripts takes the script's array as itself.
template <class X>
void assignByName(X& target, const Value& v) {
    if constexpr (requires { target.rebind(v); })
        target.rebind(v);
    else
        target = Convert<X>::from(v);
}

// Calls fn with each argument converted to its parameter type and wraps the result.
template <class R, class... A, class Fn>
Value applyTyped(std::span<const Value> args, Fn&& fn) {
    return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
        if constexpr (std::is_void_v<R>) {
            fn(Convert<Plain<A>>::from(args[I])...);
            return Value();
        } else {
            return Convert<Plain<R>>::to(fn(Convert<Plain<A>>::from(args[I])...));
        }
    }
    (std::index_sequence_for<A...>{});
}

// The signature of a callable: result and parameters.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class L, class R, class... A>
struct Signature<R (L::*)(A...) const> : Signature<R (*)(A...)> {};
template <class L, class R, class... A>
struct Signature<R (L::*)(A...)> : Signature<R (*)(A...)> {};

template <class Tuple>
struct DropFirst;
template <class First, class... Rest>
struct DropFirst<std::tuple<First, Rest...>> {
    using Type = std::tuple<Rest...>;
};

// Wraps a callable taking the given parameters into an invoker over converted arguments.
template <class R, class Tuple>
struct Adapter;
template <class R, class... A>
struct Adapter<R, std::tuple<A...>> {
    static constexpr int arity = sizeof...(A);
    template <class Fn>
    static Member::Invoker wrap(Fn fn) {
        return [fn = std::move(fn)](Reflected* self, std::span<const Value> args) -> Value {
            return applyTyped<R, A...>(args, [&](auto&&... a) -> decltype(auto) {
                return fn(self, std::forward<decltype(a)>(a)...);
            });
        };
    }
};

} // namespace detail

// Declares a reflected class next to its C++ class; see Registry.h for an example.
// Instance members need T derived from dyn::Reflected; a class of static members only
// may be any type.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name, const Class* parent = nullptr)
        : cls_(std::make_unique<Class>(std::move(name), parent)) {
        if constexpr (std::is_base_of_v<Reflected, T>) {
            if constexpr (std::is_constructible_v<T, NoInit>)
                cls_->setEmptyFactory([] { return std::make_shared<T>(NoInit{}); });
            else if constexpr (std::is_default_constructible_v<T>)
                cls_->setEmptyFactory([] { return std::make_shared<T>(); }, true);
        }
    }

    // new T(A...) with each argument converted.
    template <class... A>
    ClassBuilder& constructor() {
        requireInstances();
        cls_->setFactory([](std::span<const Value> args) -> InstancePtr {
            return fitArgs(args, sizeof...(A), [](std::span<const Value> a) -> InstancePtr {
                return [&]<std::size_t... I>(std::index_sequence<I...>) {
                    return std::make_shared<T>(Convert<detail::Plain<A>>::from(a[I])...);
                }
                (std::index_sequence_for<A...>{});
            });
        });
        return *this;
    }
    // A factory of any shape: f(std::span<const Value>) -> std::shared_ptr<T>.
    template <class F>
    ClassBuilder& factory(F f) {
        requireInstances();
        cls_->setFactory(
            [f = std::move(f)](std::span<const Value> args) -> InstancePtr { return f(args); });
        return *this;
    }
    // How to make an instance without running the constructor: f() -> std::shared_ptr<T>;
    // with zeroed, every storage field then takes its zero value (texts read null).
    template <class F>
    ClassBuilder& empty(F f, bool zeroed = false) {
        cls_->setEmptyFactory([f = std::move(f)]() -> InstancePtr { return f(); }, zeroed);
        return *this;
    }

    // A data member, read and written by name.
    template <class C, class F>
    ClassBuilder& field(std::string name, F C::*member) {
        requireInstances();
        static_assert(std::is_base_of_v<C, T>);
        Member& m = declare(std::move(name), false);
        m.stored = true;
        using X = std::remove_cv_t<F>;
        if constexpr (std::is_same_v<X, std::string>) {
            const Member* key = &m;
            m.get = [member, key](Reflected* self) {
                if (self->nullTexts().has(key)) return Value();
                return Convert<X>::to(receiver(self)->*member);
            };
            if constexpr (!std::is_const_v<F>) {
                m.set = [member, key](Reflected* self, const Value& v) {
                    receiver(self)->*member = Convert<X>::from(v);
                    self->nullTexts().set(key, false);
                };
                m.zero = [member, key](Reflected* self) {
                    receiver(self)->*member = X{};
                    self->nullTexts().set(key, true);
                };
            }
        } else {
            m.get = [member](Reflected* self) { return Convert<X>::to(receiver(self)->*member); };
            if constexpr (!std::is_const_v<F>) {
                m.set = [member](Reflected* self, const Value& v) {
                    detail::assignByName(receiver(self)->*member, v);
                };
                if constexpr (std::is_default_constructible_v<X> && std::is_assignable_v<X&, X>)
                    m.zero = [member](Reflected* self) { receiver(self)->*member = X{}; };
            }
        }
        return *this;
    }
    // A computed field: get(T&) -> X, and set(T&, X) unless the field is read-only.
    template <class G>
    ClassBuilder& field(std::string name, G get) {
        requireInstances();
        Member& m = declare(std::move(name), false);
        m.get = [get = std::move(get)](Reflected* self) {
            return wrapResult([&] { return get(*receiver(self)); });
        };
        return *this;
    }
    template <class G, class S>
    ClassBuilder& field(std::string name, G get, S set) {
        field(name, std::move(get));
        using X = std::tuple_element_t<1, typename detail::Signature<S>::Params>;
        last_->set = [set = std::move(set)](Reflected* self, const Value& v) {
            set(*receiver(self), Convert<detail::Plain<X>>::from(v));
        };
        return *this;
    }

    // A static variable, read and written by name.
    template <class F>
    ClassBuilder& staticField(std::string name, F* variable) {
        Member& m = declare(std::move(name), true);
        m.get = [variable](Reflected*) { return Convert<std::remove_cv_t<F>>::to(*variable); };
        if constexpr (!std::is_const_v<F>)
            m.set = [variable](Reflected*, const Value& v) { detail::assignByName(*variable, v); };
        return *this;
    }
    // A computed static: get() -> X, and set(X) unless read-only.
    template <class G>
    ClassBuilder& staticField(std::string name, G get) {
        Member& m = declare(std::move(name), true);
        m.get = [get = std::move(get)](Reflected*) { return wrapResult(get); };
        return *this;
    }
    template <class G, class S>
    ClassBuilder& staticField(std::string name, G get, S set) {
        staticField(name, std::move(get));
        using X = std::tuple_element_t<0, typename detail::Signature<S>::Params>;
        last_->set = [set = std::move(set)](Reflected*, const Value& v) {
            set(Convert<detail::Plain<X>>::from(v));
        };
        return *this;
    }
    // A static value that cannot be written.
    ClassBuilder& constant(std::string name, Value value) {
        Member& m = declare(std::move(name), true);
        m.get = [value = std::move(value)](Reflected*) { return value; };
        return *this;
    }

    // A property answered through accessor methods of this class (declared before or
    // after); a storage field of the same name, if any, answers plain access.
    ClassBuilder& property(std::string name, std::string getter, std::string setter = {}) {
        return accessors(declare(std::move(name), false), std::move(getter), std::move(setter));
    }
    // A static property with its accessor methods: "get_" + name and "set_" + name.
    template <class G, class S>
    ClassBuilder& staticAccessors(const std::string& name, G get, S set) {
        staticMethod("get_" + name, std::move(get));
        staticMethod("set_" + name, std::move(set));
        return staticProperty(name, "get_" + name, "set_" + name);
    }
    ClassBuilder& staticProperty(std::string name, std::string getter, std::string setter = {}) {
        return accessors(declare(std::move(name), true), std::move(getter), std::move(setter));
    }

    // A method: a member function of T (or of a base), or a callable taking T& first.
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...)) {
        return memberMethod<R, A...>(std::move(name), fn);
    }
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) const) {
        return memberMethod<R, A...>(std::move(name), fn);
    }
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) noexcept) {
        return memberMethod<R, A...>(std::move(name), fn);
    }
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) const noexcept) {
        return memberMethod<R, A...>(std::move(name), fn);
    }
    template <class F>
    ClassBuilder& method(std::string name, F fn) {
        requireInstances();
        using Sig = detail::Signature<F>;
        using Params = typename detail::DropFirst<typename Sig::Params>::Type;
        using A = detail::Adapter<typename Sig::Result, Params>;
        return addMethod(
            std::move(name), false, A::arity,
            A::wrap([fn = std::move(fn)](Reflected* self, auto&&... a) -> decltype(auto) {
                return fn(*receiver(self), std::forward<decltype(a)>(a)...);
            }));
    }
    // A method over the raw arguments, cut or padded to arity.
    template <class F>
    ClassBuilder& rawMethod(std::string name, int arity, F fn) {
        requireInstances();
        return addMethod(std::move(name), false, arity,
                         [fn = std::move(fn)](Reflected* self, std::span<const Value> args) {
                             return fn(*receiver(self), args);
                         });
    }

    // A static function: a function pointer or any callable.
    template <class F>
    ClassBuilder& staticMethod(std::string name, F fn) {
        using Sig = detail::Signature<F>;
        using A = detail::Adapter<typename Sig::Result, typename Sig::Params>;
        return addMethod(std::move(name), true, A::arity,
                         A::wrap([fn = std::move(fn)](Reflected*, auto&&... a) -> decltype(auto) {
                             return fn(std::forward<decltype(a)>(a)...);
                         }));
    }
    template <class F>
    ClassBuilder& rawStaticMethod(std::string name, int arity, F fn) {
        return addMethod(
            std::move(name), true, arity,
            [fn = std::move(fn)](Reflected*, std::span<const Value> args) { return fn(args); });
    }

    // Values standing in for null arguments of the last method, by position.
    ClassBuilder& defaults(std::vector<Value> values) {
        last_->defaults = std::move(values);
        return *this;
    }
    // The last member is registered but out of reach of scripts.
    ClassBuilder& hidden() {
        last_->hidden = true;
        return *this;
    }
    // Scripts may read the last member; only the host may write it.
    ClassBuilder& hostWritesOnly() {
        last_->hostWritesOnly = true;
        return *this;
    }
    // The whole class is out of reach of scripts.
    ClassBuilder& hiddenClass() {
        cls_->setHidden(true);
        return *this;
    }

    const Class& build(Registry& registry = Registry::global()) {
        cls_->finish();
        const Class& cls = registry.add(std::move(cls_));
        if constexpr (std::is_base_of_v<Reflected, T>)
            registry.bindType(std::type_index(typeid(T)), &cls);
        return cls;
    }

private:
    static constexpr void requireInstances() {
        static_assert(std::is_base_of_v<Reflected, T>,
                      "instance members need a class derived from dyn::Reflected");
    }
    static T* receiver(Reflected* self) {
        if constexpr (std::is_base_of_v<Reflected, T>)
            return static_cast<T*>(self);
        else
            return nullptr;
    }
    template <class G>
    static Value wrapResult(G&& g) {
        using R = decltype(g());
        return Convert<detail::Plain<R>>::to(g());
    }

    Member& declare(std::string name, bool isStatic) {
        last_ = &cls_->declare(std::move(name), isStatic);
        return *last_;
    }
    ClassBuilder& accessors(Member& m, std::string getter, std::string setter) {
        m.getterName = std::move(getter);
        m.setterName = std::move(setter);
        return *this;
    }
    ClassBuilder& addMethod(std::string name, bool isStatic, int arity, Member::Invoker invoke) {
        Member& m = declare(std::move(name), isStatic);
        m.arity = arity;
        m.invoke = std::move(invoke);
        return *this;
    }
    template <class R, class... A, class P>
    ClassBuilder& memberMethod(std::string name, P fn) {
        requireInstances();
        using Ad = detail::Adapter<R, std::tuple<A...>>;
        return addMethod(std::move(name), false, Ad::arity,
                         Ad::wrap([fn](Reflected* self, auto&&... a) -> decltype(auto) {
                             return (receiver(self)->*fn)(std::forward<decltype(a)>(a)...);
                         }));
    }

    std::unique_ptr<Class> cls_;
    Member* last_ = nullptr;
};

} // namespace dyn
