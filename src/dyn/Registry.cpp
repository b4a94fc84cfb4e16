/*
 * Owns the classes and enumerations in two maps by name, and keeps a third from C++ types to
 * classes it merely points to. Lookups by name hide what is registered hidden unless the host
 * asks, while classOf applies no such test.
 */
#include "dyn/Registry.h"

#include "dyn/Class.h"
#include "dyn/EnumType.h"
#include "dyn/Error.h"

namespace dyn {

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

// Defined here, where Class and EnumType are complete, because destroying the owning pointers
// needs their full types.
Registry::Registry() = default;
Registry::~Registry() = default;

const Class& Registry::add(std::unique_ptr<Class> cls) {
    std::string name = cls->name();
    // Both maps are checked, so a class and an enumeration cannot share a name.
    if (classes_.count(name) || enums_.count(name)) throw Error("Duplicate class: " + name);
    // The reference stays good while the registry lives, since the object sits behind a pointer
    // and entries are not removed.
    return *classes_.emplace(std::move(name), std::move(cls)).first->second;
}

const EnumType& Registry::addEnum(std::unique_ptr<EnumType> type) {
    std::string name = type->name();
    if (classes_.count(name) || enums_.count(name)) throw Error("Duplicate enum: " + name);
    return *enums_.emplace(std::move(name), std::move(type)).first->second;
}

// emplace leaves an existing entry alone, so a later binding of the same type has no effect.
void Registry::bindType(std::type_index type, const Class* cls) { types_.emplace(type, cls); }

const Class* Registry::find(std::string_view name, Access access) const {
    auto it = classes_.find(name);
    if (it == classes_.end() || (it->second->hidden() && !byHost(access))) return nullptr;
    return it->second.get();
}

const EnumType* Registry::findEnum(std::string_view name, Access access) const {
    auto it = enums_.find(name);
    if (it == enums_.end() || (it->second->hidden() && !byHost(access))) return nullptr;
    return it->second.get();
}

const Class* Registry::classOf(std::type_index type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::classNames(Access access) const {
    std::vector<std::string> out;
    // std::map iterates in key order, so the names come out sorted.
    for (const auto& [name, cls] : classes_)
        if (!cls->hidden() || byHost(access)) out.push_back(name);
    return out;
}

} // namespace dyn
