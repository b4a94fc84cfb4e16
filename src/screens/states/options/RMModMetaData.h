#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace modkit {
class ModMetadata;
}

namespace states {

// The mod manager's record of one installed mod: its metadata and the facts a store
// service would add. No store service is wired in, so those keep their defaults.
class RMModMetaData : public dyn::Reflected {
public:
    RMModMetaData() = default;
    explicit RMModMetaData(std::shared_ptr<modkit::ModMetadata> meta) : meta(std::move(meta)) {}

    std::shared_ptr<modkit::ModMetadata> meta;
    bool shared = false;
    bool subscribed = false;
    bool isAuthor = false;
    // A date value, or null.
    dyn::Value modifiedDate;

    // "states.RMModMetaData".
    static const dyn::Class& reflection();
    // The record a value holds, null for any other value.
    static std::shared_ptr<RMModMetaData> from(const dyn::Value& value);
};

} // namespace states
