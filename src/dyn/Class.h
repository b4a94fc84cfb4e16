#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Access.h"
#include "dyn/Member.h"
#include "dyn/MemberCache.h"
#include "dyn/NameIndex.h"
#include "dyn/Value.h"

namespace dyn {

// The descriptor of one reflected class, registered by dotted name: instance and static
// members in declaration order, and how to create an instance with or without running
// the constructor. Reading a name the class does not have gives null; writing one raises
// "Invalid field:" + name. Build descriptors with dyn::ClassBuilder.
class Class {
public:
    using Factory = std::function<InstancePtr(std::span<const Value> args)>;
    using EmptyFactory = std::function<InstancePtr()>;

    explicit Class(std::string name, const Class* parent = nullptr);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    const std::string& name() const { return name_; }
    const Class* parent() const { return parent_; }
    // This class or one derived from other.
    bool isA(const Class* other) const;
    bool hidden() const { return hidden_; }

    // Instance side; self must be an instance of this class or of one derived from it
    // (anything else raises dyn::Error).
    Value get(const Value& self, std::string_view name, Access access = Access::Plain) const;
    void set(const Value& self, std::string_view name, const Value& value,
             Access access = Access::Plain) const;
    // Calls a method without making a function value; a name that is not a method gives
    // the call of the field's value, and raises when that is not a function.
    Value call(const Value& self, std::string_view name, std::span<const Value> args,
               Access access = Access::Plain) const;

    // Static side: the members read through the class value.
    Value getStatic(std::string_view name, Access access = Access::Plain) const;
    void setStatic(std::string_view name, const Value& value, Access access = Access::Plain) const;
    Value callStatic(std::string_view name, std::span<const Value> args,
                     Access access = Access::Plain) const;

    // get() and call() of a member found by findMember on this class.
    Value getMember(const Value& self, const Member* m, Access access = Access::Plain) const;
    void setMember(const Value& self, const Member* m, std::string_view name, const Value& value,
                   Access access = Access::Plain) const;
    Value callMember(const Value& self, const Member* m, std::string_view name,
                     std::span<const Value> args, Access access = Access::Plain) const;

    // The member of that name, inherited ones included; null when absent or hidden.
    const Member* findMember(std::string_view name, Access access = Access::Plain) const;
    // The same through a cache that always asks with the same name and access.
    const Member* findMember(std::string_view name, MemberCache& cache,
                             Access access = Access::Plain) const {
        if (cache.version != version_) [[unlikely]]
            cache = {version_, findMember(name, access)};
        return cache.member;
    }
    const Member* findStatic(std::string_view name, Access access = Access::Plain) const;

    // Storage fields in declaration order, a parent's before its child's.
    std::vector<std::string> instanceFields(Access access = Access::Plain) const;
    std::vector<std::string> staticFields(Access access = Access::Plain) const;
    std::vector<std::string> methods(Access access = Access::Plain) const;
    std::vector<std::string> staticMethods(Access access = Access::Plain) const;

    bool canCreate() const { return static_cast<bool>(factory_); }
    // Runs the constructor with the arguments; raises when the class has none.
    Value create(std::span<const Value> args = {}) const;
    // An instance whose constructor did not run: fields hold their zero values.
    Value createEmpty() const;

    // Declaration, used by ClassBuilder. Members keep their addresses.
    Member& declare(std::string name, bool isStatic);
    void setFactory(Factory f) { factory_ = std::move(f); }
    // With zeroFields the instance it makes gets every storage field's zero value after.
    void setEmptyFactory(EmptyFactory f, bool zeroFields = false) {
        emptyFactory_ = std::move(f);
        zeroEmpty_ = zeroFields;
    }
    void setHidden(bool hidden) { hidden_ = hidden; }
    // Resolves property accessor names; raises when one names no method.
    void finish();

private:
    using Index = NameIndex<Member*>;

    Reflected* receiver(const Value& self) const;
    Value adopt(InstancePtr object) const;
    void zeroFields(Reflected* object) const;
    const Member* lookup(bool isStatic, std::string_view name, Access access) const;
    Value read(const Member* m, const Value& self, Reflected* receiver, Access access) const;
    void write(const Member* m, std::string_view name, Reflected* receiver, const Value& value,
               Access access) const;
    Value invoke(const Member* m, const Value& self, Reflected* receiver, std::string_view name,
                 std::span<const Value> args, Access access) const;
    std::vector<std::string> names(bool isStatic, bool fields, Access access) const;

    std::string name_;
    const Class* parent_;
    // Unique among all classes, and new whenever a member is declared here: what a
    // MemberCache compares.
    std::uint64_t version_;
    bool hidden_ = false;
    std::deque<Member> members_;
    Index instance_;
    Index statics_;
    Factory factory_;
    EmptyFactory emptyFactory_;
    bool zeroEmpty_ = false;
};

} // namespace dyn
