/*
 * Holds one status effect as plain strings and flags, with print and registration defined in the
 * source file.
 */
#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One status effect of the status-effect table.
class StatusTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<StatusTemplate> alloc() { return std::make_shared<StatusTemplate>(); }

    std::string name;
    std::string displayname;
    std::string symbol;
    std::string description;
    // All four flags start false, so a fresh record does not stack, is not marked for removal at
    // either end of a turn, and is visible.
    bool stacks = false;
    bool removeatendturn = false;
    bool removeatstartturn = false;
    bool invisible = false;

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements::templates
