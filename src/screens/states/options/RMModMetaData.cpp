/*
 * Exposes the mod record to the dynamic value system: reflection() describes how to construct it
 * and how to read and write its fields by name, and from() goes the other way, from a value to the
 * typed record. Setters convert or filter what they are given, so a value of the wrong kind
 * becomes null or a truth value instead of raising an error here.
 */
#include "states/options/RMModMetaData.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "modkit/ModMetadata.h"

namespace states {

namespace {

// Null for a value that is no instance or an instance of another type, so assigning one clears the
// field.
std::shared_ptr<modkit::ModMetadata> metaof(const dyn::Value& v) {
    if (!v.isInstance()) return nullptr;
    return std::dynamic_pointer_cast<modkit::ModMetadata>(v.instancePtr());
}

// The class is matched by its name, "Date"; anything else becomes null.
dyn::Value dateonly(const dyn::Value& v) {
    return v.isInstance() && v.asClass() != nullptr && v.asClass()->name() == "Date" ? v
                                                                                     : dyn::Value();
}

} // namespace

std::shared_ptr<RMModMetaData> RMModMetaData::from(const dyn::Value& value) {
    if (!value.isInstance()) return nullptr;
    return std::dynamic_pointer_cast<RMModMetaData>(value.instancePtr());
}

const dyn::Class& RMModMetaData::reflection() {
    // Runs first so the metadata class has its reflection before this class, which holds one, is
    // built.
    modkit::ModMetadata::reflection();
    static const dyn::Class& cls =
        dyn::ClassBuilder<RMModMetaData>("states.RMModMetaData")
            .factory([](std::span<const dyn::Value> a) {
                // Without an argument the record starts with null metadata.
                return std::make_shared<RMModMetaData>(a.empty() ? nullptr : metaof(a[0]));
            })
            .empty([] { return std::make_shared<RMModMetaData>(); })
            .field(
                "meta",
                [](RMModMetaData& r) {
                    return r.meta ? dyn::Value::instance(r.meta) : dyn::Value();
                },
                [](RMModMetaData& r, dyn::Value v) { r.meta = metaof(v); })
            .field(
                "shared", [](RMModMetaData& r) { return r.shared; },
                [](RMModMetaData& r, dyn::Value v) { r.shared = dyn::Std::truth(v); })
            .field(
                "subscribed", [](RMModMetaData& r) { return r.subscribed; },
                [](RMModMetaData& r, dyn::Value v) { r.subscribed = dyn::Std::truth(v); })
            .field(
                "isAuthor", [](RMModMetaData& r) { return r.isAuthor; },
                [](RMModMetaData& r, dyn::Value v) { r.isAuthor = dyn::Std::truth(v); })
            .field(
                "modifiedDate", [](RMModMetaData& r) { return r.modifiedDate; },
                [](RMModMetaData& r, dyn::Value v) { r.modifiedDate = dateonly(v); })
            .build();
    return cls;
}

} // namespace states
