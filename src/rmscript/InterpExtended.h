#pragma once
#include "rmscript/Interp.h"

namespace rmscript {

// The interpreter whose field reads and writes go through the objects' property
// accessors (get_x/set_x), as the step-wise script runner uses it. A field of null
// raises a bare EInvalidAccess, without a text range.
class InterpExtended : public Interp {
public:
    std::string toString() const override { return "InterpExtended"; }
    dyn::Value get(const dyn::Value& object, const std::string& field) override;
    dyn::Value set(const dyn::Value& object, const std::string& field,
                   const dyn::Value& value) override;
};

} // namespace rmscript
