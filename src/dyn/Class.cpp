/*
 * Finds, reads, writes and calls the members of a reflected class by name, and creates its
 * instances. Public functions look up a member, check the receiver on the instance side, and end
 * in read(), write() or invoke(), where fields, accessors and methods are told apart. Members are
 * declared first; finish() must then run before use, as it links properties to their accessors and
 * prepares static methods.
 */
#include "dyn/Class.h"

#include <algorithm>

#include "dyn/BoundMethod.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Interfaces.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

// Counts from 1, so no class ever has version 0.
std::uint64_t nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

// By the parent chain alone: the classes whose members an instance of c can run.
bool derives(const Class* c, const Class* other) {
    // Interfaces do not count here, since matching one says nothing about the C++ type that
    // accessors cast to. A null c gives false.
    for (; c; c = c->parent())
        if (c == other) return true;
    return false;
}

} // namespace

Class::Class(std::string name, const Class* parent)
    : name_(std::move(name)), parent_(parent), version_(nextVersion()) {}

bool Class::isA(const Class* other) const {
    for (const Class* c = this; c; c = c->parent_) {
        if (c == other) return true;
        // Interfaces are searched at every level and through isA() themselves, so one inherited by
        // a parent or by another interface counts too.
        for (const Class* i : Interfaces::of(*c))
            if (i->isA(other)) return true;
    }
    return false;
}

Member& Class::declare(std::string name, bool isStatic) {
    Index& index = isStatic ? statics_ : instance_;
    // Declaring a name twice on the same side returns the first member. This lets a property add
    // accessors to a storage field already declared; the version stays, as no member was added.
    if (Member* existing = index.find(name)) return *existing;
    // A deque does not move its elements when it grows at the end, so pointers kept by the
    // indexes, caches and bound methods stay valid.
    Member& m = members_.emplace_back();
    version_ = nextVersion();
    m.name = std::move(name);
    m.isStatic = isStatic;
    index.insert(m.name, &m);
    return m;
}

void Class::finish() {
    // Runs after all declarations, so a property may name an accessor declared later than itself.
    for (Member& m : members_) {
        auto resolve = [&](const std::string& accessor) -> const Member* {
            if (accessor.empty()) return nullptr;
            // Host access finds hidden accessors too: a visible property may rest on methods that
            // scripts cannot call. For instance members the parents are searched as well.
            const Member* a = lookup(m.isStatic, accessor, Access::Host);
            if (!a || !a->isMethod())
                throw Error("Property " + name_ + "." + m.name + " names no method " + accessor);
            return a;
        };
        m.getter = resolve(m.getterName);
        m.setter = resolve(m.setterName);
        // A static method gets one function value here, so repeated reads return the same one. It
        // needs no receiver, hence the null self.
        if (m.isStatic && m.isMethod()) {
            const Member& method = m;
            m.bound = Value::function(std::make_shared<BoundMethod>(Value(), method));
        }
    }
}

const Member* Class::lookup(bool isStatic, std::string_view name, Access access) const {
    // Statics are not inherited: they are read through their own class value.
    for (const Class* c = this; c; c = isStatic ? nullptr : c->parent_) {
        const Index& at = isStatic ? c->statics_ : c->instance_;
        // The nearest declaration decides: a hidden member in a child gives null even if the
        // parent has a visible one of that name.
        if (const Member* m = at.find(name)) return (m->hidden && !byHost(access)) ? nullptr : m;
    }
    return nullptr;
}

const Member* Class::findMember(std::string_view name, Access access) const {
    return lookup(false, name, access);
}

const Member* Class::findStatic(std::string_view name, Access access) const {
    return lookup(true, name, access);
}

Value Class::read(const Member* m, const Value& self, Reflected* receiver, Access access) const {
    if (!m) return Value();
    // With both storage and a getter, Plain reads the storage and Property calls the getter.
    // Without storage the getter answers either way.
    bool useAccessor = m->getter && (viaAccessors(access) || !m->isField());
    if (useAccessor) return m->getter->callWith(receiver, {});
    if (m->isField()) return m->get(receiver);
    // An instance method is wrapped in a new function value on each read, with self kept as its
    // receiver.
    if (m->isMethod())
        return m->isStatic ? m->bound : Value::function(std::make_shared<BoundMethod>(self, *m));
    return Value();
}

void Class::write(const Member* m, std::string_view name, Reflected* receiver, const Value& value,
                  Access access) const {
    if (m) {
        // Tested before either route, so neither the setter nor the storage can be reached by a
        // script.
        if (m->hostWritesOnly && !byHost(access))
            throw Error("Cannot write " + std::string(name) + " of " + name_);
        bool useAccessor = m->setter && (viaAccessors(access) || !m->isField());
        if (useAccessor) {
            m->setter->callWith(receiver, std::span<const Value>(&value, 1));
            return;
        }
        // A member with no usable setter and no storage write, such as a computed field with only
        // a getter, falls through to the same error as an unknown name.
        if (m->set) {
            m->set(receiver, value);
            return;
        }
    }
    throw Error::invalidField(name);
}

Value Class::invoke(const Member* m, const Value& self, Reflected* receiver, std::string_view name,
                    std::span<const Value> args, Access access) const {
    // A method is called directly, without building a bound function. Any other member is read
    // first, and its value must be a function; it gets the arguments but not the receiver.
    if (m && m->isMethod()) return m->callWith(receiver, args);
    Value fn = read(m, self, receiver, access);
    if (!fn.isFunction()) throw Error("Cannot call " + std::string(name) + " of " + name_);
    return fn.asFunction().call(args);
}

Reflected* Class::receiver(const Value& self) const {
    // The members' accessors cast the receiver to their own C++ type.
    if (!self.isInstance() || !self.asClass() || !derives(self.asClass(), this))
        throw Error("Not an instance of " + name_ + ": " + Std::string(self));
    // Reached only when the object's class is this one or derives from it, which the casts in the
    // accessors rely on.
    return self.asInstance();
}

// The search starts at this class, not at the object's own, so a member that a derived class
// declares again is not seen from here.
Value Class::get(const Value& self, std::string_view name, Access access) const {
    return getMember(self, findMember(name, access), access);
}

void Class::set(const Value& self, std::string_view name, const Value& value, Access access) const {
    setMember(self, findMember(name, access), name, value, access);
}

Value Class::call(const Value& self, std::string_view name, std::span<const Value> args,
                  Access access) const {
    return callMember(self, findMember(name, access), name, args, access);
}

// The receiver is checked even when m is null, so a wrong self raises while an unknown name on a
// proper instance gives null.
Value Class::getMember(const Value& self, const Member* m, Access access) const {
    return read(m, self, receiver(self), access);
}

void Class::setMember(const Value& self, const Member* m, std::string_view name, const Value& value,
                      Access access) const {
    write(m, name, receiver(self), value, access);
}

Value Class::callMember(const Value& self, const Member* m, std::string_view name,
                        std::span<const Value> args, Access access) const {
    return invoke(m, self, receiver(self), name, args, access);
}

Value Class::getStatic(std::string_view name, Access access) const {
    // Statics have no object, so self is null and the accessors get a null receiver.
    return read(findStatic(name, access), Value(), nullptr, access);
}

void Class::setStatic(std::string_view name, const Value& value, Access access) const {
    write(findStatic(name, access), name, nullptr, value, access);
}

Value Class::callStatic(std::string_view name, std::span<const Value> args, Access access) const {
    return invoke(findStatic(name, access), Value(), nullptr, name, args, access);
}

std::vector<std::string> Class::names(bool isStatic, bool fields, Access access) const {
    std::vector<std::string> out;
    // The parent's names come first: a parent with a, b and a child with b, c give a, b, c. Static
    // names stop at this class, as lookup() does.
    if (parent_ && !isStatic) out = parent_->names(isStatic, fields, access);
    for (const Member& m : members_) {
        if (m.isStatic != isStatic || (m.hidden && !byHost(access))) continue;
        // A member redeclared by a child keeps the parent's place in the list.
        if ((fields ? m.isField() : m.isMethod()) &&
            std::find(out.begin(), out.end(), m.name) == out.end())
            out.push_back(m.name);
    }
    return out;
}

std::vector<std::string> Class::instanceFields(Access access) const {
    return names(false, true, access);
}
std::vector<std::string> Class::staticFields(Access access) const {
    return names(true, true, access);
}
std::vector<std::string> Class::methods(Access access) const { return names(false, false, access); }
std::vector<std::string> Class::staticMethods(Access access) const {
    return names(true, false, access);
}

Value Class::adopt(InstancePtr object) const {
    // Several classes may share one C++ type: an object made by name belongs to the class
    // that made it, unless its own type is registered as a class derived from this one.
    if (object) {
        const Class* own = object->reflectedClass();
        // An object whose own class already derives from this one keeps it, so the more specific
        // members stay in reach. A null object skips this and is wrapped as it is.
        if (!own || !derives(own, this)) object->class_ = this;
    }
    return Value::instance(std::move(object));
}

Value Class::create(std::span<const Value> args) const {
    // A class without a constructor raises here rather than giving null.
    if (!factory_) throw Error("Cannot create " + name_);
    return adopt(factory_(args));
}

Value Class::createEmpty() const {
    InstancePtr object;
    if (emptyFactory_) {
        object = emptyFactory_();
        // Zeroed only on request, because an empty factory may already leave its fields at zero,
        // as a NoInit constructor does.
        if (zeroEmpty_) zeroFields(object.get());
    } else {
        if (!factory_) throw Error("Cannot create " + name_);
        // With no empty factory the constructor does run, with no arguments, and zeroFields() then
        // overwrites what it stored.
        object = factory_({});
        zeroFields(object.get());
    }
    return adopt(std::move(object));
}

// Whatever the constructor set, every storage field ends at its zero value.
void Class::zeroFields(Reflected* object) const {
    // Goes from this class up through its parents, so inherited storage is cleared too. Members
    // without a zero function, such as computed or const fields, are left alone.
    for (const Class* c = this; c && object; c = c->parent_)
        for (const Member& m : c->members_)
            if (!m.isStatic && m.zero) m.zero(object);
}

} // namespace dyn
