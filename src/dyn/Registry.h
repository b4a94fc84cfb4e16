#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "dyn/Access.h"

namespace dyn {

class Class;
class EnumType;

// Every reflected class and enumeration by dotted name, and every reflected C++ type's
// class. What scripts may reach is explicit: a class or enumeration can be registered
// hidden, and then only host lookups (Access::Host) find it.
//
// Registering a class (next to the class, called once from its layer's set-up):
//
//     const dyn::Class& Fighter::reflection() {
//         static const dyn::Class& cls = dyn::ClassBuilder<Fighter>("elements.Fighter")
//             .constructor<std::string, int>()          // new Fighter(name, hp)
//             .field("name", &Fighter::name)
//             .field("hp", &Fighter::hp)                // writes convert to int
//             .field("_target", &Fighter::target_)      // storage of a property
//             .method("get_target", &Fighter::get_target)
//             .method("set_target", &Fighter::set_target)
//             .property("target", "get_target", "set_target")
//             .method("hit", &Fighter::hit).defaults({dyn::Value(), dyn::Value(1)})
//             .method("deletesave", &Fighter::deletesave).hidden()
//             .staticField("count", &Fighter::count)
//             .staticMethod("make", &Fighter::make)
//             .build();
//         return cls;
//     }
//
// Static-only classes use ClassBuilder<Game>("Game") with static members only.
class Registry {
public:
    static Registry& global();

    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Takes ownership; raises dyn::Error when the name is taken.
    const Class& add(std::unique_ptr<Class> cls);
    const EnumType& addEnum(std::unique_ptr<EnumType> type);
    // Ties a C++ type to its class, so instances find their class; the first class
    // registered for a type keeps it.
    void bindType(std::type_index type, const Class* cls);

    // Null when unknown, or hidden and access is not Host.
    const Class* find(std::string_view name, Access access = Access::Plain) const;
    const EnumType* findEnum(std::string_view name, Access access = Access::Plain) const;
    const Class* classOf(std::type_index type) const;

    // Sorted.
    std::vector<std::string> classNames(Access access = Access::Plain) const;

private:
    std::map<std::string, std::unique_ptr<Class>, std::less<>> classes_;
    std::map<std::string, std::unique_ptr<EnumType>, std::less<>> enums_;
    std::unordered_map<std::type_index, const Class*> types_;
};

} // namespace dyn
