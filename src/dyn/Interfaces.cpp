#include "dyn/Interfaces.h"

#include <unordered_map>

#include "dyn/Class.h"
#include "dyn/Error.h"

namespace dyn {

namespace {

std::unordered_map<const Class*, std::vector<const Class*>>& table() {
    static std::unordered_map<const Class*, std::vector<const Class*>> t;
    return t;
}

} // namespace

void Interfaces::declare(const Class& cls, const Class& iface) {
    if (cls.isA(&iface)) return;
    if (iface.isA(&cls))
        throw Error(cls.name() + " cannot implement " + iface.name() + ", which is a " +
                    cls.name() + " already");
    table()[&cls].push_back(&iface);
}

const std::vector<const Class*>& Interfaces::of(const Class& cls) {
    static const std::vector<const Class*> none;
    const auto& t = table();
    const auto it = t.find(&cls);
    return it == t.end() ? none : it->second;
}

} // namespace dyn
