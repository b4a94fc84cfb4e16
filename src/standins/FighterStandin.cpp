/*
 * Reaches a fighter's fields and methods by name through reflection, with host access throughout.
 * Methods that take one argument go through call, and fields are read and written directly. Each
 * entry point checks for a null fighter first, so callers need not.
 */
#include "standins/FighterStandin.h"

#include <algorithm>
#include <array>

#include "dyn/Reflect.h"

namespace {

constexpr dyn::Access host = dyn::Access::Host;

dyn::Value of(const dyn::InstancePtr& f) { return dyn::Value::instance(f); }

// A null fighter or a missing method gives an empty value, which the callers below turn into false
// or 0.
dyn::Value call(const dyn::InstancePtr& f, const char* method, const dyn::Value& arg) {
    if (!f || !dyn::Reflect::has(of(f), method, host)) return {};
    std::array<dyn::Value, 1> args{arg};
    return dyn::Reflect::callMethod(of(f), method, args, host);
}

} // namespace

std::int32_t FighterStandin::getint(const dyn::InstancePtr& f, const char* field) {
    return f ? dyn::Reflect::get(of(f), field, host).toInt() : 0;
}

void FighterStandin::add(const dyn::InstancePtr& f, const char* field, std::int32_t delta) {
    // A field the fighter lacks is not created. The sum is stored as it is, with no lower or upper
    // limit applied here.
    if (!f || !dyn::Reflect::has(of(f), field, host)) return;
    dyn::Reflect::set(of(f), field, dyn::Value(getint(f, field) + delta), host);
}

std::string FighterStandin::gettext(const dyn::InstancePtr& f, const char* field) {
    if (!f) return {};
    dyn::Value v = dyn::Reflect::get(of(f), field, host);
    // A value of another type is not converted; it reads as empty text.
    return v.isString() ? v.asString() : std::string();
}

bool FighterStandin::isplayer(const dyn::InstancePtr& f) {
    return f && dyn::Reflect::get(of(f), "isplayer", host).truth();
}

bool FighterStandin::usesdeck(const dyn::InstancePtr& f) {
    if (!f) return false;
    dyn::Value layout = dyn::Reflect::get(of(f), "layout", host);
    // An enum counts when its text contains DECK anywhere, so extra text around the name does no
    // harm; a value that is not an enum must equal DECK exactly.
    return layout.isEnum() ? layout.toString().find("DECK") != std::string::npos
                           : layout.toString() == "DECK";
}

bool FighterStandin::hasstatus(const dyn::InstancePtr& f, const std::string& type) {
    return call(f, "hasstatus", dyn::Value(type)).truth();
}

std::int32_t FighterStandin::statusvalue(const dyn::InstancePtr& f, const std::string& type) {
    dyn::Value status = call(f, "getstatus", dyn::Value(type));
    // The null check comes first because a fighter without the status has no object to read
    // "value" from.
    return status.isNull() ? 0 : dyn::Reflect::get(status, "value", host).toInt();
}

void FighterStandin::decrementstatus(const dyn::InstancePtr& f, const std::string& type) {
    // The fighter's own method does the lowering and any removal; without that method nothing
    // happens.
    call(f, "decrementstatus", dyn::Value(type));
}

void FighterStandin::removestatus(const dyn::InstancePtr& f, const std::string& type) {
    call(f, "removestatus", dyn::Value(type));
}

void FighterStandin::append(const dyn::InstancePtr& f, const char* list, const dyn::Value& item) {
    if (!f) return;
    dyn::Value v = dyn::Reflect::get(of(f), list, host);
    // A missing field or one that is not an array is left alone, not replaced by a new list.
    if (!v.isArray()) return;
    v.asArray().push_back(item);
    // A list the fighter keeps as its own container is read as a copy: write it back.
    dyn::Reflect::set(of(f), list, v, host);
}

void FighterStandin::removefrom(const dyn::InstancePtr& f, const char* list,
                                const dyn::Value& item) {
    if (!f) return;
    dyn::Value v = dyn::Reflect::get(of(f), list, host);
    if (!v.isArray()) return;
    dyn::Array& a = v.asArray();
    // Only the first entry that is the same as the item goes; further duplicates stay in the list.
    auto at = std::find_if(a.begin(), a.end(), [&](const dyn::Value& e) { return e.same(item); });
    if (at == a.end()) return;
    a.erase(at);
    // The erase may have changed only a copy, so the list is stored back, as in append.
    dyn::Reflect::set(of(f), list, v, host);
}

std::int32_t FighterStandin::getvar(const dyn::InstancePtr& f, const std::string& name) {
    return call(f, "getvar", dyn::Value(name)).toInt();
}

void FighterStandin::setvar(const dyn::InstancePtr& f, const std::string& name,
                            std::int32_t value) {
    // call passes a single argument, so this two-argument method repeats its guards here.
    if (!f || !dyn::Reflect::has(of(f), "setvar", host)) return;
    std::array<dyn::Value, 2> args{dyn::Value(name), dyn::Value(value)};
    dyn::Reflect::callMethod(of(f), "setvar", args, host);
}
